/*
 * Moves and animates the things that fly in the sky and in space. Constructors draw random speeds;
 * onFirstFrame then starts a Move on every tick, which shifts the object and brings it back at the
 * opposite edge once it has left the scene. Sounds and jumps tied to a frame come from one table,
 * matched by the clip's class name, so a touch often just jumps to a label and lets the timeline
 * do the rest. Planes, balloons and space objects can be carried, and their flight pauses
 * meanwhile.
 */
#include "mechanics/SkySpace.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Registry.h"
#include "mechanics/Spawn.h"
#include "shell/SoundControl.h"

namespace {

using eng::Clip;
using eng::Prop;

// The ranges given below count on a draw from 0 up to, but not including, 1.
double rnd(eng::Engine& e) { return e.random().next(); }

// The frames of every sky and space kind, in the order each frame runs them.
enum class Do : std::uint8_t { Cue, OneOf, GoPlay, Reborn, SetType, RemoveSelf };
// One action on one frame of one kind. What `a` holds depends on `what`: a cue, a label to play
// from, or an asteroid's type letter. Only OneOf reads `b` to `d`.
struct KindFrame {
    std::string_view kind;
    int frame;
    Do what;
    std::string_view a, b = {}, c = {}, d = {};
};

// A kind may have several rows for the same frame, as Space_Ovni has on frame 5, and each of them
// is attached.
constexpr KindFrame kKindFrames[] = {
    // Clouds puff away with a hiss and come back at the left edge, resting on "OFF".
    {"Sky_Cloud_A", 5, Do::OneOf, "Pshit_1", "Pshit_2", "Pshit_3"},
    {"Sky_Cloud_A", 15, Do::Reborn, {}},
    {"Sky_Cloud_B", 5, Do::OneOf, "Pshit_1", "Pshit_2", "Pshit_3"},
    {"Sky_Cloud_B", 15, Do::Reborn, {}},
    {"Sky_Cloud_C", 5, Do::OneOf, "Pshit_1", "Pshit_2", "Pshit_3"},
    {"Sky_Cloud_C", 15, Do::Reborn, {}},
    {"Mer_Nuage", 5, Do::OneOf, "Pshit_1", "Pshit_2", "Pshit_3"},
    {"Mer_Nuage", 15, Do::Reborn, {}},
    // Aircraft clank when they are let go.
    {"Sky_Plane_A", 2, Do::OneOf, "Metal_Impact_1", "Metal_Impact_2", "Metal_Impact_3"},
    {"Sky_Plane_B", 2, Do::OneOf, "Metal_Impact_1", "Metal_Impact_2", "Metal_Impact_3"},
    {"Sky_Helico_A", 2, Do::OneOf, "Metal_Impact_1", "Metal_Impact_2", "Metal_Impact_3"},
    // Space objects sound when picked up ("Dragging") and when dropped ("Dropped").
    {"Space_Planet_A", 5, Do::Cue, "Pouet_2"},
    {"Space_Planet_A", 12, Do::Cue, "Doing_6"},
    {"Space_Planet_B", 5, Do::Cue, "Pouet_2"},
    {"Space_Planet_B", 12, Do::Cue, "Doing_6"},
    {"Space_Planet_C", 5, Do::Cue, "Pouet_2"},
    {"Space_Planet_C", 12, Do::Cue, "Doing_6"},
    {"Space_Planet_D", 5, Do::Cue, "Pouet_2"},
    {"Space_Planet_D", 12, Do::Cue, "Doing_6"},
    {"Space_Rocket", 5, Do::OneOf, "Metal_Impact_1", "Metal_Impact_2", "Metal_Impact_3"},
    {"Space_Rocket", 12, Do::OneOf, "Metal_Close_1", "Metal_Close_2", "Metal_Close_3"},
    {"Space_Satellite", 5, Do::OneOf, "Metal_Impact_1", "Metal_Impact_2", "Metal_Impact_3"},
    {"Space_Satellite", 12, Do::OneOf, "Metal_Close_1", "Metal_Close_2", "Metal_Close_3"},
    {"Space_Ovni", 5, Do::OneOf, "Metal_Impact_1", "Metal_Impact_2", "Metal_Impact_3"},
    {"Space_Ovni", 5, Do::Cue, "Bip_2"},
    {"Space_Ovni", 12, Do::OneOf, "Metal_Close_1", "Metal_Close_2", "Metal_Close_3"},
    {"Space_Spoutnik", 5, Do::Cue, "Bip_1"},
    {"Space_Spoutnik", 5, Do::OneOf, "Metal_Impact_1", "Metal_Impact_2", "Metal_Impact_3"},
    {"Space_Spoutnik", 12, Do::OneOf, "Metal_Close_1", "Metal_Close_2", "Metal_Close_3"},
    {"Space_EtoileFilante_A", 5, Do::Cue, "Ding_4"},
    {"Space_EtoileFilante_A", 25, Do::GoPlay, "Dragging_Loop"},
    {"Space_EtoileFilante_A", 26, Do::Cue, "Ding_5"},
    // The friends float on their idle loop, call out when picked up and wriggle while carried.
    {"Ecureuil_Space_", 55, Do::GoPlay, "OFF"},
    {"Ecureuil_Space_", 56, Do::Cue, "Voix/Ecureuil/Admiration"},
    {"Ecureuil_Space_", 87, Do::GoPlay, "Dragging_Loop"},
    {"Lapin_Space", 85, Do::GoPlay, "OFF"},
    {"Lapin_Space", 86, Do::Cue, "Voix/Lapin/Cri_reussite"},
    {"Lapin_Space", 100, Do::GoPlay, "Dragging_Loop"},
    {"Renard_Space", 40, Do::GoPlay, "OFF"},
    {"Renard_Space", 41, Do::Cue, "Voix/Renard/Admiration"},
    {"Renard_Space", 54, Do::GoPlay, "Dragging_Loop"},
    {"Space_Cochon", 65, Do::GoPlay, "OFF"},
    {"Space_Cochon", 66, Do::Cue, "Voix/Cochon/Etonnement_content"},
    {"Space_Cochon", 80, Do::GoPlay, "Dragging_Loop"},
    // Asteroids crack with a rock impact and a pop, then go.
    {"Space_Asteroide_A", 1, Do::SetType, "A"},
    {"Space_Asteroide_B", 1, Do::SetType, "B"},
    {"Space_Asteroide_C", 1, Do::SetType, "C"},
    {"Space_Asteroide_A", 5, Do::OneOf, "Rock_Impact_1", "Rock_Impact_2", "Rock_Impact_3", "Rock_Impact_4"},
    {"Space_Asteroide_B", 5, Do::OneOf, "Rock_Impact_1", "Rock_Impact_2", "Rock_Impact_3", "Rock_Impact_4"},
    {"Space_Asteroide_C", 5, Do::OneOf, "Rock_Impact_1", "Rock_Impact_2", "Rock_Impact_3", "Rock_Impact_4"},
    {"Space_Asteroide_A", 5, Do::OneOf, "Pok_1", "Pok_2", "Pok_3"},
    {"Space_Asteroide_B", 5, Do::OneOf, "Pok_1", "Pok_2", "Pok_3"},
    {"Space_Asteroide_C", 5, Do::OneOf, "Pok_1", "Pok_2", "Pok_3"},
    {"Space_Asteroide_A", 11, Do::RemoveSelf, {}},
    {"Space_Asteroide_B", 11, Do::RemoveSelf, {}},
    {"Space_Asteroide_C", 11, Do::RemoveSelf, {}},
};

// Carries out one row on the clip. OneOf takes for granted that `a` and `b` are filled, and leaves
// out `c` and `d` when they are empty, so a row may name two to four cues.
void run(Clip& c, const KindFrame& k) {
    switch (k.what) {
        case Do::Cue: SoundControl::PlaySound(k.a); break;
        case Do::OneOf: {
            std::vector<std::string_view> cues{k.a, k.b};
            if (!k.c.empty()) cues.push_back(k.c);
            if (!k.d.empty()) cues.push_back(k.d);
            SoundControl::PlayRandomSound(cues);
            break;
        }
        case Do::GoPlay: c.gotoAndPlay(k.a); break;
        // Reborn sets the clip playing from "OFF", so the stop has to come after it for the cloud
        // to rest there.
        case Do::Reborn:
            if (auto* cloud = dynamic_cast<Meca_Sky_Cloud*>(&c)) cloud->Reborn();
            c.stop();
            break;
        case Do::SetType:
            if (auto* a = dynamic_cast<Meca_Space_Asteroid*>(&c)) a->SetType(k.a);
            break;
        case Do::RemoveSelf:
            c.stop();
            c.removeFromParent();
            break;
    }
}

// x < lo: hi; x > hi: lo.
float wrap(float v, float lo, float hi) { return v < lo ? hi : v > hi ? lo : v; }

}  // namespace

