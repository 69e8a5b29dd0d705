// The buttons of every screen, on the shipped art, stand whole inside the frame that the mask draws
// over the stage's borders: a button that the frame cuts reads as broken, and its hidden part does
// not answer a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenery/ShippedArtWorld.h"

namespace {

// The frame's dark border covers this much of the stage at every edge.
constexpr float kFrame = 16;

void buttonsUnder(const eng::DisplayObject& o, std::vector<const eng::DisplayObject*>& out) {
    for (const auto& c : o.children()) {
        if (!c->visible()) continue;
        if (c->name().rfind("Bt_", 0) == 0 || c->name().rfind("BT_", 0) == 0) out.push_back(c.get());
        buttonsUnder(*c, out);
    }
}

}  // namespace

TEST(ScreenLayout, EveryButtonOfEveryScreenStandsWholeInsideTheFrame) {
    ShippedArtWorld w;
    std::string cut;
    int buttons = 0;
    for (const char* screen : {"MenuMain", "MenuOptions", "MenuParents", "Menu_Sleep", "MenuSelection", "GUI_Level", "GUI_Level_Bonus", "Level_Completed",
                               "Level_Bonus_Completed"}) {
        auto s = w.place(screen);
        ASSERT_TRUE(s) << screen;
        w.ticks(60);  // past every entrance
        std::vector<const eng::DisplayObject*> found;
        buttonsUnder(*s, found);
        for (const eng::DisplayObject* b : found) {
            ++buttons;
            const eng::Rect r = b->stageBounds();
            if (r.x < kFrame || r.y < kFrame || r.x + r.w > w.e.stageWidth() - kFrame || r.y + r.h > w.e.stageHeight() - kFrame)
                cut += "\n  " + std::string(screen) + " " + b->name() + ": " + std::to_string(r.x) + ", " + std::to_string(r.y) +
                       " to " + std::to_string(r.x + r.w) + ", " + std::to_string(r.y + r.h);
        }
        s->removeFromParent();
    }
    EXPECT_TRUE(cut.empty()) << "cut by the frame:" << cut;
    EXPECT_GT(buttons, 30) << "the screens' buttons were found";
}
