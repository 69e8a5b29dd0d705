// Atlas pages: rectangles placed without overlap or reported, the pieces kept of a picture (its
// painted bounds, or the strips around a large transparent middle), and the border each piece keeps.
// Then the renderer on them: one draw call per run of a page, and pages let go with their screen.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/RenderStage.h"
#include "drawing/Atlas.h"
#include "engine/Engine.h"
#include "platform/SvgRaster.h"

namespace {

bool overlap(const eng::PixelRect& a, const eng::PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// An RGBA picture whose alpha is 255 where `paint` says so.
struct Picture {
    int w, h;
    std::vector<std::uint8_t> px;
    template <class F>
    Picture(int width, int height, F paint) : w(width), h(height), px(static_cast<std::size_t>(w * h * 4), 0) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (paint(x, y)) {
                    std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
                    p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 7, p[3] = 255;
                }
    }
    bool painted(int x, int y) const { return px[static_cast<std::size_t>((y * w + x) * 4 + 3)] != 0; }
    std::uint32_t texel(int x, int y) const {
        std::uint32_t t;
        std::memcpy(&t, &px[static_cast<std::size_t>((y * w + x) * 4)], 4);
        return t;
    }
};

}  // namespace

TEST(Atlas, EveryRectangleIsPlacedInsideItsPageWithoutOverlapOrReportedTooLarge) {
    std::mt19937 rng(5);
    std::vector<eng::Atlas::Size> sizes;
    for (int i = 0; i < 300; ++i) sizes.push_back({1 + static_cast<int>(rng() % 90), 1 + static_cast<int>(rng() % 90)});
    sizes.push_back({256, 256});  // exactly a page
    sizes.push_back({300, 20});   // wider than a page: one of its own
    sizes.push_back({20, 700});   // taller than any page may be
    sizes.push_back({0, 5});

    eng::Atlas atlas(256, 512, 16);
    const std::vector<eng::Atlas::Slot> slots = atlas.place(sizes);
    ASSERT_EQ(slots.size(), sizes.size());
    std::vector<std::vector<eng::PixelRect>> onPage(static_cast<std::size_t>(atlas.pageSlots()));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const bool fits = sizes[i].w > 0 && sizes[i].h > 0 && sizes[i].w <= 512 && sizes[i].h <= 512;
        ASSERT_EQ(slots[i].page >= 0, fits) << "rectangle " << i;
        if (!fits) continue;
        const eng::PixelRect r{slots[i].x, slots[i].y, sizes[i].w, sizes[i].h};
        const int p = slots[i].page;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= atlas.pageWidth(p) && r.y + r.h <= atlas.pageHeight(p))
            << "rectangle " << i << " leaves page " << p;
        for (const eng::PixelRect& o : onPage[static_cast<std::size_t>(p)]) EXPECT_FALSE(overlap(r, o)) << "rectangle " << i;
        onPage[static_cast<std::size_t>(p)].push_back(r);
    }
    EXPECT_EQ(atlas.pageWidth(slots[sizes.size() - 3].page), 300);

    // A later rectangle goes into the room a page kept, and a released page's id comes back.
    const int before = atlas.pageSlots();
    const std::vector<eng::Atlas::Slot> late = atlas.place({{8, 8}});
    EXPECT_TRUE(atlas.opened().empty());
    EXPECT_GE(late[0].page, 0);
    atlas.release(late[0].page);
    EXPECT_FALSE(atlas.inUse(late[0].page));
    atlas.place({{8, 8}});
    EXPECT_EQ(atlas.pageSlots(), before);
}

TEST(Atlas, ASkylinePageTakesWhatFitsAndRefusesTheRest) {
    eng::SkylinePacker page(100, 100);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(page.insert(50, 50)) << i;
    EXPECT_FALSE(page.insert(1, 1));
    EXPECT_EQ(page.usedArea(), 100u * 100u);

    eng::SkylinePacker tall(10, 40);
    EXPECT_FALSE(tall.insert(11, 1));
    EXPECT_FALSE(tall.insert(1, 41));
    EXPECT_FALSE(tall.insert(0, 3));
    ASSERT_TRUE(tall.insert(10, 30));
    tall.setHeight(5);  // never below what is used
    EXPECT_EQ(tall.height(), 30);
}

