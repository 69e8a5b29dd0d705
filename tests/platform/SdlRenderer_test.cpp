// The renderer's frame as a whole: the same tree gives the same pixels whatever was drawn before it,
// and nothing is drawn in the bars that letterbox the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/RenderStage.h"

namespace {

// Patterned drawings whose pixels show any resampling: dark outlines over light fills, thin lines.
const std::string kSpots =
    "<ellipse cx=\"60\" cy=\"45\" rx=\"56\" ry=\"40\" fill=\"#f2c14e\" stroke=\"#3b2412\" stroke-width=\"3\"/>"
    "<circle cx=\"35\" cy=\"35\" r=\"9\" fill=\"#8a4b1c\" stroke=\"#3b2412\" stroke-width=\"2\"/>"
    "<circle cx=\"70\" cy=\"55\" r=\"12\" fill=\"#8a4b1c\" stroke=\"#3b2412\" stroke-width=\"2\"/>"
    "<circle cx=\"88\" cy=\"30\" r=\"6\" fill=\"#8a4b1c\"/>";
const std::string kGrid =
    "<rect width=\"90\" height=\"70\" fill=\"#4ea3f2\"/>"
    "<path d=\"M0 10H90M0 30H90M0 50H90M15 0V70M45 0V70M75 0V70\" stroke=\"#102040\" stroke-width=\"1.5\"/>";

struct Scene {
    std::shared_ptr<eng::Shape> back, spots, spotsNear, grid, mirrored, odd;
    std::vector<std::shared_ptr<eng::Shape>> others;  // drawn only before, so that the pages fill otherwise

    explicit Scene(Stage& st) {
        back = st.rect("back", 0, 0, 420, 320, "#2f7d3a");
        spots = st.draw("spots", 120, 90, kSpots);
        spotsNear = st.draw("spotsNear", 120, 90, kSpots);
        grid = st.draw("grid", 90, 70, kGrid);
        mirrored = st.draw("mirrored", 120, 90, kSpots + kGrid);
        odd = st.draw("odd", 90, 70, kGrid + kSpots);
    }
    static void place(eng::Shape& s, float x, float y, float sx, float sy, float rotation) {
        s.setPosition(x, y);
        s.setScaleX(sx);
        s.setScaleY(sy);
        s.setRotation(rotation);
    }
    // The state both histories end on: a drawing set back, the same one nearer, one turned, one
    // mirrored and one at a scale between whole hundredths.
    void settle() {
        place(*spots, 40.3f, 30.6f, 0.8f, 0.8f, 0);
        place(*spotsNear, 180.5f, 20.2f, 1, 1, 0);
        place(*grid, 120, 180.4f, 0.9f, 0.9f, 20);
        place(*mirrored, 400.5f, 150, -1, 1, 0);
        place(*odd, 250.25f, 210, 0.8333f, 0.8333f, 0);
        for (auto& o : others) o->setVisible(false);
    }
};

}  // namespace

