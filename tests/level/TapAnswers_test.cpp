// A tap on nothing that answers gets a small answer of the scene's theme at the finger: traced, heard
// softly, drawn for a moment, never more than three at once, never over a hiding spot, never catching
// a tap; a tap on something that answers gets none.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "level/TapAnswers.h"
#include "shell/GameWorld.h"

namespace {

// Level 3 with a background over the top of the stage (below it the sky has no drawing: nothing at
// all is touched there), a chest that answers and one of Zibou's spots.
const char* kArt = R"({"symbols":{
  "Cadre_Mask": {}, "Icon": {"frames": 2, "stops": [1, 2]},
  "GUI_Level": {"layers": [{"symbol": "Icon", "name": "BonusCoeur"}, {"symbol": "Icon", "name": "BonusTrefle"},
     {"symbol": "Icon", "name": "BonusClef"}]},
  "Background": {"hit": {"rect": [0, 0, 1024, 500]}},
  "Chest": {"class": "Meca_Touch_Play", "frames": 10, "stops": [1], "labels": {"Touch": 2}, "hit": {"rect": [-50, -50, 100, 100]}},
  "Zibou_Pirate": {"frames": 211, "labels": {"Loop": 1, "Found": 182}, "stops": [1], "hit": {"circle": [0, 0, 15]}},
  "FX_Answer_Pirate": {"frames": 18, "layers": [{"svg": "dot.svg"}]},
  "Level3": {"layers": [{"symbol": "Background", "name": "Sand"},
     {"symbol": "Chest", "name": "Chest", "keys": [{"f": 1, "x": 700, "y": 400}]},
     {"symbol": "Zibou_Pirate", "name": "Pirate_Zibou_1", "keys": [{"f": 1, "x": 300, "y": 600}]}]},
  "FX_Zibou_Complete": {"frames": 20}, "Level_Completed": {}, "PopUpQuit": {"frames": 14}
}})";

struct World : GameWorld {
    TempFolder dir;
    std::string tracePath = (dir.path / "trace.jsonl").string();
    World() : GameWorld(kArt) {
        w.e.art().addSvg("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5 -5 10 10"><circle r="5"/></svg>)");
        w.e.trace().open(tracePath);
        start(dir.path.string(), "en", 3);
        w.ticks(2);
    }
    eng::DisplayObject* level() const { return game->findPath("ContainerMain/Level3"); }
    std::vector<eng::DisplayObject*> answersShown() const {
        std::vector<eng::DisplayObject*> out;
        for (const auto& c : level()->children())
            if (c->className() == "FX_Answer_Pirate") out.push_back(c.get());
        return out;
    }
    int traced(const std::string& what) const {
        std::ifstream in(tracePath);
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(what) != std::string::npos;
        return n;
    }
    int answerCues() const {
        auto p = w.played();
        return static_cast<int>(std::count_if(p.begin(), p.end(), [](const std::string& s) { return s.rfind("Sound/Answer_Pat_", 0) == 0; }));
    }
};

}  // namespace

TEST(TapAnswers, ATapOnNothingIsAnsweredAtTheFingerForAMoment) {
    World g;
    ASSERT_TRUE(g.level());
    g.w.tap(500, 200);
    EXPECT_EQ(g.traced(R"("type":"answer","effect":"FX_Answer_Pirate")"), 1);
    EXPECT_EQ(g.answerCues(), 1);
    auto shown = g.answersShown();
    ASSERT_EQ(shown.size(), 1u);
    const eng::Point at = shown[0]->localToGlobal({0, 0});
    EXPECT_NEAR(at.x, 500, 0.5f);
    EXPECT_NEAR(at.y, 200, 0.5f);
    // It catches no tap: one on it goes to what lies beneath, and is answered again.
    EXPECT_EQ(g.w.e.hitTest(500, 200)->name(), "Sand");
    g.w.ticks(18);
    EXPECT_TRUE(g.answersShown().empty()) << "gone in well under a second";
}

TEST(TapAnswers, ATapOnNothingAtAllIsTheScenesWhileNothingStandsOverIt) {
    World g;
    g.w.tap(900, 700);  // no drawing there
    EXPECT_EQ(g.traced(R"("type":"answer")"), 1);
    g.game->LoadPopUp("PopUpQuit");
    g.w.ticks(2);
    g.w.tap(900, 700);
    EXPECT_EQ(g.traced(R"("type":"answer")"), 1) << "the pop-up's, not the scene's";
}

TEST(TapAnswers, WhatAnswersItselfGetsNoAnswerAndANearSpotIsHeardButNotCovered) {
    World g;
    g.w.tap(700, 400);  // the chest
    EXPECT_EQ(g.traced(R"("type":"answer")"), 0);
    EXPECT_TRUE(g.answersShown().empty());
    g.w.tap(300 + 60, 600);  // beside Zibou, out of his reach: heard, not drawn over him
    EXPECT_EQ(g.traced(R"("type":"answer")"), 1);
    EXPECT_EQ(g.answerCues(), 1);
    EXPECT_TRUE(g.answersShown().empty());
}

TEST(TapAnswers, ADrummingChildNeverHasMoreThanThreeAnswersAlive) {
    World g;
    for (int i = 0; i < 8; ++i) {
        g.w.tap(100.0f + 60 * i, 150);
        EXPECT_LE(g.answersShown().size(), TapAnswers::kAlive);
    }
    EXPECT_EQ(g.answersShown().size(), TapAnswers::kAlive);
    EXPECT_EQ(g.traced(R"("type":"answer")"), 8);
}
