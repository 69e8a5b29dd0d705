// Birds, clouds, aircraft, balloons, the objects drifting in space and the asteroids, on the shipped
// art: their flights and wraps, carrying by any touch point, and every kind's sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/Classes.h"
#include "level/SkyLevel.h"
#include "level/ZibouLevels.h"
#include "mechanics/SkySpace.h"
#include "scenery/ShippedArtWorld.h"

namespace {

// The tests share this fixture: it registers the level classes, so that place() can build the sky
// and space kinds by name, then they pin whatever would move by chance, run ticks and read the
// sounds back. cues() gives full sound names such as Pouet_2, while stems() drops the number and
// gives Pouet_. Most checks compare stems, so they hold whichever variant is played.
struct SkyWorld : ShippedArtWorld {
    SkyWorld() { RegisterLevelClasses(e.registry()); }
    template <class T>
    std::shared_ptr<T> make(const std::string& kind, const std::string& name, float x, float y) {
        // A kind whose class is not T records a failure and gives back null, and the position is
        // then left alone.
        auto c = std::dynamic_pointer_cast<T>(place(kind, name));
        EXPECT_TRUE(c) << kind;
        if (c) c->setPosition(x, y);  // after its first frame, which may place it at random
        return c;
    }
    // A finger (or the mouse, for id 0) goes down at a point, slides by (dx, dy) and lifts.
    void carry(float x, float y, float dx, float dy, int id = 0) {
        // Only id 0 is sent as the primary pointer; the other ids behave as extra fingers.
        const bool primary = id == 0;
        e.input(eng::Engine::RawKind::Down, id, x, y, primary);
        // Each event gets its own tick, so a carry lasts three ticks, and an object that moves by
        // itself still makes its step in the tick of the press.
        e.tick();
        e.input(eng::Engine::RawKind::Move, id, x + dx, y + dy, primary);
        e.tick();
        e.input(eng::Engine::RawKind::Up, id, x + dx, y + dy, primary);
        e.tick();
    }
    // A point of the object that a touch reaches.
    eng::Point grip(const eng::DisplayObject& o) {
        // The middle of the bounds can be empty, or covered by something else, so the search
        // starts there and works outwards. The fractions run 0.5, 0.4 down to 0.1, each tried with
        // its mirror image: 0.3 also probes 0.7.
        const eng::Rect b = o.stageBounds();
        for (float fy = 0.5f; fy > 0.05f; fy -= 0.1f)
            for (float fx = 0.5f; fx > 0.05f; fx -= 0.1f)
                for (float sx : {fx, 1 - fx})
                    for (float sy : {fy, 1 - fy}) {
                        const float px = b.x + b.w * sx, py = b.y + b.h * sy;
                        // The hit test gives the deepest part under the point, so the climb
                        // through the parents lets a wing or a basket count as the object itself.
                        for (const eng::DisplayObject* h = e.hitTest(px, py); h; h = h->parent())
                            if (h == &o) return {px, py};
                    }
        // The failure does not stop the test, which goes on with the point (0, 0).
        ADD_FAILURE() << "nothing of " << o.name() << " answers a touch";
        return {};
    }
};

}  // namespace

