// The fingerprint that lets the frame loop skip a frame: it must change with anything drawn and stay
// put for what is not.
#include <gtest/gtest.h>

#include <functional>

#include "TestWorld.h"
#include "drawing/FrameSignature.h"

namespace {

// Frame 1 shows only a.svg and frame 2 only b.svg, so sending the clip from one frame to the other
// swaps what it draws while its place in the tree stays the same.
const char* kArt = R"({"symbols":{
  "Flip": {"frames": 2, "layers": [{"svg": "a.svg", "from": 1, "to": 1}, {"svg": "b.svg", "from": 2, "to": 2}]}
}})";
// Both drawings are empty and differ in their view box, 10 by 10 against 20 by 20. That is enough
// here, since signatures are compared and no pixel is read.
const char* kSvgA = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)";
const char* kSvgB = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20"/>)";

// root
//   group: shape a, label "Hello", flip (a clip on frame 1, stopped)
//   hidden (not visible): shape b, label "Secret"
//   clear (alpha 0): shape a
//   empty: a clip that draws nothing
//   blank: a label with no text
struct Scene {
    // Declared before root because the constructor builds root from w.e, and members are
    // initialised in declaration order. The world must outlive the scene.
    TestWorld& w;
    std::shared_ptr<eng::Clip> root;
    // Plain pointers into the tree, which holds the objects through the shared pointers given to
    // addChild. They serve the cases as handles for changing one object at a time.
    eng::DisplayObject *group, *shape, *label, *hidden, *hiddenShape, *hiddenLabel, *clear, *empty, *blank;
    eng::Clip* flip;
    const eng::SvgInfo *a, *b;

    explicit Scene(TestWorld& world) : w(world), root(std::make_shared<eng::Clip>(w.e, nullptr)) {
        // Two scenes can hang side by side in one world, since sig() starts at its own root and
        // not at the world's.
        w.root->addChild(root);
        a = w.e.art().svg("a.svg");
        b = w.e.art().svg("b.svg");
        group = add(root.get(), std::make_shared<eng::Clip>(w.e, nullptr));
        group->setPosition(10, 20);
        shape = add(group, std::make_shared<eng::Shape>(w.e, a));
        label = add(group, text("Hello"));
        // Stopped on frame 1, so ticks leave its picture alone and gotoAndStop(1) has nothing to
        // change. The typed pointer is taken from f because add() returns the base type.
        auto f = w.e.create("Flip");
        f->stop();
        flip = f.get();
        add(group, f);
        hidden = add(root.get(), std::make_shared<eng::Clip>(w.e, nullptr));
        hidden->setVisible(false);
        hiddenShape = add(hidden, std::make_shared<eng::Shape>(w.e, b));
        hiddenLabel = add(hidden, text("Secret"));
        clear = add(root.get(), std::make_shared<eng::Clip>(w.e, nullptr));
        // Still visible but fully transparent, which is another way of not being drawn than the
        // hidden clip above.
        clear->setAlpha(0);
        add(clear, std::make_shared<eng::Shape>(w.e, a));
        empty = add(root.get(), std::make_shared<eng::Clip>(w.e, nullptr));
        blank = add(root.get(), text(""));
    }
    std::shared_ptr<eng::TextField> text(const char* t) {
        eng::TextSpec spec;
        spec.literal = t;
        return std::make_shared<eng::TextField>(w.e, spec);
    }
    static eng::DisplayObject* add(eng::DisplayObject* parent, std::shared_ptr<eng::DisplayObject> c) {
        parent->addChild(c);
        return c.get();
    }
    // Worked out afresh from the tree at each call, so a reading before a change can be compared
    // with one after it.
    std::uint64_t sig() const { return eng::frameSignature(root.get()); }
};

// The drawings are registered here because Scene looks them up by name as it is built.
struct World : TestWorld {
    World() : TestWorld(kArt) {
        e.art().addSvg("a.svg", kSvgA);
        e.art().addSvg("b.svg", kSvgB);
    }
};

}  // namespace

