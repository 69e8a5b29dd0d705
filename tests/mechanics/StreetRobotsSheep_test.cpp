// The street's houses, the factory's robots and crates, the meadow's sheep and wolves and the haunted
// manor, on the shipped art and in their level scenes: what a tap, a drag and the timers do.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/Classes.h"
#include "level/StreetRobotsSheepLevels.h"
#include "mechanics/StreetRobotsSheep.h"
#include "scenery/ShippedArtWorld.h"
#include "shell/SoundControl.h"

namespace {

// The tests share this fixture, which registers the level classes so that whole scenes such as
// Level14 can be placed by name as well as single objects. Random numbers are queued or seeded
// before the object that draws them is placed, input goes in as raw events or through the helpers
// below, and the results are read from labels, frames, positions and the list of sounds played.
struct MoverWorld : ShippedArtWorld {
    MoverWorld() { RegisterLevelClasses(e.registry()); }

    // A stage point where a touch lands on `o` or one of its parts.
    eng::Point pointOn(const eng::DisplayObject& o) {
        // Probes from the middle of the bounds outwards, at fractions 0.5 to 0.1 and their mirror
        // images, since the middle can be empty or covered.
        const eng::Rect b = o.stageBounds();
        for (float fy = 0.5f; fy > 0.05f; fy -= 0.1f)
            for (float fx = 0.5f; fx > 0.02f; fx -= 0.1f)
                for (float x : {b.x + b.w * fx, b.x + b.w * (1 - fx)})
                    for (float y : {b.y + b.h * fy, b.y + b.h * (1 - fy)})
                        for (const eng::DisplayObject* h = e.hitTest(x, y); h; h = h->parent())
                            if (h == &o) return {x, y};
        ADD_FAILURE() << "nothing of " << o.name() << " answers a touch";
        // A point far off the stage, so that a press sent there after the failure does not land on
        // some other object by accident.
        return {-1000, -1000};
    }
    // A touch begin on the object itself, for objects that the scene's covers hide from a test world's
    // hit test (without the game's pixel masks a cover's whole box hides what peeks over it).
    void touch(eng::DisplayObject& o) {
        // The event names the object as its own target and goes straight to it, so neither the hit
        // test nor the touch position plays a part.
        eng::InputEvent ev{eng::EventType::TouchBegin, 0, 0, 0, &o, &o};
        o.dispatchHere(ev);
        e.settle();
    }
    // Down on the object, a slide by (dx, dy) over a few ticks, and up where the finger is.
    void drag(const eng::DisplayObject& o, float dx, float dy, int id) {
        // Found once, before the press: the later positions are offsets from it, so the object
        // should move by exactly (dx, dy) while the finger holds it.
        const eng::Point p = pointOn(o);
        const bool primary = id == 0;
        e.input(eng::Engine::RawKind::Down, id, p.x, p.y, primary);
        e.tick();
        // Four equal steps: a dx of 40 gives 10, 20, 30 and 40. The last one already reaches the
        // end, so the lift adds no movement. With the press and the lift, a drag takes six ticks.
        for (int i = 1; i <= 4; ++i) {
            e.input(eng::Engine::RawKind::Move, id, p.x + dx * i / 4, p.y + dy * i / 4, primary);
            e.tick();
        }
        e.input(eng::Engine::RawKind::Up, id, p.x + dx, p.y + dy, primary);
        e.tick();
    }
};

// True when no child has a smaller y than the one before it, so what stands lower on the stage is
// drawn in front. Equal heights pass in either order, and so does a parent with fewer than two
// children.
bool stackedByHeight(const eng::DisplayObject& parent) {
    for (std::size_t i = 1; i < parent.numChildren(); ++i)
        if (parent.childAt(i - 1)->y() > parent.childAt(i)->y()) return false;
    return true;
}

// Gives null both for a path that leads nowhere and for an object that is not a clip; the shutter
// count below relies on this to skip numbers that a house does not have.
eng::Clip* clip(eng::DisplayObject& parent, const std::string& path) {
    eng::DisplayObject* o = parent.findPath(path);
    return o ? o->asClip() : nullptr;
}

}  // namespace