// Called from onFirstFrame, not from a constructor. The name must match a row's kind exactly; a
// clip that no row names simply gets no scripts.
void AttachKindFrames(Clip& c) {
    const std::string& kind = c.className();
    for (const KindFrame& k : kKindFrames) {
        if (k.kind != kind) continue;
        // The script holds a reference to the row, which is sound because the table lives as long
        // as the program.
        c.addFrameScript(k.frame, [&c, &k] { run(c, k); });
        // Attached as the first frame ends: what frame 1 does is done now.
        if (k.frame == 1 && c.currentFrame() == 1) run(c, k);
    }
}

// Its kind's frames, and its flight on every tick while nobody carries it.
template <class T>
void startFlying(T& self) {
    AttachKindFrames(self);
    // IsDragging is read on every tick, so flight resumes by itself after the drop. If Move ran
    // during a drag, it would shift the object away from the finger.
    self.engine().scheduler().everyTick(self.shared_from_this(), [&self] {
        if (!self.IsDragging) self.Move();
    });
}

// Birds.

Meca_Sky_Bird::Meca_Sky_Bird(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Sky_Bird");
    // A whole number from 10 to 14: the cast drops the fraction, so 15 is not reached.
    MoveX = static_cast<int>(10 + 5 * rnd(e));
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Sky_Bird::onFirstFrame() {
    eng::Engine& e = engine();
    // Drawn in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated; x is thus drawn before y with any compiler.
    const float nx = static_cast<float>(1000 * rnd(e));
    setPosition(nx, static_cast<float>(100 + 500 * rnd(e)));
    e.scheduler().everyTick(shared_from_this(), [this] { Move(); });
}

// Flies left while MoveX is positive and OppositeSide is false; either one changed turns it round.
// At x = -270 with MoveX = 12 the next place would be -282, past -275, so the bird comes in again
// at 1300 at a new height between 100 and 600. The tests are strict, so landing exactly on 1300
// does not send it back at once.
void Meca_Sky_Bird::Move() {
    const float nx = x() + static_cast<float>(OppositeSide ? MoveX : -MoveX);
    if (nx < -275 || nx > 1300) setPosition(nx < -275 ? 1300 : -275, static_cast<float>(100 + 500 * rnd(engine())));
    else setX(nx);
}

void Meca_Sky_Bird::Touched() {
    SoundControl::PlayRandomSound({"Pouet_3", "Pouet_4"});
    SoundControl::PlayRandomSound({"Feather_1", "Feather_2"});
    // Direction and mirroring must change together, or the bird would fly backwards.
    MoveX = -MoveX;
    setScaleX(-scaleX());
    // The feathers go by the instance name, not the class. A bird with another name still calls
    // out and turns, but sheds nothing.
    const char* puff = name() == "Bird_1" ? "Sky_Bird_A_FX" : name() == "Bird_2" ? "Sky_Bird_B_FX" : name() == "Bird_3" ? "Sky_Bird_C_FX" : nullptr;
    if (!puff) return;
    eng::Engine& e = engine();
    for (int i = 0; i < 3; ++i) {
        const float fx = x() + static_cast<float>(20 * rnd(e) - 10);
        const float fy = y() + static_cast<float>(20 * rnd(e) - 10);
        if (auto f = SpawnBeside(*this, puff, fx, fy)) f->setRotation(static_cast<float>(360 * rnd(e)));
    }
}

// Clouds.

Meca_Sky_Cloud::Meca_Sky_Cloud(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Sky_Cloud");
    MoveX = 6 * rnd(e) - 3;
    // A cloud with no drift would stand still for good, so a zero is replaced by a draw from 3 up
    // to 6, which goes right.
    if (MoveX == 0) MoveX = 3 * rnd(e) + 3;
    Rotation = 2 * rnd(e) - 1;
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        // Touches during the puff are ignored. Restarting it each time would keep pushing back
        // frame 15, where the cloud is reborn.
        if (!onLabel("Touch")) gotoAndPlay(std::string_view("Touch"));
    });
}

