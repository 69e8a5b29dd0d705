// Each screen tells the sound output which cues it may play when it loads: the interface's, and those
// that its scenery's actions name, so that they can be decoded ahead; a screen change names the new
// screen's alone, and what only the old one used can go. Over the shipped art.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/ShippedGame.h"
#include "scenery/AnswerThemes.h"
#include "shell/SoundControl.h"

namespace {

bool holds(const std::vector<std::string>& v, const std::string& x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

TEST(ScreenSounds, ALevelNamesItsSceneryCuesAndTheMenuThatFollowsDropsThem) {
    ShippedGame g(3, 1);
    const std::vector<std::string> beach = g.w.audio.kept;
    const std::vector<std::string> files = SoundControl::ExpectedFiles();
    for (const std::string& c : SoundControl::InterfaceCues()) EXPECT_TRUE(holds(beach, SoundControl::SoundPath(c))) << c;
    for (const std::string& f : beach) EXPECT_TRUE(holds(files, f)) << f << " is no file of the game";
    EXPECT_GT(beach.size(), 20u) << "the beach's scenery names many cues";
    for (std::string_view c : scenery::AnswerThemes()[2].cues)
        EXPECT_TRUE(holds(beach, SoundControl::SoundPath(c))) << "the answer to a tap on nothing: " << c;
    // The coconut's knock, played from its actions, was among them.
    eng::DisplayObject* coconut = g.scene(3) ? g.scene(3)->findPath("Coco") : nullptr;
    ASSERT_TRUE(coconut);
    g.w.audio.played.clear();
    eng::InputEvent ev{eng::EventType::TouchBegin, 0, 0, 0, coconut, coconut};
    coconut->dispatchHere(ev);
    g.w.e.settle();
    g.w.ticks(5);
    ASSERT_FALSE(g.w.audio.played.empty());
    for (const auto& p : g.w.audio.played) EXPECT_TRUE(holds(beach, p.path)) << p.path;

    g.game->LoadMenuMain();
    const std::vector<std::string>& menu = g.w.audio.kept;
    EXPECT_FALSE(holds(menu, "Sound/Wood_Hit_4.mp3")) << "the beach's knock goes with the beach";
    for (const std::string& c : SoundControl::InterfaceCues()) EXPECT_TRUE(holds(menu, SoundControl::SoundPath(c))) << c;
    EXPECT_LT(menu.size(), beach.size() / 2);
}
