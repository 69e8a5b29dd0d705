// The options screen: language buttons that save their code and rebuild the screen, the quality
// selector that saves and applies its choice, the erase button that opens its confirmation, and the
// line that tells a failed save.
#include <gtest/gtest.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "menus/MenuOptions.h"
#include "app/Classes.h"
#include "shell/GameWorld.h"

namespace {

// Builds a real Game on a small hand-written scene, taps its options screen and checks what is
// shown, saved and opened. OptionsWorld does the common set-up: a temporary store folder, the
// platform's language, the registered classes, then the logo, main menu and options in that order.
// Taps use stage coordinates, so the positions in the scene text and in the tests have to agree.
// Results are read from the live clips and the Game, and where saving matters also from the
// store's file or a second game on the same folder. A language press replaces the whole screen, so
// clips found before it are not used after it.
const char* kLangButtons[] = {"Bt_Lang_de", "Bt_Lang_en", "Bt_Lang_es", "Bt_Lang_fr", "Bt_Lang_hi",
                              "Bt_Lang_it", "Bt_Lang_ja", "Bt_Lang_ko", "Bt_Lang_ms", "Bt_Lang_nl",
                              "Bt_Lang_pt", "Bt_Lang_ru", "Bt_Lang_thai", "Bt_Lang_zh_CN"};
// These repeat numbers written in the scene text below: y 100 for the language row, (300, 400) for
// the quality selector, (800, 400) for the erase button. Change both places together or the taps
// miss.
constexpr float kLangY = 100, kQualityX = 300, kQualityY = 400, kEraseX = 800, kEraseY = 400;
// Places the buttons in the scene and aims the taps at them, so the two cannot drift apart. Index
// 0 lies at x 50, index 6 at 470 and index 13 at 960.
float langX(std::size_t i) { return 50 + 70.0f * static_cast<float>(i); }

// The options screen as the shipped art builds it, small: fourteen buttons in a row, a selector whose
// frames carry stops, an erase button, and a title bound to a string id.
std::string optionsArt() {
    // Label-to-frame pairs shared by the screen, the language buttons and both pop-ups. English is
    // left out: the buttons add "en": 1 themselves, while the screen has no such label and is
    // expected on frame 1 for English.
    const std::string codes =
        R"("de": 2, "es": 3, "fr": 4, "it": 5, "ja": 6, "ko": 7, "zh-CN": 8, "hi": 9, "ms": 10, "nl": 11, "pt": 12, "ru": 13, "thai": 14)";
    // With a stop on every frame, a clip sent to a language's frame rests there instead of playing
    // on.
    const std::string stops = "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]";
    // Every entry ends in a comma, which keeps the JSON valid only because more layers follow the
    // buttons in the list.
    std::string buttons;
    for (std::size_t i = 0; i < std::size(kLangButtons); ++i)
        buttons += std::string(R"({"symbol": "Bt_Options_Lang", "name": ")") + kLangButtons[i] +
                   R"(", "keys": [{"f": 1, "x": )" + std::to_string(langX(i)) + R"(, "y": 100}]},)";
    // The keys of Button_Handler put it at x -100, 0 and 100 on frames 1, 2 and 3, under the low,
    // medium and high buttons. A test can therefore read the chosen quality from the frame or from
    // the handler's position.
    return std::string(R"({"symbols":{
      "Logo": {"frames": 120, "labels": {"End_Logo": 90}},
      "MenuMain": {"frames": 50},
      "Cadre_Mask": {},
      "MenuOptions": {"frames": 14, "labels": {)") + codes + R"(}, "stops": )" + stops + R"(, "layers": [)" + buttons + R"(
         {"symbol": "Bt_Options_Quality", "name": "Bt_Options_Quality", "keys": [{"f": 1, "x": 300, "y": 400}]},
         {"symbol": "Bt_Options_EraseDatas", "name": "Bt_Options_EraseDatas", "keys": [{"f": 1, "x": 800, "y": 400}]},
         {"symbol": "Bt_Options_Newsletter", "name": "Bt_Options_Newsletter", "keys": [{"f": 1, "x": 960, "y": 600}]},
         {"text": {"id": "IDS_QUALITY_TITLE"}, "name": "QualityTitle"}]},
      "Bt_Options_Lang": {"frames": 14, "labels": {"en": 1, )" + codes + R"(}, "stops": )" + stops + R"(,
         "hit": {"rect": [-30, -30, 60, 60]}, "layers": [{"symbol": "Bt_Options_Lang_Cadre", "name": "Cadre"}]},
      "Bt_Options_Lang_Cadre": {"frames": 2, "stops": [1, 2]},
      "Bt_Options_Quality": {"frames": 3, "stops": [1, 2, 3], "layers": [
         {"symbol": "Menu_Quality_Handler", "name": "Button_Handler",
          "keys": [{"f": 1, "x": -100, "ease": "hold"}, {"f": 2, "x": 0, "ease": "hold"}, {"f": 3, "x": 100}]},
         {"symbol": "Bt_Low", "name": "Bt_Low", "keys": [{"f": 1, "x": -100}]},
         {"symbol": "Bt_Medium", "name": "Bt_Medium", "keys": [{"f": 1, "x": 0}]},
         {"symbol": "Bt_High", "name": "Bt_High", "keys": [{"f": 1, "x": 100}]}]},
      "Menu_Quality_Handler": {},
      "Bt_Low": {"hit": {"circle": [0, 0, 30]}},
      "Bt_Medium": {"hit": {"circle": [0, 0, 30]}},
      "Bt_High": {"hit": {"circle": [0, 0, 30]}},
      "Bt_Options_EraseDatas": {"hit": {"circle": [0, 0, 40]}},
      "PopUpResetDatas": {"frames": 14, "labels": {)" + codes + R"(}, "stops": )" + stops + R"(, "layers": [
         {"symbol": "Bt_Quit_SupprDatas", "name": "Bt_Quit_SupprDatas", "keys": [{"f": 1, "x": -100, "y": 150}]}]},
      "Bt_Quit_SupprDatas": {"hit": {"circle": [0, 0, 40]}},
      "Bt_Options_Newsletter": {"hit": {"circle": [0, 0, 40]}},
      "PopUpNewsletter": {"frames": 14, "labels": {)" + codes + R"(}, "stops": )" + stops + R"(}
    }})";
}