TEST(SkyBirds, ATouchTurnsABirdBackMirroredAndNamedBirdsShedFeathers) {
    SkyWorld w;
    for (const char* name : {"Bird_1", "Stray"}) {
        SCOPED_TRACE(name);
        auto bird = w.make<Meca_Sky_Bird>("Sky_Bird_A", name, 500, 300);
        // MoveX is a speed towards the left: with 12, a bird at 500 stands at 488 after one tick.
        const int speed = bird->MoveX;
        EXPECT_GE(speed, 10);
        EXPECT_LE(speed, 14);
        w.ticks(1);
        EXPECT_FLOAT_EQ(bird->x(), 500.0f - static_cast<float>(speed)) << "flies left";
        // Sounds from before the tap are dropped, so that the counts and indexes below belong to
        // the tap alone.
        w.audio.played.clear();
        const float sx = bird->scaleX();
        w.tapOn(*bird);
        EXPECT_FLOAT_EQ(bird->scaleX(), -sx);
        // Taken after the tap, so that any step made during the tap does not count in the
        // comparison.
        const float before = bird->x();
        w.ticks(1);
        EXPECT_FLOAT_EQ(bird->x(), before + static_cast<float>(speed)) << "the same speed the other way";
        ASSERT_EQ(w.stems().size(), 2u);
        EXPECT_EQ(w.stems()[0], "Pouet_");
        EXPECT_EQ(w.stems()[1], "Feather_");
        // The feathers depend on the name of the bird and not on its kind: both birds are
        // Sky_Bird_A and both play the feather sound, but only Bird_1 sheds three.
        EXPECT_EQ(w.countOf(*w.root, "Sky_Bird_A_FX"), std::string(name) == "Bird_1" ? 3 : 0);
        bird->MoveX = 0;  // held still, so that the second tap lands where it is aimed
        w.tapOn(*bird);
        EXPECT_FLOAT_EQ(bird->scaleX(), sx) << "a second touch restores it";
        w.ticks(20);
        EXPECT_EQ(w.countOf(*w.root, "Sky_Bird_A_FX"), 0) << "the feathers go by themselves";
        // The next bird starts from the same spot, so this one must not stay there to catch its
        // tap.
        bird->removeFromParent();
    }
}

TEST(SkyBirds, BirdsAndPlanesWrapWithANewHeight) {
    SkyWorld w;
    auto bird = w.make<Meca_Sky_Bird>("Sky_Bird_B", "Bird_2", -270, 300);
    bird->MoveX = 10;
    // The step takes the bird from -270 to -280, past the left limit, and it reappears at exactly
    // 1300 with a new height from 100 up to, but not including, 600.
    w.ticks(1);
    EXPECT_FLOAT_EQ(bird->x(), 1300);
    EXPECT_GE(bird->y(), 100);
    EXPECT_LT(bird->y(), 600);
}

TEST(SkyClouds, ACloudPuffsAwayOnceAndComesBackAtTheLeftEdge) {
    SkyWorld w;
    auto cloud = w.make<Meca_Sky_Cloud>("Sky_Cloud_A", "cloud", 500, 300);
    cloud->MoveX = 1;  // drifting right, so the reborn cloud stays at the left edge
    // Added after the cloud, the bird is drawn above it. Without it the cloud would already be the
    // last child, and the check for coming back in front would prove nothing.
    w.place("Sky_Bird_A", "in front");
    // The cloud needs a few ticks to reach its OFF label, where a tap is expected to start the
    // puff.
    w.ticks(4);
    ASSERT_TRUE(cloud->onLabel("OFF"));
    w.tapOn(*cloud);
    EXPECT_TRUE(cloud->onLabel("Touch"));
    w.tapOn(*cloud);  // while it puffs: nothing more
    EXPECT_EQ(w.stems(), std::vector<std::string>{"Pshit_"});
    w.ticks(15);
    EXPECT_EQ(cloud->currentFrame(), cloud->frameOfLabel("OFF")) << "rests on OFF again";
    EXPECT_FALSE(cloud->isPlaying());
    // The tolerance leaves room for the drift between the rebirth and the end of the 15 ticks.
    EXPECT_NEAR(cloud->x(), -270, 40) << "reborn at the left edge, drifting on";
    // Children are drawn in index order, so the last index is the front.
    EXPECT_EQ(w.root->childIndex(cloud.get()), static_cast<int>(w.root->numChildren()) - 1) << "in front";
}