void Meca_Sky_Cloud::onFirstFrame() {
    AttachKindFrames(*this);
    setRotation(static_cast<float>(std::ceil(360 * rnd(engine()))));
    engine().scheduler().everyTick(shared_from_this(), [this] { Move(); });
}

void Meca_Sky_Cloud::Move() {
    setRotation(rotation() + static_cast<float>(Rotation));
    // Unlike birds and planes, a cloud keeps its height when it wraps.
    setX(wrap(x() + static_cast<float>(MoveX), -275, 1300));
}

// Run from the table on frame 15. The height stays, and -270 lies just inside the left limit of
// -275: a cloud drifting by -3 goes to -273, then -276, and so turns up at 1300 two ticks later.
void Meca_Sky_Cloud::Reborn() {
    setX(-270);
    gotoAndPlay(std::string_view("OFF"));
    if (eng::DisplayObject* p = parent()) p->bringToFront(this);
}

// Aeroplanes and the helicopter.

Meca_Sky_Plane::Meca_Sky_Plane(eng::Engine& e, const eng::Symbol* s) : Carried(e, s) {
    addClassName("Meca_Sky_Plane");
    // Between 5 and 8, drawn once per plane; it is the cruising speed that Move climbs back to
    // after a drop.
    MaxSpeed = 5 + 3 * rnd(e);
    Speed = MaxSpeed;
}