// The real tables from the source tree, so expected titles such as "Quality" are the shipped texts
// and must follow them if they change.
const std::string kShippedStrings = std::string(ZIBOU_SOURCE_DIR) + "/assets/strings";

// The store's folder outlives the game, whose store writes once more as it closes.
struct WithDataFolder {
    // Sits in a base listed before GameWorld because bases are destroyed in reverse order, after
    // the derived struct's own members. A plain member of OptionsWorld would be gone before the
    // game.
    TempFolder data;
};

// A game whose string tables come from `strings`, opened on the options screen.
struct OptionsWorld : WithDataFolder, GameWorld {
    OptionsWorld(const std::string& deviceLanguage = "en", const std::string& strings = kShippedStrings)
        : GameWorld(art_.c_str()) {
        // Set before the game exists, since a fresh record takes its language from the device:
        // "de" here opens the screen on its German frame with no choice made.
        platform.language = deviceLanguage;
        w.e.setPlatform(&platform);
        // The classes must be known before a screen is built, or the casts to Bt_Options_Lang and
        // Bt_Options_Quality in the tests would give null.
        RegisterGameClasses(w.e.registry());
        game = std::make_shared<Game>(w.e, Game::Config{data.path.string(), strings});
        w.e.setRoot(game);
        game->Start();
        game->LoadMenuMain();
        game->LoadMenuOptions();
    }
    // Looked up on every call, because a language press puts a new screen in place of the old one.
    eng::Clip* screen() const {
        eng::DisplayObject* s = game->findPath("ContainerMain/MenuOptions");
        return s ? s->asClip() : nullptr;
    }
    // Takes a path below the options screen, such as "Bt_Lang_de/Cadre". Null means that the
    // screen or the node is missing, or that the node is not a clip.
    eng::Clip* at(const std::string& path) const {
        eng::DisplayObject* o = screen() ? screen()->findPath(path) : nullptr;
        return o ? o->asClip() : nullptr;
    }
    // The kind is checked before the static cast; a missing title or one that is not text reads as
    // an empty string.
    std::string title() const {
        auto* t = screen() ? screen()->childByName("QualityTitle") : nullptr;
        return t && t->kind() == eng::NodeKind::Text ? static_cast<eng::TextField*>(t)->text() : "";
    }
    // Reads the file itself, so it shows what has reached the disk and not what the game holds in
    // memory.
    std::string storeFile() const { return readFile(data.path / (std::string(Game::kStoreName) + ".json")); }
    int count(const std::string& sound) const {
        int n = 0;
        for (auto& p : w.played()) n += p == sound;
        return n;
    }

private:
    // Built before the base class reads it.
    static inline const std::string art_ = optionsArt();
};

