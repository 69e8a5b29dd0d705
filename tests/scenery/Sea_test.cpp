// The sea movers on the shipped art: how each one swims, sails, rises or drifts, turns and wraps, what
// a touch does to it, the bubbles, smoke, splashes and ink they leave, and every kind answering a tap
// with its own sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "scenery/Sea.h"
#include "app/Classes.h"
#include "scenery/ShippedArtWorld.h"
#include "shell/SoundControl.h"

namespace {

// The level classes come on top of the scenery classes, which the base has registered, along with
// loading the art, by the time this body runs.
struct SeaWorld : ShippedArtWorld {
    SeaWorld() { RegisterLevelClasses(e.registry()); }
    // The kind also serves as the instance name. A clip of another class fails the expectation and
    // comes back null; ASSERT cannot be used here because it needs a function that returns void.
    template <class T>
    std::shared_ptr<T> make(const std::string& kind, float x = 0, float y = 0) {
        auto c = std::dynamic_pointer_cast<T>(place(kind, kind, x, y));
        EXPECT_TRUE(c) << kind;
        return c;
    }
    // Looks only at direct children of the root and matches the exact class name, in drawing order
    // from back to front. The pointers own nothing: an effect that removes itself on a later tick
    // leaves its pointer dangling, so fetch the list again after ticking.
    std::vector<eng::DisplayObject*> effects(const char* kind) const {
        std::vector<eng::DisplayObject*> out;
        for (std::size_t i = 0; i < root->numChildren(); ++i)
            if (root->childAt(i)->className() == kind) out.push_back(root->childAt(i));
        return out;
    }
};

// How far the object goes up on each of `n` ticks.
std::vector<float> rises(ShippedArtWorld& w, eng::DisplayObject& o, int n) {
    // y grows downwards, so the old y minus the new one is positive for a rise.
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        const float before = o.y();
        w.ticks(1);
        out.push_back(before - o.y());
    }
    return out;
}

}  // namespace

TEST(SeaCruisers, TurnAtTheEdgesFacingTheOtherWayAndMostTakeANewDepth) {
    struct Case {
        const char* kind;
        bool newDepth;     // the shark keeps its depth
        bool keepsSize;    // a fish keeps its own size when mirrored; the others face right at -1
    };
    const Case cases[] = {
        {"Mer_Baleine", true, false},
        {"Mer_Poisson_Rouge_Group", true, true},
        {"Mer_Turtle", true, true},
        {"Mer_Requin", false, false},
        {"Mer_Submarine", true, false},
    };
    SeaWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto m = w.make<SeaCruiser>(c.kind);
        const float size = std::fabs(m->scaleX());
        // Just inside the left bound and still heading left, so a single tick is enough to make it
        // turn.
        m->setPosition(-279, 1000);
        w.ticks(1);
        ASSERT_EQ(m->theDirection, "Right");
        // The sign carries the facing and the amount carries the size: a fish drawn at 0.8 must
        // turn to -0.8, while the others go to exactly -1.
        EXPECT_FLOAT_EQ(m->scaleX(), c.keepsSize ? -size : -1.0f);
        if (c.newDepth) {
            EXPECT_GE(m->y(), 800);
            EXPECT_LT(m->y(), 3800);
            // The new depth must also become the rest depth, or the next tick would pull the mover
            // back to the old one.
            EXPECT_FLOAT_EQ(m->y(), m->CurrentY);
        } else {
            EXPECT_FLOAT_EQ(m->y(), 1000);
        }
        // Taken after the turn, so the next tick is measured against the new depth and the new
        // heading.
        const float depth = m->y(), x = m->x();
        w.ticks(1);
        EXPECT_GT(m->x(), x) << "swims right now";
        EXPECT_FLOAT_EQ(m->y(), depth) << "and keeps that depth";
        // At the right bound it comes back, facing left again.
        m->setX(1299.5f);
        // The same mover is used for both edges, so this also shows that a turn can be undone and
        // the first size comes back.
        w.ticks(1);
        EXPECT_EQ(m->theDirection, "Left");
        EXPECT_FLOAT_EQ(m->scaleX(), c.keepsSize ? size : 1.0f);
        // The world is shared by all cases, so each mover leaves the stage before the next one is
        // placed.
        m->removeFromParent();
    }
}

