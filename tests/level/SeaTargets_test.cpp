// The bonus level's hidden things: kind A answers once, kind B every time; both speak, celebrate and
// write their slot on their action frame.
#include <gtest/gtest.h>

#include "platform/Store.h"
#include "shell/GameWorld.h"

namespace {
// The lengths set the waits below: from "Touch" to the last frame it is 33 frames for the rabbit
// (47 to 80), 29 for the pig (66 to 95) and 33 for Zibou (40 to 73), so 40 ticks outlast each of
// them.
const char* kArt = R"({"symbols":{
  "Cadre_Mask": {}, "FX_Zibou_Complete": {"frames": 20}, "FX_Bonus_Complete": {}, "Level_Bonus_Completed": {},
  "Icon": {"frames": 2, "stops": [1, 2]},
  "GUI_Level_Bonus": {"layers": [{"symbol": "Icon", "name": "BonusCochon"}, {"symbol": "Icon", "name": "BonusEcureuil"},
                                 {"symbol": "Icon", "name": "BonusLapin"}, {"symbol": "Icon", "name": "BonusRenard"}]},
  "Mer_Lapin_A": {"frames": 80, "labels": {"Loop": 1, "Touch": 47}, "hit": {"rect": [-20, -20, 40, 40]}},
  "Mer_Cochon_B": {"frames": 95, "labels": {"OFF": 1, "Touch": 66}, "hit": {"rect": [-20, -20, 40, 40]}},
  "Mer_Zibou_B": {"frames": 73, "labels": {"Loop": 1, "Touch": 40, "Touch_Loop": 50}, "hit": {"rect": [-20, -20, 40, 40]}},
  "Level16": {"layers": [
    {"symbol": "Mer_Lapin_A", "name": "Lapin_1", "keys": [{"f": 1, "x": 100, "y": 100}]},
    {"symbol": "Mer_Cochon_B", "name": "Cochon_2", "keys": [{"f": 1, "x": 300, "y": 100}]},
    {"symbol": "Mer_Zibou_B", "name": "Zibou_2", "keys": [{"f": 1, "x": 500, "y": 100}]}]}
}})";

int count(const std::vector<std::string>& v, const std::string& s) { return static_cast<int>(std::count(v.begin(), v.end(), s)); }

// Member order matters. The folder comes first, so it exists before the game starts in it and is
// destroyed after the world; w and game refer into world and must follow it. game is a reference
// to the pointer, not a copy, so it shows whatever start puts there.
class SeaTargets : public testing::Test {
protected:
    SeaTargets() { world.start(dir.path.string(), "en", 16); }
    TempFolder dir;
    GameWorld world{kArt};
    TestWorld& w = world.w;
    std::shared_ptr<Game>& game = world.game;
};
}  // namespace

TEST_F(SeaTargets, KindAAnswersOnceKindBEveryTime) {
    for (int i = 0; i < 2; ++i) {
        w.tap(100, 100);
        w.tap(300, 100);
        w.ticks(40);
    }
    // Both rounds are in this list: the rabbit, of kind A, spoke in the first alone, the pig, of
    // kind B, in both. Slot 3 is the rabbit's, 1 the pig's and 0 that of Zibou, who is still
    // unfound here.
    const auto p = w.played();
    EXPECT_EQ(count(p, "Sound/Voix/Lapin/Salut.mp3"), 1);
    EXPECT_EQ(count(p, "Sound/Voix/Cochon/Cri_reussite.mp3"), 2);
    EXPECT_TRUE(game->LoadData(16, 3));
    EXPECT_TRUE(game->LoadData(16, 1));
    EXPECT_FALSE(game->LoadData(16, 0));
    EXPECT_EQ(game->findPath("ContainerInterface/GUI_Level_Bonus/BonusLapin")->asClip()->currentFrame(), 2);
    // A swimmer drifts until it is found: the tap goes where it is now.
    const eng::Point zibou = game->findPath("ContainerMain/Level16/Zibou_2")->localToGlobal({0, 0});
    w.tap(zibou.x, zibou.y);
    EXPECT_TRUE(game->LoadData(16, 0));
    EXPECT_NE(game->findPath("ContainerMain/Level_Bonus_Completed"), nullptr);
    EXPECT_EQ(game->ContainerInterface->numChildren(), 0u);
}

TEST_F(SeaTargets, ASwimmingZibouTouchedAgainCompletesTheLevelOnceAndTheFriendsStillAnswer) {
    // Swimmers drift: each tap goes where the target is now.
    auto tapTarget = [&](const char* name) {
        // The path is looked up afresh at each tap and used unchecked, so the level must still
        // stand in ContainerMain after Zibou completes it.
        const eng::Point p = game->findPath(std::string("ContainerMain/Level16/") + name)->localToGlobal({0, 0});
        w.tap(p.x, p.y);
        w.ticks(40);
    };
    tapTarget("Zibou_2");
    tapTarget("Zibou_2");
    // Counted child by child, since a lookup by path would not tell one screen from two.
    int screens = 0;
    for (std::size_t i = 0; i < game->ContainerMain->numChildren(); ++i)
        screens += game->ContainerMain->childAt(i)->isA("Level_Bonus_Completed");
    EXPECT_EQ(screens, 1);
    const auto p = w.played();
    EXPECT_EQ(count(p, "Sound/Voix/Zibou/Salut2.mp3"), 2) << "a swimmer speaks at each touch";
    EXPECT_EQ(count(p, "Music/Jingle_Zibou_Found.mp3"), 1);
    // A friend touched after the find is still found, each time.
    tapTarget("Cochon_2");
    tapTarget("Cochon_2");
    EXPECT_EQ(count(w.played(), "Sound/Voix/Cochon/Cri_reussite.mp3"), 2);
    EXPECT_EQ(count(w.played(), "Music/Jingle_Bonus_Found.mp3"), 2);
    EXPECT_TRUE(game->LoadData(16, 1));
}