// Shared by the language, quality and erase buttons; the newsletter button plays a different
// click.
const std::string kOptionSound = "Sound/Menu_Button_Option.mp3";

}  // namespace

TEST(MenuOptions, ButtonCodeComesFromTheInstanceName) {
    // The code is what follows "Bt_Lang_", with the underscore turned into a hyphen so that zh_CN
    // matches the label "zh-CN". A bare prefix and an empty name both give an empty code.
    const std::pair<const char*, const char*> cases[] = {
        {"Bt_Lang_zh_CN", "zh-CN"}, {"Bt_Lang_thai", "thai"}, {"Bt_Lang_en", "en"}, {"Bt_Lang_ru", "ru"}, {"Bt_Lang_", ""}, {"", ""}};
    for (auto& [name, code] : cases) EXPECT_EQ(Bt_Options_Lang::CodeOfInstanceName(name), code) << name;
}

TEST(MenuOptions, EachButtonShowsTheFrameOfItsCodeAndOnlyTheSavedOneIsMarked) {
    OptionsWorld g("de");
    ASSERT_NE(g.screen(), nullptr);
    EXPECT_TRUE(g.screen()->onLabel("de"));
    for (const char* name : kLangButtons) {
        SCOPED_TRACE(name);
        auto* b = dynamic_cast<Bt_Options_Lang*>(g.at(name));
        ASSERT_NE(b, nullptr);
        // The expected frame comes from the button's own labels, so Bt_Lang_ru has to rest on 13
        // and Bt_Lang_en on 1.
        EXPECT_EQ(b->currentFrame(), b->frameOfLabel(b->Lang));
        EXPECT_FALSE(b->isPlaying());
        EXPECT_EQ(g.at(std::string(name) + "/Cadre")->currentFrame(), b->Lang == "de" ? 2 : 1);
    }
}