TEST(SeaCruisers, AStoppedFishBeyondTheEdgeDoesNotFlipOnEveryTick) {
    SeaWorld w;
    auto fish = w.make<Meca_Mer_Poisson>("Mer_Poisson_Vert_Group");
    fish->setPosition(-279, 1000);
    w.ticks(1);
    ASSERT_EQ(fish->theDirection, "Right");
    // With no speed the fish cannot swim back inside, so its position alone would ask for a turn
    // on every tick; the heading has to count as well.
    fish->Touched();  // speed 0 while still beyond the bound
    // `CurrentY` is compared rather than y, because the touch makes y bob while the rest depth
    // stays put.
    const float scale = fish->scaleX(), depth = fish->CurrentY;
    // An odd number of ticks matters: a flip on each of five ticks leaves the sign reversed,
    // whereas an even number would cancel out.
    w.ticks(5);
    EXPECT_FLOAT_EQ(fish->scaleX(), scale);
    EXPECT_FLOAT_EQ(fish->CurrentY, depth);
}

TEST(SeaCruisers, ATouchedFishStopsDeadAndRegainsItsOwnTopSpeed) {
    struct Case {
        double r;         // the draw of its top speed
        double maxSpeed;
        int ticks;        // to be back at full speed
    };
    // At 0.1 a tick, fifty additions in doubles end a hair below 5, so the 51st tick brings the
    // fish to full speed; eighty likewise fall just short of 8, which gives 81.
    for (const Case& c : {Case{0.1, 5, 51}, Case{0.9, 8, 81}}) {
        SeaWorld w;
        // Queued draws are used up in order, so these two must stay in the order in which the fish
        // draws them, top speed before size.
        w.e.random().queue(c.r);
        w.e.random().queue(0.5);  // its size: 0.5 / 3 + 0.66
        auto fish = w.make<Meca_Mer_Poisson>("Mer_Poisson_Jaune_Group_Anim");
        EXPECT_DOUBLE_EQ(fish->MaxSpeed, c.maxSpeed);
        EXPECT_DOUBLE_EQ(fish->Speed, c.maxSpeed);
        EXPECT_NEAR(fish->scaleX(), 0.5 / 3 + 0.66, 1e-6);
        EXPECT_NEAR(fish->scaleY(), 0.5 / 3 + 0.66, 1e-6);
        fish->setPosition(500, 1000);
        // `setPosition` does not give the fish a new rest depth; without this line it would bob
        // around the depth it had before.
        fish->CurrentY = 1000;
        fish->Touched();
        EXPECT_DOUBLE_EQ(fish->Speed, 0);
        EXPECT_FLOAT_EQ(fish->y(), 1015) << "bobs from 15 below its rest depth";
        EXPECT_FLOAT_EQ(fish->rotation(), -3);
        EXPECT_TRUE(fish->onLabel("Touch"));
        int ticks = 0;
        // The limit turns a fish that never regains its speed into a failed count instead of an
        // endless loop.
        while (fish->Speed < fish->MaxSpeed && ticks < 200) {
            w.ticks(1);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_NEAR(fish->y(), 1000, 0.5);
        EXPECT_NEAR(fish->rotation(), 0, 0.1);
    }
}

TEST(SeaCruisers, ATouchDuringTheReactionBobsAgainWithoutRestartingItAndTiltsTheOtherWay) {
    SeaWorld w;
    auto fish = w.make<Meca_Mer_Poisson>("Mer_Poisson_Jaune_Group_Anim");
    fish->Touched();
    w.ticks(4);
    const int frame = fish->currentFrame();
    ASSERT_TRUE(fish->onLabel("Touch"));
    fish->Touched();
    // No tick lies between the two touches, so any change of frame could only come from the
    // reaction starting over.
    EXPECT_EQ(fish->currentFrame(), frame);
    EXPECT_DOUBLE_EQ(fish->Speed, 0);
    // Touches alternate the tilt: the first gives -3, this one 3.
    EXPECT_FLOAT_EQ(fish->rotation(), 3);
}

TEST(SeaCruisers, TheSunfishHoldsStillThroughItsReactionThenSpeedsUpAgain) {
    SeaWorld w;
    auto sunfish = w.make<Meca_Mer_Poisson>("Mer_Poisson_Lune");
    sunfish->setPosition(500, 1000);
    // Cues heard while the fish was being placed must not count towards the touch.
    w.audio.played.clear();
    sunfish->Touched();
    EXPECT_EQ(sunfish->currentFrame(), 22);
    EXPECT_FALSE(sunfish->CanMove);
    EXPECT_EQ(w.cues(), std::vector<std::string>{"Boum_4"});
    // The touch has already put it on 22, so 106 ticks bring it to 128, the last frame on which it
    // must hold still.
    w.ticks(129 - 22 - 1);
    EXPECT_FLOAT_EQ(sunfish->x(), 500) << "still until frame 129";
    w.ticks(1);
    EXPECT_EQ(sunfish->currentFrame(), 129);
    EXPECT_TRUE(sunfish->CanMove);
    // Frame 129 frees it and moves it within the same tick: the speed goes from 0 to 0.1 and x
    // from 500 to 499.9.
    EXPECT_NEAR(sunfish->x(), 499.9f, 1e-3) << "then 0.1 a tick more";
}

TEST(SeaBoats, SailOneWayComeRoundOnTheSameTickAndRegainSpeedAfterATouch) {
    struct Case {
        const char* kind;
        float from, expected;
        int regain;  // ticks from a touch back to full speed
        double speed;
    };
    // The boats sail opposite ways, the first out at the left and the second out at the right.
    // Both counts come to 0.01 regained a tick: 2 / 200 and 1 / 100.
    const Case cases[] = {{"Mer_Barque", -249, 1250, 200, 2}, {"Mer_Paquebot", 1499.5f, -500, 100, 1}};
    SeaWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto boat = w.make<SeaMover>(c.kind);
        boat->setPosition(c.from, 350);
        boat->CurrentY = 350;
        w.ticks(1);
        // The exact value shows that the boat lands on its starting side without also sailing a
        // step on that tick.
        EXPECT_FLOAT_EQ(boat->x(), c.expected);
        boat->setX(500);
        boat->removeFromParent();
        // A new boat starts at full speed and untouched, so the count of ticks begins with the
        // touch below.
        auto fresh = w.make<SeaMover>(c.kind, 500, 350);
        fresh->CurrentY = 350;
        // `Touched` is called through the concrete class; the cast that does not fit gives null
        // and is skipped.
        if (auto* b = dynamic_cast<Meca_Mer_Barque*>(fresh.get())) b->Touched();
        if (auto* l = dynamic_cast<Meca_Mer_Paquebot*>(fresh.get())) l->Touched();
        // A boat bobs from 10 below its rest depth, where a fish starts from 15.
        EXPECT_FLOAT_EQ(fresh->y(), 360);
        int ticks = 0;
        while (fresh->Speed < c.speed && ticks < 400) {
            w.ticks(1);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.regain);
        fresh->removeFromParent();
    }
}