TEST(Atlas, APictureKeepsItsPaintedBoundsOrTheStripsAroundALargeEmptyMiddle) {
    struct Case {
        const char* name;
        Picture pic;
        std::size_t pieces;
    };
    const std::vector<Case> cases = {
        {"empty", Picture(40, 30, [](int, int) { return false; }), 0},
        {"solid", Picture(40, 30, [](int, int) { return true; }), 1},
        {"a blob", Picture(50, 50, [](int x, int y) { return x >= 10 && x < 20 && y >= 30 && y < 45; }), 1},
        {"a frame", Picture(200, 150, [](int x, int y) { return x < 6 || y < 4 || x >= 190 || y >= 140; }), 4},
        {"a frame with a dot inside",
         Picture(200, 150, [](int x, int y) { return x < 6 || y < 4 || x >= 190 || y >= 140 || (x == 40 && y == 40); }), 4},
        {"a frame too small to split", Picture(40, 40, [](int x, int y) { return x < 2 || y < 2 || x >= 38 || y >= 38; }), 1},
        {"an L", Picture(120, 120, [](int x, int y) { return x < 10 || y >= 110; }), 2},
    };
    for (const Case& c : cases) {
        const Picture& p = c.pic;
        const std::vector<eng::PixelRect> pieces = eng::paintedPieces(p.px.data(), p.w * 4, p.w, p.h);
        EXPECT_EQ(pieces.size(), c.pieces) << c.name;
        // Every painted pixel lies in exactly one piece, and the pieces keep far less than the whole.
        std::size_t kept = 0;
        for (const eng::PixelRect& r : pieces) kept += r.area();
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                int in = 0;
                for (const eng::PixelRect& r : pieces) in += x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                ASSERT_EQ(in, p.painted(x, y) ? 1 : std::min(in, 1)) << c.name << " at " << x << "," << y;
            }
        if (c.pieces > 1) {
            EXPECT_LT(kept * 3, static_cast<std::size_t>(p.w * p.h)) << c.name;
        }
    }
}

TEST(Atlas, APieceKeepsABorderOfWhatLiesAroundItAndItsEdgeRepeatedBeyondThePicture) {
    const Picture p(8, 6, [](int x, int y) { return (x + y) % 3 != 0; });
    const struct {
        eng::PixelRect piece;
    } cases[] = {{{2, 1, 3, 2}}, {{0, 0, 8, 6}}, {{7, 5, 1, 1}}, {{0, 3, 2, 3}}};
    for (const auto& c : cases) {
        const std::vector<std::uint32_t> t = eng::extractPiece(p.px.data(), p.w * 4, p.w, p.h, c.piece);
        const int ow = c.piece.w + 2, oh = c.piece.h + 2;
        ASSERT_EQ(t.size(), static_cast<std::size_t>(ow * oh));
        for (int ty = 0; ty < oh; ++ty)
            for (int tx = 0; tx < ow; ++tx) {
                const int sx = std::clamp(c.piece.x + tx - 1, 0, p.w - 1), sy = std::clamp(c.piece.y + ty - 1, 0, p.h - 1);
                ASSERT_EQ(t[static_cast<std::size_t>(ty * ow + tx)], p.texel(sx, sy)) << tx << "," << ty;
            }
    }
    // A trimmed picture's border is the transparent gutter around its painted bounds.
    const Picture blob(20, 20, [](int x, int y) { return x >= 5 && x < 9 && y >= 6 && y < 10; });
    const std::vector<eng::PixelRect> pieces = eng::paintedPieces(blob.px.data(), blob.w * 4, blob.w, blob.h);
    ASSERT_EQ(pieces.size(), 1u);
    const std::vector<std::uint32_t> t = eng::extractPiece(blob.px.data(), blob.w * 4, blob.w, blob.h, pieces[0]);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t[static_cast<std::size_t>(i)], 0u);
        EXPECT_EQ(t[static_cast<std::size_t>(5 * 6 + i)], 0u);
        EXPECT_EQ(t[static_cast<std::size_t>(i * 6)], 0u);
        EXPECT_EQ(t[static_cast<std::size_t>(i * 6 + 5)], 0u);
    }
    EXPECT_TRUE(eng::extractPiece(blob.px.data(), blob.w * 4, blob.w, blob.h, {15, 15, 10, 2}).empty());
}


TEST(Atlas, DrawingsOnOnePageTakeOneDrawCallInStackingOrder) {
    Stage st;
    if (!st.ok) GTEST_SKIP() << st.err;
    // The runs of whole frames: a frame painted in part draws only what reaches its areas.
    st.host.setFullRedraw(true);
    st.rect("back", 0, 0, 400, 300, "#ff0000");
    st.rect("middle", 100, 100, 100, 100, "#00ff00");
    st.rect("front", 150, 150, 100, 100, "#0000ff");
    st.host.renderFrame(false);
    EXPECT_EQ(st.host.drawCalls(), 1);
    EXPECT_EQ(st.colourAt(50, 50), 0xff0000u);
    EXPECT_EQ(st.colourAt(120, 120), 0x00ff00u);
    EXPECT_EQ(st.colourAt(175, 175), 0x0000ffu);
    // A text picture has a texture of its own. Over what comes after it, it breaks the run in two;
    // what it misses is drawn with the page's run before it.
    eng::TextSpec spec;
    spec.literal = "Zibou";
    spec.size = 40;
    auto text = std::make_shared<eng::TextField>(st.e, spec);
    text->setPosition(120, 120);
    st.root->addChildAt(text, 1);
    st.host.renderFrame(false);
    if (st.host.drawCalls() == 1) GTEST_SKIP() << "no font draws text here";
    EXPECT_EQ(st.host.drawCalls(), 3);
    EXPECT_EQ(st.colourAt(175, 175), 0x0000ffu);
    text->setPosition(280, 10);
    st.host.renderFrame(false);
    EXPECT_EQ(st.host.drawCalls(), 2);
    EXPECT_EQ(st.colourAt(120, 120), 0x00ff00u);
    EXPECT_EQ(st.colourAt(175, 175), 0x0000ffu);
}