TEST(MenuOptions, PressingALanguageSavesItsCodeAndRebuildsTheScreenOnItsFrame) {
    struct Row {
        const char* button;
        const char* code;
        int screenFrame;
    };
    // The frames are those of the scene's label list: zh-CN is 8 and thai 14, which differ from
    // the buttons' places in the row.
    const Row rows[] = {{"Bt_Lang_zh_CN", "zh-CN", 8}, {"Bt_Lang_thai", "thai", 14}, {"Bt_Lang_en", "en", 1},
                        {"Bt_Lang_ru", "ru", 13},      {"Bt_Lang_de", "de", 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        // Starting on another language shows that the frame comes from the new choice.
        OptionsWorld g("fr");
        // Held weakly so that the test does not keep the old screen alive. Either a freed screen
        // or a disposed one counts as replaced.
        std::weak_ptr<eng::DisplayObject> before = g.screen()->shared_from_this();
        const std::size_t i = static_cast<std::size_t>(std::find(std::begin(kLangButtons), std::end(kLangButtons),
                                                                 std::string(r.button)) - std::begin(kLangButtons));
        // Opening the screens may already have stopped sounds, so only the change across the tap
        // is compared.
        const int stopsBefore = g.w.audio.stops;
        g.w.tap(langX(i), kLangY);

        EXPECT_EQ(g.game->LoadLanguage(), r.code);
        ASSERT_NE(g.screen(), nullptr);
        EXPECT_TRUE(before.expired() || before.lock()->disposed()) << "the screen was rebuilt";
        EXPECT_EQ(g.screen()->currentFrame(), r.screenFrame);
        EXPECT_EQ(g.at(std::string(r.button) + "/Cadre")->currentFrame(), 2);
        EXPECT_EQ(g.at("Bt_Lang_fr/Cadre")->currentFrame(), 1);
        EXPECT_EQ(g.count(kOptionSound), 1);
        EXPECT_EQ(g.w.audio.stops, stopsBefore) << "the main theme plays on";
        // The button's sound being the last one played also shows that the rebuilt screen started
        // no music after it.
        EXPECT_EQ(g.w.played().back(), kOptionSound);

        // The choice is in the store, not only in memory.
        GameWorld reopened;
        // The first game is still running here, so the choice must have been written at the press
        // and not when that game closes.
        reopened.start(g.data.path.string());
        EXPECT_EQ(reopened.game->LoadLanguage(), r.code);
    }
}

TEST(MenuOptions, PressingTheChosenLanguageAgainRebuildsOnTheSameFrame) {
    OptionsWorld g("ja");
    ASSERT_TRUE(g.screen()->onLabel("ja"));
    eng::DisplayObject* before = g.screen();
    g.w.tap(langX(6), kLangY);  // Bt_Lang_ja
    EXPECT_NE(g.screen(), before);
    EXPECT_TRUE(g.screen()->onLabel("ja"));
    EXPECT_EQ(g.game->LoadLanguage(), "ja");
}

TEST(MenuOptions, AChosenLanguageLoadsItsTableAndAMissingTableLeavesTheTextsAsTheyWere) {
    {
        OptionsWorld g;
        EXPECT_EQ(g.title(), "Quality");
        g.w.tap(langX(11), kLangY);  // Bt_Lang_ru
        EXPECT_TRUE(g.screen()->onLabel("ru"));
        EXPECT_EQ(g.title(), "Качество");
    }
    {
        // Only the English table: choosing Russian still saves it and shows its frame.
        TempFolder strings;
        // The copy keeps the en/Peekwood_en.xml layout of the shipped folder, so the game finds
        // English there and nothing for Russian.
        std::filesystem::create_directories(strings.path / "en");
        std::filesystem::copy_file(kShippedStrings + "/en/Peekwood_en.xml", strings.path / "en/Peekwood_en.xml");
        // Declared after the strings folder, so the game is destroyed before its tables are
        // removed.
        OptionsWorld g("en", strings.path.string());
        g.w.tap(langX(11), kLangY);
        EXPECT_EQ(g.game->LoadLanguage(), "ru");
        EXPECT_TRUE(g.screen()->onLabel("ru"));
        // The English title stays although the code and the frame are now Russian: a missing table
        // neither blocks the choice nor blanks the text.
        EXPECT_EQ(g.title(), "Quality");
    }
}

TEST(MenuOptions, QualityButtonsSetTheQualityAndTheSelectorRestsOnTheSavedOne) {
    OptionsWorld g;
    auto* selector = dynamic_cast<Bt_Options_Quality*>(g.at("Bt_Options_Quality"));
    ASSERT_NE(selector, nullptr);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // Sampled before the first tick too, so a selector that opened on frame 1 and then moved
        // to 3 would be caught.
        seen.push_back(selector->currentFrame());
        g.w.ticks(1);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 3, 3, 3})) << "a fresh record holds the best quality";

    eng::DisplayObject* screen = g.screen();
    // Offsets from the selector's centre: the taps land at x 200, 300 and 400. The button's place
    // in this list, counted from 1, is both the quality to be saved and the frame to be shown.
    const std::pair<const char*, float> buttons[] = {{"Bt_Low", -100}, {"Bt_Medium", 0}, {"Bt_High", 100}};
    int sounds = 0, n = 0;
    for (auto& [name, dx] : buttons) {
        SCOPED_TRACE(name);
        ++n;
        g.w.tap(kQualityX + dx, kQualityY);
        EXPECT_EQ(g.count(kOptionSound), ++sounds);
        EXPECT_EQ(g.game->LoadQuality(), n) << "saved";
        // Entry 0 of the record holds the settings, with the quality at index 2; the entries after
        // it belong to the levels.
        EXPECT_EQ(nlohmann::json::parse(g.storeFile())["SavedData"][0][2], n) << "and on disk at once";
        EXPECT_EQ(g.platform.quality, n) << "and drawn at it";
        // A quality press keeps the screen, unlike a language press, which is why the selector
        // found at the start can be used throughout.
        EXPECT_EQ(g.screen(), screen);
        EXPECT_EQ(g.game->ContainerPopUp->numChildren(), 0u);
        g.w.ticks(2);
        EXPECT_EQ(selector->currentFrame(), n) << "the selector shows it";
    }
}