TEST(SeaRisers, DashOnATouchThenRiseAtTheirLeastSpeedAndComeBackFromTheDeep) {
    struct Case {
        const char* kind;
        int dashTicks;
        float dash, first, least;
        const char* effect;
        std::size_t effects;  // spawned while the reaction's effects flow
    };
    const Case cases[] = {{"Mer_Meduse", 11, 228.7f, 70, 2, "Mer_FX_Bubble", 9},
                          {"Mer_Poulpe", 18, 268.0f, 42.5f, 3, "Mer_Poulpe_FX_Encre", 16}};
    for (const Case& c : cases) {
        // A world for each riser keeps the effects of one out of the counts of the other.
        SCOPED_TRACE(c.kind);
        SeaWorld w;
        auto m = w.make<SeaRiser>(c.kind, 500, 3000);
        // Before any touch it already rises at its least speed, the value it must come back to
        // after the dash.
        EXPECT_FLOAT_EQ(rises(w, *m, 1)[0], c.least);
        if (auto* j = dynamic_cast<Meca_Mer_Meduse*>(m.get())) j->Touched();
        if (auto* o = dynamic_cast<Meca_Mer_Poulpe*>(m.get())) o->Touched();
        EXPECT_TRUE(m->onLabel("Touch"));
        // One step more than the dash lasts: the sum below leaves that last step out, and it must
        // equal the least speed again.
        const std::vector<float> steps = rises(w, *m, c.dashTicks + 1);
        EXPECT_NEAR(steps.front(), c.first, 1e-3);
        float total = 0;
        for (int i = 0; i < c.dashTicks; ++i) total += steps[static_cast<std::size_t>(i)];
        EXPECT_NEAR(total, c.dash, 0.5);
        EXPECT_FLOAT_EQ(steps.back(), c.least) << "back to its least speed";
        const auto fx = w.effects(c.effect);
        EXPECT_EQ(fx.size(), c.effects);
        // The riser goes straight up from x 500, so each effect lies within 40 of it to either
        // side; the extra 0.01 allows for float rounding.
        for (eng::DisplayObject* f : fx) EXPECT_LT(std::fabs(f->x() - 500), 40.01f);
        w.ticks(61);
        EXPECT_TRUE(w.effects(c.effect).empty()) << "every one removes itself";
        // Above the top of the water it comes back from the deep somewhere across the scene.
        m->setY(400 + c.least - 0.5f);
        // The jellyfish starts at 401.5 and rises 2, the octopus at 402.5 and rises 3: both end at
        // 399.5, just past the top at 400, so this one tick must send them down.
        w.ticks(1);
        EXPECT_FLOAT_EQ(m->y(), 4200);
        EXPECT_GE(m->x(), 60);
        EXPECT_LT(m->x(), 960);
    }
}