void Meca_Sky_Plane::onFirstFrame() {
    eng::Engine& e = engine();
    const float nx = static_cast<float>(1000 * rnd(e));
    setPosition(nx, static_cast<float>(100 + 500 * rnd(e)));
    startFlying(*this);
}

void Meca_Sky_Plane::SetSide(bool b) {
    // Taking the magnitude first makes the result depend on `b` alone, so setting the same side
    // twice does not flip the plane back.
    OppositeSide = b;
    // The art faces right: a plane flying left is turned round rather than flown backwards.
    setScaleX(std::fabs(scaleX()) * (b ? -1.0f : 1.0f));
}

void Meca_Sky_Plane::Move() {
    // The test comes before the addition, so Speed can settle a little above MaxSpeed, by less
    // than one step of Acceleration.
    if (Speed < MaxSpeed) Speed += Acceleration;
    const float nx = x() + static_cast<float>(OppositeSide ? -Speed : Speed);
    if (nx < -275 || nx > 1300) setPosition(nx < -275 ? 1300 : -275, static_cast<float>(100 + 500 * rnd(engine())));
    else setX(nx);
}

void Meca_Sky_Plane::PickedUp() {
    SoundControl::PlayRandomSound({"Pok_1", "Pok_2", "Pok_3"});
    // The plane stays 5% larger while it is carried; the pulse in Dropped ends at 1.0 and gives it
    // back its own size.
    pulse(1.0f, 1.05f);
}

void Meca_Sky_Plane::Dropped() {
    play();  // its frame 2 clanks
    pulse(0.95f, 1.0f);
    // It gathers speed again from rest, tick by tick, in Move.
    Speed = 0;
}

// Hot-air balloons.

Meca_Sky_Montgolfiere::Meca_Sky_Montgolfiere(eng::Engine& e, const eng::Symbol* s) : Carried(e, s) {
    addClassName("Meca_Sky_Montgolfiere");
    MaxSpeed = 2 + rnd(e);
    Speed = MaxSpeed;
}