TEST(MenuOptions, ButtonMoveHoldsTheSelectorOnAFrame) {
    OptionsWorld g;
    auto* selector = dynamic_cast<Bt_Options_Quality*>(g.at("Bt_Options_Quality"));
    ASSERT_NE(selector, nullptr);
    // Button_Move is called without saving, so the record still holds 3. Resting on 2 and on 1
    // shows that the selector is not pulled back to the saved quality.
    for (int n : {2, 3, 1}) {
        selector->Button_Move(n);
        g.w.ticks(4);
        EXPECT_EQ(selector->currentFrame(), n);
        // Turns a frame into the handler's key: frame 1 gives -100, frame 2 gives 0 and frame 3
        // gives 100.
        EXPECT_FLOAT_EQ(g.at("Bt_Options_Quality/Button_Handler")->x(), (n - 2) * 100.0f);
    }
}

TEST(MenuOptions, EraseButtonOpensTheConfirmationOverTheScreenAndErasesNothing) {
    OptionsWorld g("it");
    const std::string record = g.storeFile();
    eng::DisplayObject* screen = g.screen();
    // Press and release are sent apart, with a tick between them, because the shrink to 0.9 shows
    // only while the finger is down.
    g.w.e.input(eng::Engine::RawKind::Down, 0, kEraseX, kEraseY, true);
    g.w.e.tick();
    EXPECT_FLOAT_EQ(g.at("Bt_Options_EraseDatas")->scaleX(), 0.9f) << "press feedback";
    g.w.e.input(eng::Engine::RawKind::Up, 0, kEraseX, kEraseY, true);
    g.w.ticks(20);

    EXPECT_EQ(g.count(kOptionSound), 1);
    ASSERT_EQ(g.game->ContainerPopUp->numChildren(), 1u);
    EXPECT_EQ(g.game->ContainerPopUp->childAt(0)->className(), "PopUpResetDatas");
    EXPECT_EQ(g.screen(), screen);
    // The whole file is compared with its text from before the press, so a change to any part of
    // the record would show.
    EXPECT_EQ(g.storeFile(), record);
    EXPECT_EQ(g.game->LoadLanguage(), "it");
}

TEST(MenuOptions, ConfirmingTheEraseWritesTheFreshRecordToTheStoreAtOnce) {
    OptionsWorld g("it");
    // Changes levels, the bonus entry, the count, the quality and the language, so that a part the
    // erase left behind would differ from the fresh record.
    for (int level = 1; level <= 15; ++level) g.game->SaveZibou(level, true);
    g.game->SaveBonusClef(7, true);
    g.game->Save(16, 3, true);
    g.game->AddZibouCount();
    g.game->SaveQuality(1);
    g.game->SaveLanguage("ru");
    g.w.tap(kEraseX, kEraseY);
    g.w.ticks(20);
    // The stage centre is (512, 384) and the button lies at (-100, 150) from it, which gives (412,
    // 534).
    g.w.tap(412, 534);  // Bt_Quit_SupprDatas, on the pop-up at the stage centre
    ASSERT_NE(g.game->findPath("ContainerMain/MenuMain"), nullptr);

    // Read back while the game still runs: a kill now must not bring the old progress back.
    eng::LocalStore disk(g.data.path.string(), Game::kStoreName);
    const eng::Value* onDisk = disk.get(Game::kRecordKey);
    ASSERT_NE(onDisk, nullptr);
    // Spelled as a Value: clang reads a list braced around one list as a copy of that list.
    eng::Value::List fresh{eng::Value(eng::Value::List{true, 0, 3, "it", false, true, 0, false, 0, 0})};
    // After the settings come fifteen entries of four flags and one of five, so an entry's index
    // is its level number and 16 is the bonus.
    for (int level = 1; level <= 15; ++level) fresh.push_back(eng::Value::List(4, eng::Value(false)));
    fresh.push_back(eng::Value::List(5, eng::Value(false)));
    EXPECT_EQ(eng::encodeValue(*onDisk), eng::encodeValue(eng::Value(fresh)));
}