TEST(SeaSpawners, BubblesTrailTheSubmarineBehindItsPropellerWhicheverWayItHeads) {
    SeaWorld w;
    auto sub = w.make<Meca_Mer_Submarine>("Mer_Submarine");
    sub->setPosition(500, 1000);
    // The first tick uses a single draw, because 0.3 gives no bubble; on the second, 0.2 gives one
    // and the three halves place it. A draw added or dropped in the mover would shift all that
    // follow.
    for (double v : {0.3, 0.2, 0.5, 0.5, 0.5}) w.e.random().queue(v);  // no bubble, then one in the middle of its ranges
    w.ticks(2);
    auto bubbles = w.effects("Mer_FX_Bubble");
    ASSERT_EQ(bubbles.size(), 1u);
    // The bubble is placed before the submarine moves: the first tick took it from 500 to 496, and
    // the second spawns at 496 before going on to 492.
    EXPECT_FLOAT_EQ(bubbles[0]->x(), 496 + 200) << "behind it, from where it stood that tick";
    EXPECT_FLOAT_EQ(bubbles[0]->y(), 1005);
    EXPECT_FLOAT_EQ(bubbles[0]->rotation(), 0);
    // Only the heading changes, and the bubble must change sides with it: 200 to the left of 492
    // instead of 200 to the right.
    sub->theDirection = "Right";
    for (double v : {0.2, 0.5, 0.5, 0.5}) w.e.random().queue(v);
    w.ticks(1);
    bubbles = w.effects("Mer_FX_Bubble");
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_FLOAT_EQ(bubbles[1]->x(), 492 - 200);
}