TEST(SdlRenderer, ATreeDrawsTheSamePixelsWhateverWasDrawnBeforeIt) {
    // Drawn on a fresh renderer as a screen's first frame.
    Stage::Shot fresh;
    {
        Stage st;
        if (!st.ok) GTEST_SKIP() << st.err;
        Scene sc(st);
        sc.settle();
        st.e.noteScreenChange();
        fresh = st.shot();
        ASSERT_FALSE(fresh.px.empty());
    }

    Stage st;
    ASSERT_TRUE(st.ok) << st.err;
    Scene sc(st);
    // Other drawings packed first, large upright ones that the page draws from the nearest texel,
    // and the scene's own drawings met at other sizes and turns.
    for (int i = 0; i < 6; ++i)
        sc.others.push_back(st.rect("other" + std::to_string(i), 10 * i, 7 * i, 300 + 37 * i, 200 + 11 * i, i % 2 ? "#ff8800" : "#0044ff"));
    Scene::place(*sc.spots, 10, 10, 1, 1, 0);
    Scene::place(*sc.grid, 300, 40, 0.6f, 0.6f, 0);
    Scene::place(*sc.odd, 100, 200, 0.7f, 0.7f, 0);
    Scene::place(*sc.mirrored, 200, 100, 1.3f, 1.3f, 0);
    st.e.noteScreenChange();
    st.host.renderFrame(false);
    Scene::place(*sc.spots, 10, 10, 1.4f, 1.4f, 0);
    Scene::place(*sc.grid, 300, 40, 1, 1, 0);
    st.host.renderFrame(false);

    // Later in the same screen, the drawings met since its first frame have their places on the
    // pages where there was room; a turned or scaled one, filtered, may then round a few of its
    // edge's pixels one level the other way. Everything else is the same to the level.
    const struct {
        const char* history;
        bool newScreen;
        int levels;
    } cases[] = {{"later in the same screen", false, 1}, {"as a new screen's first frame", true, 0}};
    for (const auto& c : cases) {
        sc.settle();
        if (c.newScreen) st.e.noteScreenChange();
        const Stage::Difference d = Stage::compare(fresh, st.shot());
        EXPECT_LE(d.largest, c.levels) << c.history << ": " << d.pixels << " pixels differ";
        if (c.levels == 0) {
            EXPECT_EQ(d.pixels, 0u) << c.history;
        }
    }
}

TEST(SdlRenderer, NothingIsDrawnInTheBarsBesideOrAboveTheStage) {
    const struct {
        const char* shape;
        int w, h;
    } cases[] = {{"wide", 1280, 800}, {"portrait", 600, 900}};
    for (const auto& c : cases) {
        Stage st(c.w, c.h);
        if (!st.ok) GTEST_SKIP() << st.err;
        // Past every edge of the stage, as cars driving in and confetti flying out are.
        st.rect("stage", 0, 0, eng::Engine::kStageWidth, eng::Engine::kStageHeight, "#3366cc");
        st.rect("left", -300, 300, 400, 100, "#ffffff");
        st.rect("right", 900, 200, 400, 100, "#ffffff");
        st.rect("top", 400, -300, 100, 400, "#ffffff");
        st.rect("bottom", 300, 700, 100, 400, "#ffffff");
        const Stage::Shot s = st.shot();
        ASSERT_EQ(s.w, c.w) << c.shape;
        ASSERT_EQ(s.h, c.h) << c.shape;
        const eng::Letterbox b = eng::letterbox(s.w, s.h);
        const float x0 = b.ox, x1 = b.ox + eng::Engine::kStageWidth * b.scale;
        const float y0 = b.oy, y1 = b.oy + eng::Engine::kStageHeight * b.scale;
        const std::uint32_t bars = s.at(0, 0);
        std::size_t drawn = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                const bool inBar = x + 1 <= std::floor(x0) || x >= std::ceil(x1) || y + 1 <= std::floor(y0) || y >= std::ceil(y1);
                if (inBar && s.at(x, y) != bars) ++drawn;
            }
        EXPECT_EQ(drawn, 0u) << c.shape;
        // The stage itself is drawn up to its edges.
        const int row = static_cast<int>(y0 + 600 * b.scale), column = static_cast<int>(x0 + 700 * b.scale);
        EXPECT_EQ(s.at(static_cast<int>(std::ceil(x0)), row), 0x3366ccu) << c.shape;
        EXPECT_EQ(s.at(static_cast<int>(std::floor(x1)) - 1, row), 0x3366ccu) << c.shape;
        EXPECT_EQ(s.at(column, static_cast<int>(std::ceil(y0))), 0x3366ccu) << c.shape;
        EXPECT_EQ(s.at(column, static_cast<int>(std::floor(y1)) - 1), 0x3366ccu) << c.shape;
    }
}