TEST(Street, EveryHousePlaysTheNoteOfItsNumberOnEachTap) {
    MoverWorld w;
    auto street = w.place("Level14");
    ASSERT_TRUE(street);
    // The notes do not simply follow the house numbers: Home_7 plays 8 and Home_8 plays 7, and
    // from there the row mostly comes down again.
    const std::pair<const char*, const char*> homes[] = {
        {"Home_1", "Xylophone_1"}, {"Home_2", "Xylophone_2"},  {"Home_3", "Xylophone_3"},  {"Home_4", "Xylophone_4"},
        {"Home_5", "Xylophone_5"}, {"Home_6", "Xylophone_6"},  {"Home_7", "Xylophone_8"},  {"Home_8", "Xylophone_7"},
        {"Home_9", "Xylophone_6"}, {"Home_10", "Xylophone_5"}, {"Home_11", "Xylophone_1"}, {"Home_12", "Xylophone_3"}};
    for (auto [name, note] : homes) {
        SCOPED_TRACE(name);
        eng::Clip* home = clip(*street, name);
        ASSERT_TRUE(home);
        w.audio.played.clear();
        w.tapOn(*home);
        EXPECT_EQ(w.timesHeard(note), 1u);
        EXPECT_GT(home->scaleY(), 1.0f) << "squashed from 1.02";
        w.ticks(4);
        w.tapOn(*home);  // in the middle of its wobble: the note again
        // The list was not cleared since the first tap, so two means one note for each tap.
        EXPECT_EQ(w.timesHeard(note), 2u);
        // Long enough for the second wobble to run out and leave the house stopped on its first
        // frame.
        w.ticks(30);
        EXPECT_EQ(home->currentFrame(), 1);
        EXPECT_FALSE(home->isPlaying());
    }
}

TEST(Street, EachShutterStartsClosedWithAChanceOfOneInFive) {
    {
        MoverWorld w;
        // r = 0.2 is still in (0, 0.2]; 0.5 is not.
        for (double r : {0.1, 0.5, 0.2}) w.e.random().queue(r);
        // The shutters draw while the house is being placed, in the order of their numbers:
        // Volet_11 gets 0.1 and closes, Volet_12 gets 0.5 and stays open, Volet_13 gets 0.2 and
        // closes.
        auto house = w.place("Rue_Maison_J", "h", 300, 500);
        const std::pair<const char*, bool> shutters[] = {{"Volet_11", true}, {"Volet_12", false}, {"Volet_13", true}};
        for (auto [name, closed] : shutters) {
            eng::Clip* s = clip(*house, name);
            ASSERT_TRUE(s) << name;
            EXPECT_EQ(s->onLabel("Closing"), closed) << name;
            EXPECT_FALSE(s->isPlaying()) << name;
        }
    }
    int closed = 0, all = 0;
    // The seeds are fixed, so the count comes out the same on each run, although it is checked as
    // a statistic.
    for (int seed = 1; seed <= 40; ++seed) {
        MoverWorld w;
        w.e.random().seed(static_cast<std::uint64_t>(seed));
        auto street = w.place("Level14");
        for (int h = 1; h <= 12; ++h) {
            eng::DisplayObject* home = street->childByName("Home_" + std::to_string(h));
            // The shutter numbers are spread unevenly over the houses, so the whole range is tried
            // in each one and the missing numbers are skipped.
            for (int i = 1; i <= 59; ++i)
                if (eng::Clip* s = clip(*home, "Volet_" + std::to_string(i))) {
                    ++all;
                    closed += s->onLabel("Closing");
                }
        }
        for (int i = 1; i <= 5; ++i) {
            // The doormats must rest, stopped, on one of their first six frames.
            const eng::Clip* mat = clip(*street, "Paillasson_" + std::to_string(i));
            EXPECT_FALSE(mat->isPlaying());
            EXPECT_GE(mat->currentFrame(), 1);
            EXPECT_LE(mat->currentFrame(), 6);
        }
    }
    // Sixteen shutters in each of 40 streets make 640. A scan that missed some would make the
    // share below meaningless, so the test stops here.
    ASSERT_EQ(all, 40 * 16);
    // One in five of 640 is 128; the limits work out as 89 and 166 in whole numbers, wide enough
    // for chance but too narrow for one in ten or one in three.
    EXPECT_GT(closed, all * 14 / 100);
    EXPECT_LT(closed, all * 26 / 100);
}