TEST(FrameSignature, EqualTreesGiveEqualSignatures) {
    World w;
    Scene one(w), two(w);
    // Zero is the answer for a missing root, as the last check shows, so a real scene must give
    // something else.
    EXPECT_NE(one.sig(), 0u);
    EXPECT_EQ(one.sig(), one.sig());
    // Built apart, at other addresses: only what is drawn counts.
    EXPECT_EQ(one.sig(), two.sig());
    w.ticks(3);
    EXPECT_EQ(one.sig(), two.sig()) << "ticks that change nothing drawn";
    EXPECT_EQ(eng::frameSignature(nullptr), 0u);
}

TEST(FrameSignature, WhatChangesThePicture) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        bool differs;
    };
    // Rows marked true alter something drawn; rows marked false touch what is hidden, clear or
    // empty, or set a value already in force. "Hellp" is as long as "Hello", so a signature
    // counting only the length of a text would fail. The blue tint leaves red and green at 1, so
    // each channel has to count. The swap moves the shape from index 0 to 1, behind the label in
    // the child list, with the same children present.
    const Case cases[] = {
        {"a drawing moved", [](Scene& s) { s.shape->setX(1); }, true},
        {"a container moved", [](Scene& s) { s.group->setY(21); }, true},
        {"a container scaled", [](Scene& s) { s.group->setScaleX(1.5f); }, true},
        {"a container turned", [](Scene& s) { s.group->setRotation(90); }, true},
        {"a drawing faded", [](Scene& s) { s.shape->setAlpha(0.5f); }, true},
        {"a drawing hidden", [](Scene& s) { s.shape->setVisible(false); }, true},
        {"a container made transparent", [](Scene& s) { s.group->setAlpha(0); }, true},
        {"a container tinted", [](Scene& s) { s.group->setTint({0.5f, 0.6f, 0.9f}); }, true},
        {"a drawing tinted in its blue alone", [](Scene& s) { s.shape->setTint({1, 1, 0.8f}); }, true},
        {"a text changed", [](Scene& s) { static_cast<eng::TextField*>(s.label)->setText("Hellp"); }, true},
        {"a text lengthened", [](Scene& s) { static_cast<eng::TextField*>(s.label)->setText("Hello!"); }, true},
        {"a clip sent to another frame", [](Scene& s) { s.flip->gotoAndStop(2); }, true},
        {"two drawings swapped in the stacking order", [](Scene& s) { s.group->setChildIndex(s.shape, 1); }, true},
        {"a drawing added", [](Scene& s) { Scene::add(s.empty, std::make_shared<eng::Shape>(s.w.e, s.b)); }, true},
        {"a hidden subtree shown", [](Scene& s) { s.hidden->setVisible(true); }, true},
        {"a clear subtree made opaque", [](Scene& s) { s.clear->setAlpha(1); }, true},
        {"a blank label given a text", [](Scene& s) { static_cast<eng::TextField*>(s.blank)->setText("Hi"); }, true},
        {"a drawing in a hidden subtree moved", [](Scene& s) { s.hiddenShape->setX(50); }, false},
        {"a text in a hidden subtree changed", [](Scene& s) { static_cast<eng::TextField*>(s.hiddenLabel)->setText("Other"); }, false},
        {"a hidden subtree moved", [](Scene& s) { s.hidden->setPosition(5, 5); }, false},
        {"a clear subtree moved and scaled", [](Scene& s) { s.clear->setX(3), s.clear->setScaleY(2); }, false},
        {"a clip that draws nothing moved", [](Scene& s) { s.empty->setPosition(7, 8); }, false},
        {"a hidden subtree tinted", [](Scene& s) { s.hidden->setTint({0.5f, 0.5f, 0.5f}); }, false},
        {"a drawing tinted white", [](Scene& s) { s.shape->setTint({}); }, false},
        {"a blank label moved", [](Scene& s) { s.blank->setX(9); }, false},
        {"a clip stopped on its frame sent to it again", [](Scene& s) { s.flip->gotoAndStop(1); }, false},
    };
    for (const Case& c : cases) {
        // A new world and scene for each row keep one change from leaking into the next.
        World w;
        Scene s(w);
        // Must be read before the change runs, since the scene is altered in place.
        const std::uint64_t before = s.sig();
        c.change(s);
        if (c.differs) EXPECT_NE(s.sig(), before) << c.what;
        else EXPECT_EQ(s.sig(), before) << c.what;
    }
}