TEST(MenuOptions, TheNewsletterButtonOpensItsPopUpOverTheScreen) {
    OptionsWorld g;
    eng::DisplayObject* screen = g.screen();
    // The newsletter button's position in the scene text.
    g.w.tap(960, 600);
    ASSERT_EQ(g.game->ContainerPopUp->numChildren(), 1u);
    EXPECT_EQ(g.game->ContainerPopUp->childAt(0)->className(), "PopUpNewsletter");
    EXPECT_EQ(g.screen(), screen);
    EXPECT_EQ(g.count("Sound/Menu_Button_Click.mp3"), 1);
}

// A save refused by the device is said behind the gate, in the player's language and in plain words,
// and the record is written again at the next screen change; once it is, the line goes.
TEST(MenuOptions, AFailedSaveIsToldAndWrittenAgainAtTheNextChance) {
    struct Case {
        const char* language;
        int err;
        const char* text;
    };
    // The error chooses the sentence: ENOSPC speaks of full storage, EROFS and EACCES share the
    // one about the folder, and EIO gets the general one. The Japanese text carries its own line
    // break.
    const Case cases[] = {
        {"en", ENOSPC, "Progress is not being saved: the storage is full."},
        {"en", EROFS, "Progress is not being saved: the game's folder cannot be written to."},
        {"en", EIO, "Progress is not being saved: the device would not write it."},
        {"de", ENOSPC, "Der Fortschritt wird nicht gespeichert: Der Speicher ist voll."},
        {"ja", EACCES, "進み具合が保存されていません：\nゲームのフォルダーに書き込めません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.err));
        OptionsWorld g(c.language);
        EXPECT_EQ(g.screen()->childByName(MenuOptions::kSaveProblemName), nullptr) << "nothing to tell while saves succeed";
        // A copy of the system's file calls with only write replaced, so the rest still works on
        // the real folder.
        eng::FileLayer refusing = eng::FileLayer::system();
        const int err = c.err;
        // Fails as the system call does, setting errno and returning -1. The error is captured by
        // value, so the layer does not depend on the loop's case.
        refusing.write = [err](int, const void*, std::size_t) -> ssize_t { return errno = err, -1; };
        g.game->_cookie->setFileLayer(refusing);
        g.game->SaveZibou(3, true);
        // Entry 3, flag 0 is the find just saved. It still reads false, and the file still parses,
        // so the refused save left the old record whole.
        EXPECT_EQ(nlohmann::json::parse(g.storeFile())["SavedData"][3][0], false);
        // The way through the main menu tries the write again, which is refused again, so the
        // problem still stands when the options screen is built and adds its line.
        g.game->LoadMenuMain();
        g.game->LoadMenuOptions();
        auto* line = g.screen()->childByName(MenuOptions::kSaveProblemName);
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->kind(), eng::NodeKind::Text);
        EXPECT_EQ(static_cast<eng::TextField*>(line)->text(), c.text);

        g.game->_cookie->setFileLayer(eng::FileLayer::system());  // room again
        // Nothing is saved anew here; the screen change alone has to write the find that was
        // refused earlier.
        g.game->LoadMenuMain();
        EXPECT_EQ(nlohmann::json::parse(g.storeFile())["SavedData"][3][0], true) << "written again at the screen change";
        g.game->LoadMenuOptions();
        EXPECT_EQ(g.screen()->childByName(MenuOptions::kSaveProblemName), nullptr);
    }
}

TEST(MenuOptions, TheSelectorOpensOnTheSavedQuality) {
    // The screen built again on a saved quality rests there. Any number but low and medium stands
    // for the best, as the record reads it.
    for (auto [saved, shown] : {std::pair{1, 1}, {2, 2}, {3, 3}, {7, 3}}) {
        SCOPED_TRACE(saved);
        OptionsWorld g;
        // OptionsWorld has already opened the screen on the fresh record's 3, so the new quality
        // is saved first and the screen then built a second time. The selector is looked up only
        // after that.
        g.game->SaveQuality(saved);
        g.game->LoadMenuOptions();
        g.w.ticks(3);
        auto* selector = dynamic_cast<Bt_Options_Quality*>(g.at("Bt_Options_Quality"));
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->currentFrame(), shown);
    }
}