TEST(Street, TheHouseDrawOnlyTakesNumbersForShuttersThatExist) {
    MoverWorld w;
    // Queued before the house is built: a draw made for a shutter that is not there would use it
    // up.
    w.e.random().queue(0.1);
    w.place("Rue_Maison_M", "no_shutters", 600, 500);
    // The value queued before is still there for the next draw.
    EXPECT_DOUBLE_EQ(w.e.random().next(), 0.1);
}

TEST(Robots, BeltSpeedsByHeightAreOpenAtBothEnds) {
    struct Case {
        float y;
        double speed;
    };
    const Case cases[] = {{165, 3.7}, {200, -1}, {230, -1}, {251, 2.6}, {400, 4.5}, {460, -1}, {555, 2.6},
                          {685, 3.7}, {720, -1}, {100, -1},  {800, -1}};
    // The second argument is what comes back for a height without a belt. -1 is no belt's speed,
    // so the two answers cannot be confused.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Meca_Robot_Object::BeltSpeed(c.y, -1), c.speed) << c.y;
}

TEST(Robots, ACrateDroppedBetweenBeltsStaysAndOnABeltRidesAtItsSpeed) {
    MoverWorld w;
    auto crate = std::dynamic_pointer_cast<Meca_Robot_Object>(w.place("Robot_Caisse_A", "crate", 500, 165));
    ASSERT_TRUE(crate);
    crate->Vitesse = 3.7;
    w.ticks(1);
    // A positive Vitesse carries to the left: 500 - 3.7 = 496.3.
    EXPECT_FLOAT_EQ(crate->x(), 496.3f);
    w.audio.played.clear();
    // The slide is worked out from the present height, so the crate ends at 230 wherever it stood,
    // in the gap between two belts.
    w.drag(*crate, 0, 230 - crate->y(), 2);
    EXPECT_FALSE(crate->IsDragging);
    EXPECT_NEAR(crate->y(), 230, 0.01);
    EXPECT_DOUBLE_EQ(crate->Vitesse, 0) << "picking it up stopped it; between belts it stays";
    const auto stems = w.stems();
    // The first sound is the pick-up, the other two belong to the drop.
    EXPECT_EQ(stems, (std::vector<std::string>{"Metal_Hit_", "Metal_Impact_", "Pok_"}));
    EXPECT_TRUE(crate->onLabel("Dropped"));
    const float x = crate->x();
    w.ticks(10);
    EXPECT_FLOAT_EQ(crate->x(), x);
    // This drop is at 400, on a belt, so the crate takes that belt's speed of 4.5 in place of the
    // zero left by the pick-up.
    w.drag(*crate, 0, 400 - crate->y(), 0);
    EXPECT_DOUBLE_EQ(crate->Vitesse, 4.5);
    w.ticks(40);
    EXPECT_FLOAT_EQ(crate->scaleX(), 1);
    EXPECT_FLOAT_EQ(crate->scaleY(), 1);
    EXPECT_EQ(crate->currentFrame(), 1) << "after the drop it runs on and rests";
    // It wraps past the left end of the loop.
    crate->setX(-298);
    w.ticks(1);
    // One step of 4.5 takes it from -298 to -302.5, past the end of the loop, and it comes back at
    // exactly 1300 without the overshoot.
    EXPECT_FLOAT_EQ(crate->x(), 1300);
}

