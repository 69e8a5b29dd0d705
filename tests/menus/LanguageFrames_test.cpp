// The per-language frame pick, alone and on each screen that uses it.
#include <gtest/gtest.h>

#include "menus/LanguageFrames.h"
#include "menus/ScreenWorld.h"

namespace {
// Checks that a clip with one frame per language comes to rest on the frame of the language held
// in the game's record. The first test runs a table of codes through a created title, the second
// calls PickLanguageFrame directly on a clip with few labels, and the last two go through whole
// screens. The language has to be saved before the clip is created or picked, because the pick is
// made once and does not follow later changes.
struct Pick {
    const char* saved;
    int frame;
};
}  // namespace

TEST(LanguageFrames, StopsOnTheSavedLanguagesFrameOrOnTheEnglishOne) {
    const Pick cases[] = {{"en", 1},  {"de", 2},  {"es", 3},  {"fr", 4},  {"it", 5},  {"ja", 6},    {"ko", 7},
                          {"zh-CN", 8}, {"hi", 9}, {"ms", 10}, {"nl", 11}, {"pt", 12}, {"ru", 13}, {"thai", 14},
                          // Codes never written by the game, as an edited record may hold.
                          {"zh_CN", 1}, {"EN", 1}, {"xx", 1}, {"", 1}};
    for (const Pick& c : cases) {
        // A new world per row, so the log line checked below cannot come from an earlier code.
        ScreenWorld g;
        g.game->SaveLanguage(c.saved);
        auto txt = g.w.e.create("Level_Completed_Txt");
        ASSERT_TRUE(txt);
        EXPECT_EQ(txt->currentFrame(), c.frame) << c.saved;
        EXPECT_FALSE(txt->isPlaying()) << c.saved;
        // The log carries the code as saved, so "xx" is expected there although the clip shows
        // frame 1.
        EXPECT_TRUE(g.logged(std::string("intro ") + c.saved)) << c.saved;
    }
}

TEST(LanguageFrames, ALanguageTheArtHasNoFrameForStaysOnTheEnglishFrame) {
    TempFolder d;
    // No label names frame 1, so "ja" finds nothing and must end there without help from an "en"
    // label.
    GameWorld g(R"({"symbols":{"Partial": {"frames": 3, "labels": {"fr": 2, "ru": 3}}}})");
    g.start(d.path.string(), "ja");
    auto clip = g.w.e.create("Partial");
    PickLanguageFrame(*clip);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying()) << "it stops there rather than play through the other languages";
    g.game->SaveLanguage("ru");
    PickLanguageFrame(*clip);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(LanguageFrames, EveryFramedScreenOpensInTheSavedLanguage) {
    for (const char* language : {"en", "zh-CN", "ru", "thai"}) {
        ScreenWorld g(language);
        // English is frame 1 by rule, not by label. The other codes are looked up in PopUpQuit
        // alone, so the other screens are held to its frame order.
        const int expected = language == std::string("en") ? 1 : g.w.e.art().find("PopUpQuit")->frameOfLabel(language);
        for (const char* popUp : {"PopUpQuit", "PopUpResetDatas", "PopUpNewsletter", "ParentalControl"}) {
            eng::Clip* p = g.open(popUp);
            ASSERT_NE(p, nullptr) << popUp;
            EXPECT_EQ(p->currentFrame(), expected) << popUp << " in " << language;
        }
        g.game->LevelComplete(100, 100);
        eng::DisplayObject* screen = g.game->findPath("ContainerMain/Level_Completed");
        ASSERT_NE(screen, nullptr);
        eng::Clip* title = nullptr;
        for (auto& c : screen->children())
            if (c->isA("Level_Completed_Txt")) title = c->asClip();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->currentFrame(), expected) << language;
    }
}

TEST(LanguageFrames, AScreenKeepsItsFrameWhenTheLanguageChangesLater) {
    ScreenWorld g("de");
    eng::Clip* p = g.open("PopUpQuit");
    g.game->SaveLanguage("ru");
    g.w.ticks(5);
    EXPECT_EQ(p->currentFrame(), 2);
    EXPECT_EQ(g.open("PopUpQuit")->currentFrame(), 13) << "a fresh one takes the new language";
}