TEST(SeaSpawners, TheLinersSmokeIsDrawnBeneathItAndBeneathWhatLiesDirectlyBeneathIt) {
    SeaWorld w;
    auto under = w.place("Mer_Bouteille", "Under");
    auto liner = w.make<Meca_Mer_Paquebot>("Mer_Paquebot", 400, 350);
    w.e.random().queue(0.041);  // ceil(25 r) = 2: no smoke
    w.ticks(1);
    EXPECT_TRUE(w.effects("Mer_FX_Fumee").empty());
    // Here 25 x 0.04 is exactly 1, the only outcome that smokes; the draw of 0.041 gave 1.025,
    // which rounds up to 2.
    w.e.random().queue(0.04);
    w.e.random().queue(0.5);
    w.ticks(1);
    const auto smoke = w.effects("Mer_FX_Fumee");
    ASSERT_EQ(smoke.size(), 1u);
    // The liner sailed from 400 to 401 on the smokeless tick, and the puff is placed from there
    // before it moves again.
    EXPECT_FLOAT_EQ(smoke[0]->x(), 401 - 80);
    EXPECT_FLOAT_EQ(smoke[0]->y(), 350 - 400);
    // `under` was placed just before the liner, so it lies directly beneath it; the puff has to go
    // below both.
    EXPECT_LT(w.root->childIndex(smoke[0]), w.root->childIndex(under.get()));
    EXPECT_LT(w.root->childIndex(under.get()), w.root->childIndex(liner.get()));
    w.ticks(206);
    // The liner may have puffed again meanwhile, so the list need not be empty. The old pointer is
    // only compared, never followed, since its puff may no longer exist.
    EXPECT_TRUE(w.effects("Mer_FX_Fumee").empty() || w.effects("Mer_FX_Fumee")[0] != smoke[0]);
}

TEST(SeaSpawners, TheSharkSplashesWhereTheFingerTouchesAndAgainWhenItDives) {
    SeaWorld w;
    auto shark = w.make<Meca_Mer_Shark>("Mer_Requin", 500, 400);
    // The top speed goes to 0 as well, or the shark would speed up again and the dive's splash
    // would not be at 500.
    shark->Speed = shark->MaxSpeed = 0;
    w.tapAt(*shark, {-60, 0});
    const auto splash = w.effects("Mer_FX_Plouf");
    ASSERT_EQ(splash.size(), 1u);
    EXPECT_FLOAT_EQ(splash[0]->x(), 440);
    EXPECT_FLOAT_EQ(splash[0]->y(), 400);
    w.ticks(26);
    // Both splashes are of the same kind, so the count alone cannot tell them apart; the x of 500
    // instead of 440 shows that this is the second.
    EXPECT_EQ(w.effects("Mer_FX_Plouf").size(), 1u) << "the first splash is gone, the dive's is there";
    EXPECT_FLOAT_EQ(w.effects("Mer_FX_Plouf")[0]->x(), 500);
}

TEST(SeaFloor, CoralsShowALookAtRandomAndStepToTheNextOnATouch) {
    SeaWorld w;
    // The draw picks among four looks: 0.6 x 4 is 2.4, which falls in the third, and 0.0 further
    // down falls in the first.
    w.e.random().queue(0.6);
    auto coral = w.make<Meca_Mer_Corail>("Mer_Corail");
    EXPECT_EQ(coral->currentFrame(), 3);
    for (int expected : {4, 4}) {  // the last look stays
        // `stems` lists everything played so far, so the list is emptied to judge each touch by
        // itself.
        w.audio.played.clear();
        coral->Touched();
        EXPECT_EQ(coral->currentFrame(), expected);
        EXPECT_FALSE(coral->isPlaying());
        EXPECT_EQ(w.stems(), std::vector<std::string>{"Bongos_"});
        EXPECT_FLOAT_EQ(coral->scaleX(), 0.9f);
    }
    EXPECT_FLOAT_EQ(coral->rotation(), 3) << "the second touch tilts the other way";
    w.e.random().queue(0.0);
    EXPECT_EQ(w.make<Meca_Mer_Corail>("Mer_Corail")->currentFrame(), 1);
}

TEST(SeaFloor, BuoysStartShiftedAndOutOfStepAndBobOnATouch) {
    SeaWorld w;
    // The first draw moves the buoy along x, 0.75 to 75, and the second sets where its inner clip
    // starts; swapping them would break both checks.
    w.e.random().queue(0.75);
    w.e.random().queue(0.5);
    auto buoy = w.make<Meca_Mer_Bouee>("Mer_Bouteille");
    EXPECT_FLOAT_EQ(buoy->x(), 75);
    EXPECT_EQ(buoy->childByName("Anim")->asClip()->currentFrame(), 26);
    buoy->Touched();
    EXPECT_FLOAT_EQ(buoy->y(), 10);
    EXPECT_FLOAT_EQ(buoy->rotation(), -3);
    w.ticks(70);
    EXPECT_NEAR(buoy->y(), 0, 0.05);
    EXPECT_FLOAT_EQ(buoy->x(), 75) << "a buoy does not move on its own";
}