TEST(Robots, EveryKindLoopsWhileCarriedAndPlaysItsDropCues) {
    // loopEnd is the last frame of the loop played while the object is carried, and cues are the
    // drop sounds in order.
    struct Case {
        const char* kind;
        int loopEnd;
        std::vector<std::string> cues;
    };
    const Case cases[] = {
        {"Robot_Caisse_A", 17, {"Metal_Impact_", "Pok_"}},          {"Robot_Caisse_B", 49, {"Metal_Impact_", "Pok_"}},
        {"Robot_Caisse_C", 35, {"Metal_Impact_", "Pok_"}},          {"Robot_Robot_Cochon", 18, {"Metal_Close_", "Pok_"}},
        {"Robot_Robot_Ecureuil", 26, {"Metal_Close_", "Pok_"}},     {"Robot_Robot_Lapin", 25, {"Metal_Close_", "Pok_"}},
        {"Robot_Robot_Renard", 16, {"Metal_Close_", "Pok_"}},
        {"Robot_Robot_Zibou", 13, {"Metal_Close_", "Mecanic_", "Pok_"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MoverWorld w;
        auto r = std::dynamic_pointer_cast<Meca_Robot_Object>(w.place(c.kind, "r", 500, 400));
        ASSERT_TRUE(r);
        const eng::Point p = w.pointOn(*r);
        w.e.input(eng::Engine::RawKind::Down, 1, p.x, p.y, false);
        w.ticks(60);  // longer than any carried loop
        EXPECT_TRUE(r->IsDragging);
        EXPECT_TRUE(r->onLabel("Dragging"));
        // The loops end on different frames for each kind; running past this one would mean that
        // the drop frames play while the finger is still down.
        EXPECT_LE(r->currentFrame(), c.loopEnd);
        // Exactly one sound in 60 ticks: going round the loop must not play the pick-up again.
        EXPECT_EQ(w.stems(), std::vector<std::string>{"Metal_Hit_"});
        w.audio.played.clear();
        w.e.input(eng::Engine::RawKind::Up, 1, p.x, p.y, false);
        w.ticks(1);
        // All the drop sounds come within the first tick after the lift, and the Zibou robot has
        // one more than the rest.
        EXPECT_EQ(w.stems(), c.cues);
    }
}

TEST(Robots, TheZibouRobotRestsOnADrawnPoseAndTakesANewOneAfterADrop) {
    // r chooses the pose at the start, next is the one after the drop. The two differ in each row,
    // so a robot that merely kept its old pose would fail.
    for (auto [r, pose, next] : {std::tuple{0.1, 35, 50}, {0.6, 65, 79}, {0.9, 79, 35}}) {
        MoverWorld w;
        w.e.random().queue(0.5);  // its eyes' start, drawn first
        // Must be queued before the robot is placed and after the value for the eyes, because the
        // draws are taken in that order.
        w.e.random().queue(r);
        auto robot = std::dynamic_pointer_cast<Meca_Robot_Object>(w.place("Robot_Robot_Zibou", "z", 500, 400));
        EXPECT_EQ(robot->currentFrame(), pose);
        EXPECT_FALSE(robot->isPlaying());
        // Four numbers are used up before the new pose is drawn, as many as the sounds this robot
        // makes from pick-up to drop. One too few or too many here would hand the pose the wrong
        // number.
        w.e.random().queue(0.5);  // the cue picked up
        w.e.random().queue(0.5);
        w.e.random().queue(0.5);
        w.e.random().queue(0.5);
        // Picks a number that leads to the wanted frame: 0.2 gives 35, 0.4 gives 50 and 0.95 gives
        // 79.
        w.e.random().queue(next == 35 ? 0.2 : next == 50 ? 0.4 : 0.95);
        // A drag by nothing picks the robot up and puts it down on the same spot, which is enough
        // to draw a new pose.
        w.drag(*robot, 0, 0, 0);
        w.ticks(40);
        EXPECT_EQ(robot->currentFrame(), next);
        EXPECT_FALSE(robot->isPlaying());
    }
}

TEST(Robots, ShellsThatHideZibouOrAHeartAreNeverCarried) {
    MoverWorld w;
    auto factory = w.place("Level15");
    ASSERT_TRUE(factory);
    eng::DisplayObject* robots = factory->childByName("Robots");
    // The draw shows one of the five Zibou shells; the heart shells all stay.
    int shells = 0;
    for (const std::string name : {"Robot_Zibou_1", "Robot_Zibou_2", "Robot_Zibou_3", "Robot_Zibou_4", "Robot_Zibou_5",
                                   "Robot_Bonus_1", "Robot_Bonus_2", "Robot_Bonus_3"}) {
        SCOPED_TRACE(name);
        auto* shell = dynamic_cast<Meca_Robot_Object*>(robots->childByName(name));
        ASSERT_TRUE(shell);
        // The flag is set on the heart shells too, so it marks every shell that must not be
        // carried and not just those for Zibou.
        EXPECT_TRUE(shell->IsZibou);
        // A shell that is not shown cannot be touched, so it is neither dragged nor counted.
        if (!shell->visibleOnStage()) continue;
        ++shells;
        const double speed = shell->Vitesse;
        EXPECT_GT(speed, 0);
        const float y = shell->y();
        // Tried twice, so that a first touch which changes the shell does not make it movable for
        // the second.
        for (int i = 0; i < 2; ++i) w.drag(*shell, 0, 120, 0);
        EXPECT_FALSE(shell->IsDragging);
        // Only the height is compared, since the belt goes on moving the shell sideways. An
        // unchanged speed says the same, because a pick-up would have set it to zero.
        EXPECT_FLOAT_EQ(shell->y(), y);
        EXPECT_DOUBLE_EQ(shell->Vitesse, speed);
    }
    // One Zibou shell and the three heart shells.
    EXPECT_EQ(shells, 4);
}

TEST(Robots, InTheFactoryTheBeltsCarryEverythingAndADropResortsTheFloor) {
    MoverWorld w;
    auto factory = w.place("Level15");
    eng::DisplayObject* robots = factory->childByName("Robots");
    ASSERT_TRUE(robots);
    EXPECT_TRUE(stackedByHeight(*robots)) << "sorted when it starts";
    std::vector<float> before;
    for (const char* n : {"Caisse_1", "Caisse_2", "Robot_Cochon", "Robot_Zibou_Copie", "Robot_Zibou_2"})
        before.push_back(robots->childByName(n)->x());
    // Every object named in the list must have left its starting x by then, crates, robots and
    // shells alike.
    w.ticks(150);
    int i = 0;
    for (const char* n : {"Caisse_1", "Caisse_2", "Robot_Cochon", "Robot_Zibou_Copie", "Robot_Zibou_2"})
        EXPECT_NE(robots->childByName(n)->x(), before[static_cast<std::size_t>(i++)]) << n;

    auto* crate = dynamic_cast<Meca_Robot_Object*>(robots->childByName("Caisse_2"));
    crate->setX(400);  // well on the stage
    w.drag(*crate, 0, 400 - crate->y(), 4);
    EXPECT_DOUBLE_EQ(crate->Vitesse, 4.5);
    // The crate's height changed with the drop, so its place among the children had to change with
    // it for the order to hold.
    EXPECT_TRUE(stackedByHeight(*robots));
    // A robot dropped behind another one (smaller y) is drawn behind it.
    auto* fox = robots->childByName("Robot_Renard");
    fox->setX(420);
    // Ends at 388, 12 above the height where the crate was dropped, so the fox must come before
    // the crate in drawing order.
    w.drag(*fox, 0, 400 - 12 - fox->y(), 0);
    EXPECT_LT(robots->childIndex(fox), robots->childIndex(crate));
}

TEST(Robots, TheLampsStartLitAndEachTouchTogglesThemWithTheirCues) {
    MoverWorld w;
    auto factory = w.place("Level15");
    eng::DisplayObject* robots = factory->childByName("Robots");
    struct Case {
        const char* name;
        const char* offCue;
    };
    for (const Case& c : {Case{"Lamp_1", "Bip_4"}, Case{"Lamp_2", "Bip_5"}, Case{"Lamp_3", "Bip_4"}}) {
        SCOPED_TRACE(c.name);
        eng::Clip* lamp = clip(*robots, c.name);
        // The lamp is reached in two ways: as a clip for its label and playing state, and as a
        // scripted object for its variable Etat, which is 1 when lit and 0 when out.
        auto* state = dynamic_cast<scenery::Scripted*>(lamp);
        ASSERT_TRUE(state);
        EXPECT_TRUE(lamp->onLabel("ON_Loop"));
        EXPECT_TRUE(lamp->isPlaying());
        EXPECT_EQ(state->var("Etat"), 1);
        w.audio.played.clear();
        w.tapOn(*lamp);
        w.ticks(20);
        // The touch sound must come first and the switching sound last; whatever plays between
        // them is left open.
        EXPECT_EQ(w.stems().front(), "Pok_");
        EXPECT_EQ(w.cues().back(), c.offCue);
        EXPECT_EQ(state->var("Etat"), 0);
        EXPECT_FALSE(lamp->isPlaying()) << "rests out";
        w.audio.played.clear();
        w.tapOn(*lamp);
        w.ticks(20);
        EXPECT_EQ(w.stems().front(), "Pok_");
        // Going out has its own sound for the middle lamp, but all three light up again with
        // Bip_6.
        EXPECT_EQ(w.cues().back(), "Bip_6");
        EXPECT_TRUE(lamp->onLabel("ON_Loop"));
    }
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(clip(*robots, "Panneau_" + std::to_string(i))->isPlaying());
}

TEST(Sheep, HopOnTheirTimerOnlyAtRestAndNeverWhileCarried) {
    MoverWorld w;
    w.e.random().queue(0.25);  // MyTime 10000 ms: 300 ticks
    auto sheep = std::dynamic_pointer_cast<Meca_Sheep>(w.place("Sheep_Small_A", "s", 400, 500));
    ASSERT_TRUE(sheep);
    EXPECT_EQ(sheep->MyTime, 10000);
    // Checks on both sides of the timer: at 290 ticks it has not gone off, and at 310, ten ticks
    // after it is due, the hop is still under way.
    w.ticks(290);
    EXPECT_TRUE(sheep->onLabel("OFF"));
    w.ticks(20);
    EXPECT_TRUE(sheep->onLabel("Jump"));
    w.ticks(30);
    EXPECT_TRUE(sheep->onLabel("OFF")) << "the hop lands back on its rest";

    const eng::Point p = w.pointOn(*sheep);
    w.e.input(eng::Engine::RawKind::Down, 2, p.x, p.y, false);
    w.ticks(1);
    EXPECT_TRUE(sheep->IsDragging);
    // The sheep follows by the same offset, from 400 to 500 across.
    w.e.input(eng::Engine::RawKind::Move, 2, p.x + 100, p.y - 80, false);
    // More than two periods of 300 ticks, so a timer that still worked during the carry would have
    // shown itself.
    w.ticks(700);
    EXPECT_TRUE(sheep->onLabel("Dragging")) << "carried, it never hops";
    EXPECT_NEAR(sheep->x(), 500, 0.01);
    EXPECT_EQ(w.stems().front(), "Sheep_");
    w.audio.played.clear();
    w.e.input(eng::Engine::RawKind::Up, 2, p.x + 100, p.y - 80, false);
    w.ticks(1);
    EXPECT_TRUE(sheep->onLabel("Dropped"));
    EXPECT_EQ(w.stems(), std::vector<std::string>{"Grass_Hit_"});
    w.ticks(290);
    EXPECT_TRUE(sheep->onLabel("OFF")) << "no hop sooner than a full period after the drop";
    // The drop starts a new period. A timer that had kept running would go off at tick 1200 of the
    // test, only 158 ticks after the drop, and the sheep would not be hopping at this point.
    w.ticks(20);
    EXPECT_TRUE(sheep->onLabel("Jump"));
}

TEST(Meadow, OneWolfAtATimeEveryWolfComesOutAndATouchedWolfAnswers) {
    MoverWorld w;
    w.e.random().seed(7);
    auto meadow = std::dynamic_pointer_cast<Level12>(w.place("Level12"));
    ASSERT_TRUE(meadow);
    EXPECT_TRUE(stackedByHeight(*meadow));
    auto wolf = [&](int n) { return clip(*meadow, "Wolf_" + std::to_string(n)); };
    // Lists the wolves that are out. Frames from 150 on are where a wolf waits out of sight, so a
    // smaller frame number means that it is rising, looping or running away.
    auto out = [&] {
        std::vector<int> o;
        for (int n = 1; n <= 5; ++n)
            if (wolf(n)->currentFrame() < 150) o.push_back(n);
        return o;
    };
    std::set<int> seen;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        std::vector<int> now = out();
        // Stops the test unless exactly one is out, since the wolf to follow is taken from this
        // list.
        ASSERT_EQ(now.size(), 1u);
        eng::Clip* w1 = wolf(now[0]);
        seen.insert(now[0]);
        if (w1->currentFrame() < 20) {
            w.touch(*w1);  // still rising: ignored
            EXPECT_FALSE(w1->onLabel("Touch"));
        }
        // Waits for the rise to end, with a limit of 60 ticks so that a wolf that never reaches
        // its loop fails the check after this instead of hanging the test.
        for (int t = 0; t < 60 && !w1->onLabel("Loop"); ++t) {
            w.ticks(1);
            ASSERT_EQ(out().size(), 1u);
        }
        ASSERT_TRUE(w1->onLabel("Loop"));
        w.ticks(5);
        w.audio.played.clear();
        w.touch(*w1);
        EXPECT_TRUE(w1->onLabel("Touch"));
        w.ticks(10);
        // Both sounds of the answer, in order, and nothing from a second wolf in the meantime.
        EXPECT_EQ(w.cues(), (std::vector<std::string>{"Wolf_Hip_1", "Wolf_Run_1"}));
        for (int t = 0; t < 40 && w1->currentFrame() < 150; ++t) {
            w.ticks(1);
            // Holds on the tick when the wolf is gone as well: the next one must come out in that
            // same tick, without a gap and without an overlap.
            EXPECT_EQ(out().size(), 1u);
        }
    }
    // The fixed seed makes the 30 rounds repeat exactly, so this does not depend on luck from one
    // run to the next.
    EXPECT_EQ(seen.size(), 5u) << "every wolf comes out in a long run";
}

TEST(Meadow, CarriedSheepAreDroppedWhereTheFingerLiftsAndTheMeadowIsResorted) {
    MoverWorld w;
    auto meadow = w.place("Level12");
    auto* sheep = dynamic_cast<Meca_Sheep*>(meadow->childByName("Sheep_3"));
    ASSERT_TRUE(sheep);
    w.ticks(5);
    const float y = sheep->y();
    // A long way up, so that the sheep passes behind things it stood in front of and the order of
    // the meadow really has to change.
    w.drag(*sheep, 40, -220, 0);
    EXPECT_FALSE(sheep->IsDragging);
    EXPECT_NEAR(sheep->y(), y - 220, 0.01);
    EXPECT_TRUE(stackedByHeight(*meadow));
    eng::DisplayObject* windmill = meadow->childByName("Wind_Mill");
    ASSERT_TRUE(windmill);
    EXPECT_TRUE(windmill->isA("Meca_Touch_Play_Stop"));
}

TEST(Manor, AnswersATapWithOneOfTheScaryChordsAndAShiver) {
    std::set<std::string> chords;
    MoverWorld w;
    auto manor = w.place("Halloween_Manoir", "Manor", 500, 600);
    ASSERT_TRUE(manor->isA("Meca_Halloween_Manor"));
    // One value from each fifth of the range from 0 to 1, so each should choose a different chord:
    // 0.3 times 5 is 1.5, the second, and 0.99 times 5 is 4.95, the fifth.
    for (double r : {0.0, 0.3, 0.5, 0.7, 0.99}) {
        w.audio.played.clear();
        w.e.random().queue(r);
        // 250 above the manor's pivot in its own coordinates, turned into a stage point again for
        // each tap.
        const eng::Point p = manor->localToGlobal({0, -250});
        w.tap(p.x, p.y);
        ASSERT_EQ(w.cues().size(), 1u);
        chords.insert(w.cues()[0]);
        EXPECT_GT(manor->scaleY(), 1.0f);
        // Lets the shiver end, so that the stretched height seen after the next tap comes from
        // that tap.
        w.ticks(30);
    }
    // Five taps and five names in the set: each value gave a chord of its own.
    EXPECT_EQ(chords, (std::set<std::string>{"Piano_Scary_1", "Piano_Scary_2", "Piano_Scary_3", "Piano_Scary_4",
                                             "Piano_Scary_5"}));
}

TEST(ManorLevel, TheStreetLampStartsOutAndThePumpkinsAndMiceStartOutOfStep) {
    std::set<int> frames;
    for (int seed = 1; seed <= 3; ++seed) {
        MoverWorld w;
        w.e.random().seed(static_cast<std::uint64_t>(seed));
        auto scene = w.place("Level11");
        ASSERT_TRUE(scene);
        eng::Clip* lamp = clip(*scene, "Halloween_Lampadaire_01");
        EXPECT_TRUE(lamp->onLabel("OFF"));
        EXPECT_FALSE(lamp->isPlaying());
        for (const char* n : {"Citrouille_1", "Citrouille_2", "Citrouille_3", "Citrouille_4", "Souris_1", "Souris_2", "Moon"})
            frames.insert(clip(*scene, n)->currentFrame());
    }
    // Seven clips in three scenes give 21 starting frames. Some may coincide by chance, but clips
    // that started in step would leave far fewer than 13 different ones.
    EXPECT_GT(frames.size(), 12u);
}

TEST(StreetRobotsSheep, EveryCueTheyPlayIsInTheSoundSet) {
    const auto all = SoundControl::CueNames();
    const std::set<std::string> known(all.begin(), all.end());
    // Mostly the first or last numbers of each family of sounds, where a name outside the set
    // would show.
    for (const char* cue : {"Xylophone_1", "Xylophone_8", "Wolf_Hip_1", "Wolf_Run_1", "Piano_Scary_1", "Piano_Scary_5",
                            "Metal_Hit_5", "Metal_Close_3", "Metal_Impact_3", "Mecanic_2", "Sheep_5", "Grass_Hit_4"})
        EXPECT_TRUE(known.count(cue)) << cue;
}

TEST(Sheep, OneFingersLiftLeavesWhatAnotherFingerCarries) {
    // Finger 1 carries a sheep; the mouse or another finger goes down elsewhere (on empty ground, or
    // picking up a second sheep) and lifts: the first sheep stays with finger 1 until finger 1 lifts.
    struct Case {
        const char* what;
        int other;           // the other touch point
        bool onSecondSheep;  // where it goes down
    };
    for (const Case& c : {Case{"a finger on the ground", 2, false}, Case{"a finger carrying a second sheep", 2, true},
                          Case{"the mouse on the ground", 0, false}}) {
        SCOPED_TRACE(c.what);
        MoverWorld w;
        auto held = std::dynamic_pointer_cast<Meca_Sheep>(w.place("Sheep_Small_A", "held", 300, 500));
        auto second = std::dynamic_pointer_cast<Meca_Sheep>(w.place("Sheep_Small_A", "second", 750, 500));
        ASSERT_TRUE(held && second);
        const eng::Point p = w.pointOn(*held);
        const eng::Point q = c.onSecondSheep ? w.pointOn(*second) : eng::Point{550, 150};
        // Finger 1 is sent as the primary pointer here, so in the mouse case both touches are
        // primary and only their ids tell them apart.
        w.e.input(eng::Engine::RawKind::Down, 1, p.x, p.y, true);
        w.ticks(1);
        w.e.input(eng::Engine::RawKind::Down, c.other, q.x, q.y, c.other == 0);
        w.ticks(1);
        // Picking up a second sheep must work while the first is held; a press on the ground must
        // pick up nothing.
        EXPECT_EQ(second->IsDragging, c.onSecondSheep);
        w.e.input(eng::Engine::RawKind::Move, c.other, q.x - 50, q.y + 30, c.other == 0);
        w.ticks(1);
        EXPECT_NEAR(held->x(), 300, 0.01) << "the other touch's slide leaves it where finger 1 holds it";
        EXPECT_NEAR(held->y(), 500, 0.01);
        w.e.input(eng::Engine::RawKind::Up, c.other, q.x - 50, q.y + 30, c.other == 0);
        w.ticks(1);
        EXPECT_TRUE(held->IsDragging) << "finger 1 still holds it";
        // True in all three cases: the second sheep was either let go by its own finger or never
        // picked up.
        EXPECT_FALSE(second->IsDragging);
        w.e.input(eng::Engine::RawKind::Move, 1, p.x + 60, p.y - 40, true);
        w.ticks(1);
        // 300 + 60 across and 500 - 40 down: the offset is still measured from finger 1's own
        // press, untouched by the other finger's slide.
        EXPECT_NEAR(held->x(), 360, 0.01) << "and it still follows finger 1";
        EXPECT_NEAR(held->y(), 460, 0.01);
        w.e.input(eng::Engine::RawKind::Up, 1, p.x + 60, p.y - 40, true);
        w.ticks(1);
        EXPECT_FALSE(held->IsDragging);
    }
}
