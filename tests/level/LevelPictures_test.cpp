// A level of the shipped art draws the same pixels whether its moment is the first thing drawn or
// comes after other levels and the level's own earlier frames: nothing of what the renderer drew
// before shows in it.
#include <gtest/gtest.h>

#include "app/Classes.h"
#include "platform/RenderStage.h"

namespace {

struct ShippedStage : Stage {
    std::vector<eng::Problem> problems;
    ShippedStage() {
        e.art().loadFolder(std::string(ZIBOU_SOURCE_DIR) + "/assets/art", problems);
        RegisterAllClasses(e.registry());
    }
    // Level n as a new screen, played for two seconds from the same draws, then drawn; drawn at
    // every tick meanwhile, or first drawn at the end.
    Shot level(int n, bool everyTick) {
        while (root->numChildren() > 0) root->removeChildAt(0);
        e.noteScreenChange();
        e.random().seed(7);
        if (auto c = e.create("Level" + std::to_string(n))) root->addChild(c);
        for (int i = 0; i < 60; ++i) {
            e.tick();
            if (everyTick) host.renderFrame(false);
        }
        return shot();
    }
};

}  // namespace

TEST(LevelPictures, ALevelDrawsTheSameAfterAFreshStartAndAfterOtherLevels) {
#ifdef __EMSCRIPTEN__
    // Under node SDL finds no WebGL and draws in software, which is not the renderer the game plays with.
    GTEST_SKIP() << "drawn in software under node, not by the renderer the game plays with";
#endif
    // The zoo's giraffe and bushes and the street's back row stand set back in depth.
    for (int level : {1, 14}) {
        Stage::Shot fresh;
        {
            ShippedStage st;
            if (!st.ok) GTEST_SKIP() << st.err;
            fresh = st.level(level, false);
            ASSERT_FALSE(fresh.px.empty());
        }
        ShippedStage st;
        ASSERT_TRUE(st.ok) << st.err;
        for (int n : {10, 14, 7, 1})
            if (n != level) st.level(n, true);
        // What the level met after its first frame has its places on the pages where there was
        // room; a turned or scaled drawing among it, filtered, may round a few pixels one level the
        // other way.
        const Stage::Difference d = Stage::compare(fresh, st.level(level, true));
        EXPECT_LE(d.largest, 1) << "level " << level << ": " << d.pixels << " pixels differ";
    }
}