// The clouds turn to any angle as they drift, so each is drawn about as tall as it is wide and turns
// about its middle: a long, flat drawing would stand on end like a sausage half of the time.
TEST(SkyClouds, EveryTurningCloudIsDrawnRoundAboutItsPivot) {
    SkyWorld w;
    int clouds = 0;
    // The clouds are found by their base class in the art itself, so a newly added cloud symbol is
    // checked without being listed here.
    for (const auto& [name, sym] : w.e.art().symbols()) {
        if (sym->baseClass != "Meca_Sky_Cloud") continue;
        ++clouds;
        int drawings = 0;
        for (const eng::Layer& l : sym->layers) {
            if (l.kind != eng::LayerKind::Svg) continue;
            const eng::SvgInfo* svg = w.e.art().svg(l.svg);
            ASSERT_TRUE(svg) << name << ": " << l.svg;
            const eng::Rect b = svg->viewBox;
            ++drawings;
            // The longer side over the shorter one, so the limit works for wide and tall drawings
            // alike: 120 by 100 gives 1.2 and passes, 200 by 100 gives 2 and fails.
            EXPECT_LE(std::max(b.w, b.h) / std::min(b.w, b.h), 1.3f) << name << ": " << b.w << " x " << b.h;
            // The pivot is the drawing's own origin, so a centred box has its middle at 0. A box
            // 100 wide that starts at -45 is off by 5 and passes; one that starts at -35 is off by
            // 15, more than a tenth of its width.
            EXPECT_LE(std::fabs(b.x + b.w / 2), b.w * 0.1f) << name << ": turns off its middle across";
            EXPECT_LE(std::fabs(b.y + b.h / 2), b.h * 0.1f) << name << ": turns off its middle up and down";
        }
        // A cloud without a vector layer would otherwise pass with nothing measured.
        EXPECT_GT(drawings, 0) << name;
    }
    EXPECT_GE(clouds, 4) << "the sky's three clouds and the sea's at least";
}

TEST(SkyCarrying, AnyTouchPointCarriesAnAeroplaneWhichRestartsFromRest) {
    SkyWorld w;
    // 0 is the mouse and 3 an extra finger; both must carry the plane in the same way.
    for (int id : {0, 3}) {
        SCOPED_TRACE(id);
        auto plane = w.make<Meca_Sky_Plane>("Sky_Plane_A", "Plane_1", 400, 300);
        w.ticks(1);
        const eng::Point g = w.grip(*plane);
        const float x0 = plane->x(), y0 = plane->y();
        w.audio.played.clear();
        // Read before the pick-up, because being carried brings the speed back to zero.
        const float speed = static_cast<float>(plane->Speed);
        w.carry(g.x, g.y, 120, 80, id);
        const float droppedX = plane->x();
        w.ticks(2);  // its frames play on from the drop
        // It flew one tick before the finger came down, then followed the finger exactly.
        EXPECT_NEAR(droppedX, x0 + speed + 120, 0.5f);
        EXPECT_NEAR(plane->y(), y0 + 80, 0.5f);
        EXPECT_FALSE(plane->IsDragging);
        ASSERT_GE(w.stems().size(), 2u);
        EXPECT_EQ(w.stems()[0], "Pok_") << "picked up";
        EXPECT_EQ(w.stems()[1], "Metal_Impact_") << "let go: its frame 2";
        // Two ticks after the drop make 0.15 + 0.15 = 0.3, so the tick of the lift itself added
        // nothing.
        EXPECT_NEAR(plane->Speed, 0.3, 1e-9) << "from rest, speeding up by 0.15 a tick";
        plane->removeFromParent();
    }
}

TEST(SkyCarrying, ACarriedObjectLetGoOffTheStageComesBackOnIt) {
    SkyWorld w;
    auto planet = w.make<Meca_Space_Object>("Space_Planet_A", "Planet_1", 900, 600);
    // With no speed of its own, the planet moves only by the carry.
    planet->SetSpeed(0, 0, 0);
    w.ticks(5);
    const eng::Point g = w.grip(*planet);
    w.audio.played.clear();
    // From about (900, 600) the slide would leave the planet near (1500, 1100), beyond the right
    // and bottom edges, so the drop has to bring it back.
    w.carry(g.x, g.y, 600, 500);
    EXPECT_LE(planet->x(), w.e.stageWidth());
    EXPECT_LE(planet->y(), w.e.stageHeight());
    w.ticks(20);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"Pouet_2", "Doing_6"}));
}