void Meca_Sky_Montgolfiere::onFirstFrame() {
    // Only x is drawn; the balloon starts at the height the scene gave it.
    setX(static_cast<float>(100 + 800 * rnd(engine())));
    startFlying(*this);
}

// The vertical counterpart of the plane's flight. Rising from y = -399 at speed 2.5 would give
// -401.5, past -400, so the balloon comes back at 1300 in a new column between 100 and 900.
void Meca_Sky_Montgolfiere::Move() {
    if (Speed < MaxSpeed) Speed += Acceleration;
    const float ny = y() + static_cast<float>(GoUp ? -Speed : Speed);
    if (ny < -400 || ny > 1300) setPosition(static_cast<float>(100 + 800 * rnd(engine())), ny < -400 ? 1300 : -400);
    else setY(ny);
}

void Meca_Sky_Montgolfiere::PickedUp() {
    // Holds the animation still while the balloon is carried; play in Dropped sets it going again.
    stop();
    SoundControl::PlayRandomSound({"Woosh_1", "Woosh_2", "Woosh_3", "Woosh_4"});
    pulse(1.03f, 1.0f);
}

void Meca_Sky_Montgolfiere::Dropped() {
    play();
    SoundControl::PlayRandomSound({"Pop_1", "Pop_2", "Pop_3", "Pop_4"});
    pulse(0.97f, 1.0f);
    Speed = 0;
}

// Space objects.

eng::Point WrapInSpace(float x, float y) { return {wrap(x, -275, 1300), wrap(y, -200, 900)}; }

Meca_Space_Object::Meca_Space_Object(eng::Engine& e, const eng::Symbol* s) : Carried(e, s) {
    addClassName("Meca_Space_Object");
    // Each speed lies between -4 and 4, so the sign gives the direction, and the spin between -3
    // and 3 works the same way.
    SpeedX = 8 * rnd(e) - 4;
    SpeedY = 8 * rnd(e) - 4;
    Rotation = 6 * rnd(e) - 3;
}

void Meca_Space_Object::onFirstFrame() { startFlying(*this); }

void Meca_Space_Object::Move() {
    setRotation(rotation() + static_cast<float>(Rotation));
    // Both axes wrap independently, so an object leaving through a corner comes back at the
    // opposite one.
    const eng::Point p = WrapInSpace(x() + static_cast<float>(SpeedX), y() + static_cast<float>(SpeedY));
    setPosition(p.x, p.y);
}

void Meca_Space_Object::PickedUp() {
    gotoAndPlay(std::string_view("Dragging"));
    pulse(1.0f, 1.2f);
}

void Meca_Space_Object::Dropped() {
    gotoAndPlay(std::string_view("Dropped"));
    // Starts from 1.2, where the pulse of PickedUp ended, so the size does not jump when the drag
    // was long enough for that pulse to finish.
    pulse(1.2f, 1.0f);
}

// Asteroids.