TEST(SeaSwimmers, DriftAndBounceInTheirBoxUntilTouchedThenStayForGood) {
    SeaWorld w;
    // The speeds follow (r - 0.5) x 4, so 0.9 gives 1.6 and 0.1 gives -1.6; the turn is a share of
    // the full circle, 0.25 x 360.
    for (double v : {0.9, 0.1, 0.25}) w.e.random().queue(v);  // speeds 1.6 and -1.6, turned 90
    auto pig = w.make<Meca_Mer_Nageur>("Mer_Cochon_B");
    EXPECT_FLOAT_EQ(pig->rotation(), 90);
    // One step from here leads to 1200.6 and 499.4, past two sides at once, so both speeds must
    // change sign on the same tick.
    pig->setPosition(1199, 501);
    w.ticks(1);
    EXPECT_NEAR(pig->SpeedX, -1.6, 1e-9) << "bounced off the right side";
    EXPECT_NEAR(pig->SpeedY, 1.6, 1e-9) << "and off the top";
    w.ticks(1);
    // The reversed step leads back to the starting point, which shows that the bounce neither
    // clamps the position nor swallows a step.
    EXPECT_NEAR(pig->x(), 1199, 1e-3);
    EXPECT_NEAR(pig->y(), 501, 1e-3);
    pig->Touched();
    EXPECT_TRUE(pig->onLabel("Touch"));
    EXPECT_FLOAT_EQ(pig->scaleX(), 0.8f);
    // The tilt is added to the swimmer's own turn, 90 - 3, and settles back to 90 rather than to
    // 0.
    EXPECT_FLOAT_EQ(pig->rotation(), 87);
    w.ticks(90);
    EXPECT_NEAR(pig->x(), 1199, 1e-3) << "found: it never swims again";
    EXPECT_FALSE(pig->Swimming());
    EXPECT_NEAR(pig->rotation(), 90, 0.1);
    const int touchFrame = pig->frameOfLabel("Touch");
    // Unlike a fish in the middle of its reaction, the swimmer goes back to its label on a
    // repeated touch.
    pig->Touched();
    EXPECT_EQ(pig->currentFrame(), touchFrame) << "every touch replays its found stretch";
}

TEST(SeaCarriers, AFriendAboardIsFoundWhileTheLinerSailsAndTheLinerAnswersToo) {
    SeaWorld w;
    auto liner = w.make<Meca_Mer_Paquebot>("Mer_Paquebot", 300, 400);
    liner->CurrentY = 400;
    // Sailing first carries the friend away from where it was placed, so the tap must find it by
    // its place inside the moving liner.
    w.ticks(60);
    eng::DisplayObject* pig = liner->childByName("Cochon_1");
    ASSERT_TRUE(pig);
    const float before = liner->x();
    w.tapOn(*pig);
    EXPECT_GT(liner->x(), before) << "it was sailing";
    EXPECT_TRUE(pig->asClip()->onLabel("Touch"));
    // Not exactly 0, because ticks that run during the tap may already have given back a few
    // hundredths.
    EXPECT_LT(liner->Speed, 0.05) << "the liner stops and bobs";
    const auto heard = w.stems();
    // The friend and the liner each add a cue; comparing the first two as a set leaves open which
    // of them sounds first.
    EXPECT_EQ(std::set<std::string>(heard.begin(), heard.begin() + 2), (std::set<std::string>{"Water_Splash_", "Metal_Impact_"}));
}