TEST(SkyCarrying, ABalloonStopsSwayingWhileCarriedAndSwaysOnWhenLetGo) {
    SkyWorld w;
    auto balloon = w.make<Meca_Sky_Montgolfiere>("Sky_Montgolfiere_A", "Montgolfiere_1", 500, 400);
    w.ticks(1);
    const eng::Point g = w.grip(*balloon);
    // The press and the lift are sent separately here, because the checks look at the balloon in
    // the middle of the hold.
    w.e.input(eng::Engine::RawKind::Down, 0, g.x, g.y, true);
    w.ticks(1);
    EXPECT_FALSE(balloon->isPlaying());
    const float y = balloon->y();
    w.ticks(5);
    EXPECT_FLOAT_EQ(balloon->y(), y) << "no drift while carried";
    w.e.input(eng::Engine::RawKind::Up, 0, g.x, g.y, true);
    w.ticks(1);
    EXPECT_TRUE(balloon->isPlaying());
    EXPECT_EQ(w.stems(), (std::vector<std::string>{"Woosh_", "Pop_"}));
}

TEST(SpaceAsteroids, EachTouchSplitsABiggerRockAndShakesTheScene) {
    // fragments is the kind counted before and after the tap, and fragmentCount is how many more
    // of it there must be.
    struct Case {
        const char* kind;
        const char* fragments;
        int fragmentCount, debris;
    };
    // The smallest rock is compared with its own kind: it is counted both before and after, so a
    // difference of 0 means that no new rock appeared.
    for (const Case& c : {Case{"Space_Asteroide_A", "Space_Asteroide_B", 2, 5}, Case{"Space_Asteroide_B", "Space_Asteroide_C", 2, 4},
                          Case{"Space_Asteroide_C", "Space_Asteroide_C", 0, 3}}) {
        SCOPED_TRACE(c.kind);
        SkyWorld w;
        auto scene = w.place("Level1");  // any parent scene to shake
        ASSERT_TRUE(scene);
        auto rock = std::dynamic_pointer_cast<Meca_Space_Asteroid>(w.e.create(c.kind, "rock"));
        ASSERT_TRUE(rock);
        scene->addChild(rock);
        rock->setPosition(500, 400);
        rock->SetSpeed(0, 0, 0);
        // The limits go to zero together with the speeds, to keep the rock under the spot where
        // the taps are aimed.
        rock->MaxSpeedX = rock->MaxSpeedY = rock->MaxRotation = 0;
        w.ticks(5);
        // The scene may hold rocks of the fragment kind already, so only the increase is compared.
        const int before = w.countOf(*scene, c.fragments);
        w.audio.played.clear();
        w.tapOn(*rock);
        EXPECT_EQ(w.countOf(*scene, c.fragments) - before, c.fragmentCount);
        EXPECT_EQ(w.countOf(*scene, "FX_Asteroide_Debris"), c.debris);
        EXPECT_EQ(w.countOf(*scene, "Space_FX_Line_Grp"), 1);
        EXPECT_GT(scene->y(), 0) << "the scene shakes";
        EXPECT_EQ(w.stems(), (std::vector<std::string>{"Rock_Impact_", "Pok_"}));
        w.tapOn(*rock);  // breaking: no second reaction
        EXPECT_EQ(w.countOf(*scene, "Space_FX_Line_Grp"), 1);
        w.ticks(10);
        // The test still owns the rock through its shared pointer, so it can be asked about its
        // state after leaving the scene.
        EXPECT_TRUE(rock->disposed()) << "gone on its frame 11";
    }
}