Meca_Space_Asteroid::Meca_Space_Asteroid(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Space_Asteroid");
    // Half the draws give true. The direction is kept in these flags and the speeds stay positive,
    // because Move brakes by comparing each speed with its limit, which would fail for negative
    // values.
    InvertX = std::ceil(2 * rnd(e)) == 1;
    InvertY = std::ceil(2 * rnd(e)) == 1;
    InvertRotation = std::ceil(2 * rnd(e)) == 1;
    MaxSpeedX = 5 * rnd(e);
    MaxSpeedY = 5 * rnd(e);
    SpeedX = MaxSpeedX, SpeedY = MaxSpeedY;
    MaxRotation = 3 * rnd(e);
    Rotation = MaxRotation;
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Space_Asteroid::onFirstFrame() {
    AttachKindFrames(*this);
    engine().scheduler().everyTick(shared_from_this(), [this] {
        if (!breaking_) Move();
    });
}

void Meca_Space_Asteroid::Move() {
    // An asteroid moving faster than its limit loses `freinage` per tick until it is down to it.
    // Each axis and the spin brake on their own, so one may settle before the others.
    if (SpeedX > MaxSpeedX) SpeedX -= freinage;
    if (SpeedY > MaxSpeedY) SpeedY -= freinage;
    if (Rotation > MaxRotation) Rotation -= freinage;
    setRotation(rotation() + static_cast<float>(InvertRotation ? -Rotation : Rotation));
    const eng::Point p = WrapInSpace(x() + static_cast<float>(InvertX ? -SpeedX : SpeedX),
                                     y() + static_cast<float>(InvertY ? -SpeedY : SpeedY));
    setPosition(p.x, p.y);
}

// Breaks the asteroid up where it stands: the scene shakes, the crack plays, and fragments, debris
// and a line effect are spawned beside it. An A leaves two Bs and each B two Cs, while a C leaves
// no fragment, so clearing one A takes 1 + 2 + 4 = 7 touches and throws 5 + 2 × 4 + 4 × 3 = 25
// pieces of debris.
void Meca_Space_Asteroid::Touched() {
    if (breaking_) return;
    breaking_ = true;  // no more touches and no more drift: frame 11 takes it away
    eng::Engine& e = engine();
    // The shake ends at y = 0 whatever the parent's position was before, so it suits only a parent
    // that rests at 0.
    if (eng::DisplayObject* scene = parent()) e.tween(*scene, Prop::Y, 4, 0, 0.7f, eng::ease::elasticOut);
    gotoAndPlay(std::string_view("Destroy"));
    const char* fragment = Type == "A" ? "Space_Asteroide_B" : Type == "B" ? "Space_Asteroide_C" : nullptr;
    const int debris = Type == "A" ? 5 : Type == "B" ? 4 : 3;
    const double spread = Type == "A" ? 100 : Type == "B" ? 50 : 30;
    // A null fragment, as for type C, skips the loop altogether.
    for (int i = 0; fragment && i < 2; ++i) {
        const float fx = x() + static_cast<float>(50 * rnd(e) - 25);
        const float fy = y() + static_cast<float>(50 * rnd(e) - 25);
        // The fragment is a full asteroid of its own kind and can be broken in turn.
        if (auto f = SpawnBeside(*this, fragment, fx, fy)) {
            f->setRotation(static_cast<float>(360 * rnd(e)));
            if (auto* a = dynamic_cast<Meca_Space_Asteroid*>(f.get())) a->SetSpeed(15, 15, 10);
        }
    }
    for (int i = 0; i < debris; ++i) {
        // Centred on the asteroid: a spread of 100 puts the pieces within 50 of it on either side,
        // one of 30 within 15.
        const float dx = x() + static_cast<float>(spread * rnd(e) - spread / 2);
        const float dy = y() + static_cast<float>(spread * rnd(e) - spread / 2);
        if (auto d = SpawnBeside(*this, "FX_Asteroide_Debris", dx, dy)) {
            // From 0.75 up to 1.25, the same on both axes so that a piece keeps its proportions.
            const float s = static_cast<float>(rnd(e) / 2 + 0.75);
            d->setScaleX(s);
            d->setScaleY(s);
            d->setRotation(static_cast<float>(360 * rnd(e)));
        }
    }
    if (auto l = SpawnBeside(*this, "Space_FX_Line_Grp", x(), y())) l->setRotation(static_cast<float>(360 * rnd(e)));
}

// These names are the link between the art and the classes: a name changed here alone would no
// longer match the art that asks for it.
void RegisterSkySpaceClasses(eng::Registry& r) {
    r.addBase<Meca_Sky_Bird>("Meca_Sky_Bird");
    r.addBase<Meca_Sky_Cloud>("Meca_Sky_Cloud");
    r.addBase<Meca_Sky_Plane>("Meca_Sky_Plane");
    r.addBase<Meca_Sky_Montgolfiere>("Meca_Sky_Montgolfiere");
    r.addBase<Meca_Space_Object>("Meca_Space_Object");
    r.addBase<Meca_Space_Asteroid>("Meca_Space_Asteroid");
}