TEST(SeaKinds, EveryKindAnswersATapWithTheSoundsOfItsRow) {
    // Written apart from the rows: the sounds a tap sets off, without their variant numbers.
    struct Kind {
        const char* name;
        std::set<std::string> stems;
        // The default lets most lines below leave the point out; those kinds are tapped wherever a
        // hit on them is found.
        std::optional<eng::Point> at = {};  // where to touch it, when a part of it answers for itself
    };
    const Kind kinds[] = {
        {"Mer_Barque", {"Water_Splash_", "Wood_Hit_"}},
        {"Mer_Paquebot", {"Water_Splash_", "Metal_Impact_"}},
        {"Mer_Bouteille", {"Water_Splash_", "Doing_"}},
        {"Mer_Ile", {"Water_Splash_", "Sand_"}, eng::Point{130, -10}},  // the sand, not the palm
        {"Mer_Submarine", {"Metal_Hit_"}},
        {"Mer_Requin", {"Water_Splash_", "Laugh_"}},
        {"Mer_Poisson_Jaune_Group_Anim", {"Woosh_"}},
        {"Mer_Poisson_Rouge_Group", {"Woosh_"}},
        {"Mer_Poisson_Vert_Group", {"Woosh_"}},
        {"Mer_Poisson_Lune", {"Boum_"}},
        {"Mer_Turtle", {"Wood_Barrel_Hit_"}},
        {"Mer_Meduse", {"Spider_"}},
        {"Mer_Poulpe", {"Fart_"}},
        {"Mer_Baleine", {"Yawn_"}},
        {"Mer_Corail", {"Bongos_"}},
    };
    // A set, so a name that stood in two rows would count once.
    std::set<std::string> rowNames;
    for (const scenery::SceneryKind& k : SeaMoverKinds()) rowNames.insert(k.names.begin(), k.names.end());
    EXPECT_EQ(rowNames.size(), 13u);
    for (const Kind& k : kinds) {
        const char* kind = k.name;
        SCOPED_TRACE(kind);
        SeaWorld w;
        auto c = w.place(kind, kind, 500, 1000);
        ASSERT_TRUE(c);
        auto* m = dynamic_cast<SeaMover*>(c.get());
        ASSERT_TRUE(m) << "built on its sea mechanic";
        EXPECT_TRUE(c->isA(c->symbol()->baseClass));
        // Checked both ways: a kind with a row must be scripted, and one without a row must not
        // be.
        EXPECT_EQ(rowNames.count(kind) > 0, dynamic_cast<scenery::Scripted*>(c.get()) != nullptr) << "plays its row";
        // Held where it was placed, so that the tap lands on it.
        m->Speed = m->MaxSpeed = 0;
        // A riser never goes slower than its least speed, so it would drift away from the tap
        // unless that is 0 too.
        if (auto* r = dynamic_cast<SeaRiser*>(m)) r->MinSpeed = 0;
        c->setPosition(500, 400);
        // This tick comes before the cues are cleared, so what the placement itself sets off is
        // not taken for an answer to the tap.
        w.ticks(1);
        w.audio.played.clear();
        if (k.at) w.tapAt(*c, *k.at);
        else w.tapOn(*c);
        // Some cues sit on later frames of the reaction, so it needs time to reach them before the
        // sounds are compared.
        w.ticks(40);
        const auto heard = w.stems();
        // Compared as sets: an unexpected or absent sound fails, but one that plays twice does
        // not.
        EXPECT_EQ(std::set<std::string>(heard.begin(), heard.end()), k.stems);
    }
}

TEST(SeaKinds, EveryCueTheyPlayIsInTheSoundSet) {
    const auto all = SoundControl::CueNames();
    const std::set<std::string> known(all.begin(), all.end());
    // `std::function` gives the lambda a name it can call itself by; it captures that name by
    // reference, so it must not outlive this test.
    std::function<void(const std::vector<scenery::FrameAction>&)> check = [&](const std::vector<scenery::FrameAction>& list) {
        for (const scenery::FrameAction& a : list) {
            if (a.op == scenery::Op::Cue || a.op == scenery::Op::CueOneOf) {
                for (const std::string& cue : a.text) EXPECT_TRUE(known.count(cue)) << cue;
            }
            // Conditional actions hold lists of their own, nested to any depth; without these two
            // calls, cues that play only on one branch would go unchecked.
            check(a.then);
            check(a.otherwise);
        }
    };
    for (const scenery::SceneryKind& k : SeaMoverKinds())
        for (const scenery::FrameEntry& f : k.frames) check(f.actions);
    // These names are written out apart from the rows; for "Bongos_" only the numbers 1 and 6 are
    // tried, not those between.
    for (const char* cue : {"Yawn_1", "Yawn_2", "Bongos_1", "Bongos_6"}) EXPECT_TRUE(known.count(cue)) << cue;
}