TEST(SdlRenderer, ATintMultipliesTheColoursOfItsWholeSubtree) {
    Stage st;
    if (!st.ok) GTEST_SKIP() << st.err;
    st.rect("back", 0, 0, eng::Engine::kStageWidth, eng::Engine::kStageHeight, "#ffffff");
    auto ground = std::make_shared<eng::Clip>(st.e, nullptr);
    st.root->addChild(ground);
    auto inner = std::make_shared<eng::Clip>(st.e, nullptr);
    ground->addChild(inner);
    const auto square = [&](const char* name, const char* fill, float x, eng::DisplayObject& parent) {
        auto s = st.rect(name, 0, 0, 100, 100, fill);
        s->setX(x), s->setY(300);
        parent.addChild(s);  // moved from the root into `parent`
    };
    square("white", "#ffffff", 100, *ground);
    square("grey", "#808080", 300, *ground);
    square("nested", "#ffffff", 500, *inner);
    square("apart", "#ffffff", 700, *st.root);
    ground->setTint({0.5f, 0.75f, 1});
    inner->setTint({0.5f, 1, 0.6f});
    const Stage::Shot s = st.shot();
    ASSERT_FALSE(s.px.empty());
    const struct {
        const char* what;
        int x;
        std::uint32_t rgb;
    } cases[] = {{"a white drawing under the tint", 150, 0x80bfffu},
                 {"a grey drawing under the tint", 350, 0x406080u},
                 {"a drawing under two tints", 550, 0x40bf99u},
                 {"a drawing beside the tinted subtree", 750, 0xffffffu},
                 {"the background", 50, 0xffffffu}};
    for (const auto& c : cases) {
        const std::uint32_t got = s.at(c.x, 350);
        for (int ch = 0; ch < 24; ch += 8)
            EXPECT_LE(std::abs(static_cast<int>((got >> ch) & 0xff) - static_cast<int>((c.rgb >> ch) & 0xff)), 2)
                << c.what << ": " << std::hex << got;
    }
    // A tint that changes alone changes the picture: nothing else marks those drawings as changed.
    inner->setTint({1, 1, 1});
    EXPECT_EQ(st.shot().at(550, 350), 0x80bfffu) << "the nested drawing under the outer tint alone";
}

// A drawing taller than the band of rows its raster is put on its page by: every row lands where
// it belongs, across the bands' seams, as the stripes that the drawing is made of show.
TEST(SdlRenderer, ATallDrawingReachesItsPageRowForRowAcrossTheUploadBands) {
    Stage st;
    const std::uint32_t colours[] = {0xd03030, 0x30a040, 0x3050d0, 0xe0c020, 0x202020};
    const char* fills[] = {"#d03030", "#30a040", "#3050d0", "#e0c020", "#202020"};
    constexpr int kStripe = 7, kHeight = 700;
    std::string body;
    for (int y = 0, i = 0; y < kHeight; y += kStripe, ++i)
        body += "<rect x=\"0\" y=\"" + std::to_string(y) + "\" width=\"40\" height=\"" + std::to_string(kStripe) + "\" fill=\"" +
                fills[i % 5] + "\"/>";
    st.draw("stripes", 40, kHeight, body, 100, 30);
    const Stage::Shot s = st.shot();
    if (s.px.empty()) GTEST_SKIP() << "no screenshot here";
    const eng::Letterbox b = eng::letterbox(s.w, s.h);
    ASSERT_EQ(b.scale, 1.0f) << "the stripes are checked texel for pixel";
    int wrong = 0, first = -1;
    for (int y = 0; y < kHeight; ++y) {
        const std::uint32_t got = s.at(static_cast<int>(b.ox) + 120, static_cast<int>(b.oy) + 30 + y);
        if (got != colours[(y / kStripe) % 5]) {
            ++wrong;
            if (first < 0) first = y;
        }
    }
    EXPECT_EQ(wrong, 0) << "rows drawn with another stripe's colour, the first at row " << first;
}