TEST(Atlas, AnUprightDrawingLandsOnWholePixelsAndOneSetBackIsRasterisedAtItsSize) {
    Stage st;
    if (!st.ok) GTEST_SKIP() << st.err;
    if (st.shotScale() != 1.0f) GTEST_SKIP() << "the drawing area is not the stage's size";
    st.rect("back", 0, 0, 400, 300, "#000000");
    auto sharp = st.rect("sharp", 100, 100, 50, 50, "#ffffff");
    sharp->setPosition(100.4f, 100.4f);
    std::string stripes = "<rect width=\"200\" height=\"100\" fill=\"#203040\"/>";
    for (int x = 0; x < 200; x += 10) stripes += "<rect x=\"" + std::to_string(x) + "\" width=\"5\" height=\"100\" fill=\"#ffffff\"/>";
    auto far = st.draw("far", 200, 100, stripes, 200, 100);
    far->setScaleX(0.6f);
    far->setScaleY(0.6f);
    auto mirrored = st.rect("mirrored", 0, 0, 50, 50, "#ffffff");
    mirrored->setPosition(300.4f, 200.4f);
    mirrored->setScaleX(-1);
    st.host.renderFrame(false);
    // Filtered between pixels, both edges would be grey; on whole pixels they are black and white.
    EXPECT_EQ(st.colourAt(99, 120), 0x000000u);
    EXPECT_EQ(st.colourAt(100, 120), 0xffffffu);
    EXPECT_EQ(st.colourAt(149, 120), 0xffffffu);
    EXPECT_EQ(st.colourAt(150, 120), 0x000000u);
    // Mirrored, it reaches back from where it stands.
    EXPECT_EQ(st.colourAt(249, 220), 0x000000u);
    EXPECT_EQ(st.colourAt(250, 220), 0xffffffu);
    EXPECT_EQ(st.colourAt(299, 249), 0xffffffu);
    EXPECT_EQ(st.colourAt(300, 220), 0x000000u);
    EXPECT_EQ(st.colourAt(280, 250), 0x000000u);
    // The one set back is its raster at that size, texel for pixel.
    SDL_Surface* raster = eng::rasterizeSvg(*far->svg(), 0.6f, "");
    ASSERT_NE(raster, nullptr);
    const Stage::Shot shot = st.shot();
    std::size_t differ = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            const auto* t = static_cast<const std::uint8_t*>(raster->pixels) + y * raster->pitch + x * 4;
            differ += shot.at(200 + x, 100 + y) != (std::uint32_t{t[0]} << 16 | std::uint32_t{t[1]} << 8 | t[2]);
        }
    SDL_FreeSurface(raster);
    EXPECT_EQ(differ, 0u);
}

TEST(Atlas, APageIsLetGoWhenItsScreenIsLeftAndWhatStaysShownStillDraws) {
    Stage st;
    if (!st.ok) GTEST_SKIP() << st.err;
    auto level = st.rect("level", 0, 0, 1000, 700, "#ff0000");
    st.rect("frame", 900, 650, 40, 40, "#ffff00");  // shown by every screen
    st.host.renderFrame(false);
    const std::size_t withLevel = st.host.drawingTextureBytes();
    ASSERT_GT(withLevel, std::size_t{1000 * 700 * 4});

    // Without a change of screen the level's page stays, even when the level is not shown.
    level->setVisible(false);
    st.host.renderFrame(false);
    EXPECT_EQ(st.host.drawingTextureBytes(), withLevel);

    st.root->removeChild(level.get());
    st.e.noteScreenChange();
    st.rect("menu", 10, 10, 50, 50, "#00ff00");
    st.host.renderFrame(false);
    EXPECT_EQ(st.host.drawCalls(), 1);
    EXPECT_LT(st.host.drawingTextureBytes() * 2, withLevel);
    EXPECT_EQ(st.colourAt(920, 670), 0xffff00u);
    EXPECT_EQ(st.colourAt(30, 30), 0x00ff00u);

    // The quality setting packs the pages again at its own scale.
    const std::size_t high = st.host.drawingTextureBytes();
    st.host.setQuality(1);
    st.host.renderFrame(false);
    EXPECT_LT(st.host.drawingTextureBytes(), high);
    EXPECT_EQ(st.colourAt(30, 30), 0x00ff00u);
}