TEST(SkySpaceKinds, EveryKindSoundsAsItsFramesSay) {
    // Picked up and let go (carried kinds) or tapped (the others), each kind plays these cue families.
    struct Case {
        const char* kind;
        std::vector<std::string> stems;
    };
    // The order within a row matters, and a repeated entry such as Ding_ twice asks for two
    // separate sounds. Voices are given by their full cue name.
    const Case cases[] = {
        {"Sky_Plane_A", {"Pok_", "Metal_Impact_"}},
        {"Sky_Plane_B", {"Pok_", "Metal_Impact_"}},
        {"Sky_Helico_A", {"Pok_", "Metal_Impact_"}},
        {"Sky_Montgolfiere_A", {"Woosh_", "Pop_"}},
        {"Sky_Montgolfiere_B", {"Woosh_", "Pop_"}},
        {"Space_Planet_A", {"Pouet_", "Doing_"}},
        {"Space_Planet_B", {"Pouet_", "Doing_"}},
        {"Space_Planet_C", {"Pouet_", "Doing_"}},
        {"Space_Planet_D", {"Pouet_", "Doing_"}},
        {"Space_Rocket", {"Metal_Impact_", "Metal_Close_"}},
        {"Space_Satellite", {"Metal_Impact_", "Metal_Close_"}},
        {"Space_Ovni", {"Metal_Impact_", "Bip_", "Metal_Close_"}},
        {"Space_Spoutnik", {"Bip_", "Metal_Impact_", "Metal_Close_"}},
        {"Space_EtoileFilante_A", {"Ding_", "Ding_"}},
        {"Ecureuil_Space_", {"Voix/Ecureuil/Admiration"}},
        {"Lapin_Space", {"Voix/Lapin/Cri_reussite"}},
        {"Renard_Space", {"Voix/Renard/Admiration"}},
        {"Space_Cochon", {"Voix/Cochon/Etonnement_content"}},
        {"Sky_Cloud_A", {"Pshit_"}},
        {"Sky_Cloud_B", {"Pshit_"}},
        {"Sky_Cloud_C", {"Pshit_"}},
        {"Mer_Nuage", {"Pshit_"}},
        {"Sky_Bird_A", {"Pouet_", "Feather_"}},
        {"Sky_Bird_B", {"Pouet_", "Feather_"}},
        {"Sky_Bird_C", {"Pouet_", "Feather_"}},
        {"Space_Asteroide_A", {"Rock_Impact_", "Pok_"}},
        {"Space_Asteroide_B", {"Rock_Impact_", "Pok_"}},
        {"Space_Asteroide_C", {"Rock_Impact_", "Pok_"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SkyWorld w;
        auto obj = w.place(c.kind, "obj");
        ASSERT_TRUE(obj);
        obj->setPosition(500, 380);
        // Only the casts that fit the object's class take effect. Each stops that mover, so that
        // the point found by grip() is still on the object when the press arrives.
        if (auto* s = dynamic_cast<Meca_Space_Object*>(obj.get())) s->SetSpeed(0, 0, 0);
        if (auto* a = dynamic_cast<Meca_Space_Asteroid*>(obj.get())) a->SetSpeed(0, 0, 0), a->MaxSpeedX = a->MaxSpeedY = a->MaxRotation = 0;
        if (auto* p = dynamic_cast<Meca_Sky_Plane*>(obj.get())) p->Speed = p->MaxSpeed = 0;
        if (auto* b = dynamic_cast<Meca_Sky_Montgolfiere*>(obj.get())) b->Speed = b->MaxSpeed = 0;
        if (auto* b = dynamic_cast<Meca_Sky_Bird*>(obj.get())) b->MoveX = 0;
        if (auto* cl = dynamic_cast<Meca_Sky_Cloud*>(obj.get())) cl->MoveX = 0, cl->Rotation = 0;
        w.ticks(5);
        const eng::Point g = w.grip(*obj);
        w.audio.played.clear();
        // Kinds derived from Carried are held and let go, the others get a plain tap. The 12 ticks
        // of holding let the sounds of the pick-up frames come before those of the drop.
        if (dynamic_cast<Carried*>(obj.get())) {
            w.e.input(eng::Engine::RawKind::Down, 0, g.x, g.y, true);
            w.ticks(12);
            w.e.input(eng::Engine::RawKind::Up, 0, g.x, g.y, true);
            w.ticks(20);
        } else {
            w.tap(g.x, g.y);
            w.ticks(20);
        }
        std::vector<std::string> heard = w.stems();
        // Both lists have one entry per sound played, so the same index gives the full name of a
        // voice.
        for (std::size_t i = 0; i < heard.size(); ++i)
            if (heard[i].rfind("Voix/", 0) == 0) heard[i] = w.cues()[i];
        // In this order; a part of the object that the finger landed on may add its own sound.
        std::size_t k = 0;
        // Looks for the expected sounds as an ordered subsequence. For Bip_, Metal_Close_ expected
        // and Bip_, Pok_, Metal_Close_ heard, k goes 1, 1, 2 and the extra Pok_ is passed over; a
        // missing or misplaced sound leaves k short.
        for (const std::string& h : heard)
            if (k < c.stems.size() && h == c.stems[k]) ++k;
        EXPECT_EQ(k, c.stems.size()) << ::testing::PrintToString(heard);
    }
}

TEST(SkySpaceLevels, TheSkyAndSpaceSetUpsSendTheirMoversOnTheirWays) {
    SkyWorld w;
    auto sky = w.place("Level9");
    ASSERT_TRUE(sky);
    EXPECT_TRUE(dynamic_cast<Meca_Sky_Plane*>(sky->childByName("Plane_1"))->OppositeSide);
    EXPECT_LT(sky->childByName("Plane_1")->scaleX(), 0) << "faces the way it flies";
    EXPECT_TRUE(dynamic_cast<Meca_Sky_Bird*>(sky->childByName("Bird_2"))->OppositeSide);
    // The other bird keeps its usual direction, so the set-up turns chosen movers and not the
    // whole sky.
    EXPECT_FALSE(dynamic_cast<Meca_Sky_Bird*>(sky->childByName("Bird_1"))->OppositeSide);
    for (const char* m : {"Montgolfiere_1", "Montgolfiere_2"}) EXPECT_TRUE(dynamic_cast<Meca_Sky_Montgolfiere*>(sky->childByName(m))->GoUp);
    // The sky leaves the root before the space scene is placed there.
    sky->removeFromParent();

    auto space = w.place("Level6");
    ASSERT_TRUE(space);
    auto* comet = dynamic_cast<Meca_Space_Object*>(space->childByName("LaComete"));
    ASSERT_TRUE(comet);
    EXPECT_DOUBLE_EQ(comet->SpeedX, 10);
    EXPECT_DOUBLE_EQ(comet->Rotation, 5);
    w.ticks(30);
    const int trails = w.countOf(*space, "FX_Comete_Trail");
    EXPECT_GT(trails, 15);
    // Trails that never ended would go on piling up with the ticks; this limit is below the 30
    // ticks run.
    EXPECT_LE(trails, 22) << "each trail goes by itself";
    // A lower index is drawn first, so the trail lies behind the comet.
    EXPECT_LT(space->childIndex(space->childByName("FX_Comete_Trail")), space->childIndex(comet));
}

TEST(SpaceDrifters, PlanetsAndAsteroidsWrapAtEveryEdge) {
    struct Case {
        const char* edge;
        float vx, vy;  // the step of one tick
        float x, y;    // where it stands before the step
        float ax, ay;  // and after it
    };
    // A step beyond an edge lands exactly on the opposite one, without the overshoot: 1298 + 3 =
    // 1301 passes 1300 and gives -275, and -198 - 4 = -202 passes -200 and gives 900. The last row
    // stays inside and simply adds its step.
    const Case cases[] = {
        {"right", 3, 0, 1298, 300, -275, 300}, {"left", -4, 0, -273, 300, 1300, 300},
        {"bottom", 0, 3, 500, 898, 500, -200}, {"top", 0, -4, 500, -198, 500, 900},
        {"inside", 3, -4, 500, 400, 503, 396},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        SkyWorld w;
        auto planet = w.make<Meca_Space_Object>("Space_Planet_A", "Planet_1", c.x, c.y);
        planet->SetSpeed(c.vx, c.vy, 0);
        auto rock = w.make<Meca_Space_Asteroid>("Space_Asteroide_A", "Asteroide_1", c.x, c.y);
        // An asteroid keeps its direction in the Invert flags and its speed as a positive size,
        // unlike the planet's signed speed: a step of -4 becomes InvertX with SpeedX 4.
        rock->InvertX = c.vx < 0, rock->InvertY = c.vy < 0;
        // Limit and speed are set equal, so that the first step already has exactly the size in
        // the table.
        rock->MaxSpeedX = rock->SpeedX = std::fabs(c.vx);
        rock->MaxSpeedY = rock->SpeedY = std::fabs(c.vy);
        w.ticks(1);
        const eng::DisplayObject* drifters[] = {planet.get(), rock.get()};
        for (const eng::DisplayObject* o : drifters) {
            EXPECT_FLOAT_EQ(o->x(), c.ax) << o->name();
            EXPECT_FLOAT_EQ(o->y(), c.ay) << o->name();
        }
    }
}
