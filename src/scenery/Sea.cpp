/*
 * Moves the sea creatures, boats and swimmers on the engine's tick and animates their answer to a
 * touch. Constructors set speeds and subscribe to touches; the first frame records whatever rest
 * pose is needed and starts Move. Ticks and touches then meet in shared state: a touch may drop or
 * boost Speed, which Move brings back over later ticks, while short tweens rock the clip back to
 * its rest values. Catalogue rows drive the frames separately and reach into the mechanic through
 * small custom actions. RegisterSeaClasses joins the two halves, taking the mechanic for a named
 * kind from its art's base class.
 */
#include "scenery/Sea.h"

#include <cmath>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Registry.h"
#include "mechanics/Spawn.h"
#include "scenery/Interpreter.h"
#include "scenery/KindProgram.h"
#include "scenery/SceneryCheck.h"
#include "scenery/SceneryTables.h"
#include "shell/AssetRules.h"
#include "shell/SoundControl.h"

namespace {

using eng::Clip;
using eng::Prop;

constexpr std::string_view kTouch = "Touch";

// Cancels the tween held in `id` before starting the next, since two tweens on one property would
// both write it. An id of 0 means none has been started; `id` keeps its value when a tween runs
// out by itself.
void replaceTween(eng::Engine& e, eng::TweenId& id, eng::DisplayObject& o, Prop p, float from, float to, float seconds) {
    if (id) e.scheduler().cancelTween(id);
    id = e.tween(o, p, from, to, seconds, eng::ease::elasticOut);
}

// Frame actions that reach into the mechanic of the clip they run on.
template <class T, class Fn>
void onMechanic(Clip& self, Fn fn) {
    // A row can run on a plain Clip when its art names no sea mechanic (see makeSeaKind); the cast
    // then yields null and the action does nothing.
    if (auto* m = dynamic_cast<T*>(&self)) fn(*m);
}
void StopSwimming(Clip& self, scenery::Scripted&) { onMechanic<Meca_Mer_Poisson>(self, [](auto& f) { f.SetMove(false); }); }
void SwimAgain(Clip& self, scenery::Scripted&) { onMechanic<Meca_Mer_Poisson>(self, [](auto& f) { f.SetMove(true); }); }
void EffectsOn(Clip& self, scenery::Scripted&) { onMechanic<SeaRiser>(self, [](auto& m) { m.MakeFX(true); }); }
void EffectsOff(Clip& self, scenery::Scripted&) { onMechanic<SeaRiser>(self, [](auto& m) { m.MakeFX(false); }); }

}  // namespace

// The common part.

SeaMover::SeaMover(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {}

double SeaMover::r() { return engine().random().next(); }

// Starts at the offset and settles on CurrentY, not on the present y, so repeated touches cannot
// make the object drift. CurrentY must hold the rest depth first: with 2000, bob(10, ...) runs
// from 2010 back to 2000.
void SeaMover::bob(float dy, float seconds) { replaceTween(engine(), bob_, *this, Prop::Y, CurrentY + dy, CurrentY, seconds); }

void SeaMover::tilt(float rest, float seconds) {
    replaceTween(engine(), tilt_, *this, Prop::Rotation, rest + RotateRatio, rest, seconds);
    // Flipped only after the tween has taken its start value: with `rest` 0 the first touch starts
    // at -3, the second at 3, the third at -3 again.
    RotateRatio = -RotateRatio;
}

void SeaMover::newDepth() {
    // A bob under way would pull the object back to the depth it leaves.
    if (bob_) engine().scheduler().cancelTween(bob_);
    // Cleared so that the next bob does not cancel the same tween again.
    bob_ = 0;
    // Between 800 and 3800; a draw of 0.5 gives 2300. CurrentY and y change together, so a later
    // bob settles at the new depth.
    CurrentY = static_cast<float>(800 + 3000 * r());
    setY(CurrentY);
}

// Cruisers.

SeaCruiser::SeaCruiser(eng::Engine& e, const eng::Symbol* s) : SeaMover(e, s) {}

// The starting depth follows the same switch as the turns: a cruiser that keeps its depth also
// keeps the y it was placed at. The tick is started here because shared_from_this() has no owner
// to share while the constructor runs.
void SeaCruiser::onFirstFrame() {
    if (NewDepthOnTurn()) newDepth();
    engine().scheduler().everyTick(shared_from_this(), [this] { Move(); });
}

// The art faces left at scale 1 and is mirrored at -1. This sets the scale outright, so a cruiser
// of another size must override it.
void SeaCruiser::Face(bool right) { setScaleX(right ? -1.0f : 1.0f); }

void SeaCruiser::Move() {
    // A skipped tick also skips the recovery of Speed, so a fish held still during its reaction
    // starts again from the speed it had when held.
    if (!BeforeSwim()) return;
    if (Speed < MaxSpeed) Speed += Acceleration;
    const bool left = HeadsLeft();
    setX(x() + static_cast<float>(left ? -Speed : Speed));
    // Only a change of heading turns: one still beyond the edge (stopped there by a touch) does not
    // flip back and forth or change depth on every tick.
    bool turned = false;
    // From x = -279 at speed 2 the step ends at -281, past -280, so the heading becomes Right and
    // the next tick swims back to -279.
    if (left && x() < kTurnLeftOf) {
        theDirection = "Right";
        turned = true;
    } else if (!left && x() > kTurnRightOf) {
        theDirection = "Left";
        turned = true;
    }
    if (!turned) return;
    Face(!HeadsLeft());
    if (NewDepthOnTurn()) newDepth();
}

Meca_Mer_Baleine::Meca_Mer_Baleine(eng::Engine& e, const eng::Symbol* s) : SeaCruiser(e, s) {
    addClassName("Meca_Mer_Baleine");
    Speed = MaxSpeed = 2;
    Acceleration = 0.02;
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Mer_Baleine::Touched() {
    // A whale is too big to stop: it yawns and rocks and swims on.
    play();
    SoundControl::PlayRandomSound({"Yawn_1", "Yawn_2"});
    bob(10, 1.3f);
    tilt(0, 2);
}

Meca_Mer_Poisson::Meca_Mer_Poisson(eng::Engine& e, const eng::Symbol* s) : SeaCruiser(e, s) {
    addClassName("Meca_Mer_Poisson");
    // A whole number, 5 to 8 for draws above 0: a draw of 0.3 gives 5.2, rounded up to 6.
    MaxSpeed = std::ceil(4 * r() + 4);
    Speed = MaxSpeed;
    Acceleration = 0.1;
    // From 0.66 to just under 1; a draw of 0.3 gives 0.76.
    ScaleStart = static_cast<float>(r() / 3 + 0.66);
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

// The size goes on before the ticks start. Setting it after a turn would undo the mirroring that
// Face keeps in the sign of the horizontal scale.
void Meca_Mer_Poisson::onFirstFrame() {
    setScaleX(ScaleStart);
    setScaleY(ScaleStart);
    SeaCruiser::onFirstFrame();
}

// Flips the sign and so keeps the fish's own size, 0.76 to -0.76 and back. The argument is
// ignored, so this must run exactly once per change of heading.
void Meca_Mer_Poisson::Face(bool) { setScaleX(-scaleX()); }

void Meca_Mer_Poisson::Touched() {
    play();
    Speed = 0;
    bob(15, 0.8f);
    tilt(0, 2);
    // A fish already on the label is not sent back to it, so another touch stops and rocks it
    // again without restarting the reaction.
    if (!onLabel(kTouch)) gotoAndPlay(kTouch);
}

Meca_Mer_Shark::Meca_Mer_Shark(eng::Engine& e, const eng::Symbol* s) : SeaCruiser(e, s) {
    addClassName("Meca_Mer_Shark");
    Speed = MaxSpeed = 9;
    Acceleration = 0.02;
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

// There is no bob here: the shark never takes a new depth, so its CurrentY stays 0 and a bob would
// carry it to y 0.
void Meca_Mer_Shark::Touched() {
    play();
    // The splash goes up where the finger is across the scene, along the shark's own depth.
    if (eng::DisplayObject* p = parent()) {
        // The pointer is brought into the parent's space because y() is measured there too;
        // without a parent there is no splash.
        const eng::Point at = p->globalToLocal({engine().pointerX(), engine().pointerY()});
        SpawnBeside(*this, "Mer_FX_Plouf", at.x, y(), 0);
    }
}

Meca_Mer_Submarine::Meca_Mer_Submarine(eng::Engine& e, const eng::Symbol* s) : SeaCruiser(e, s) {
    addClassName("Meca_Mer_Submarine");
    Speed = MaxSpeed = 4;
    Acceleration = 0.02;
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Mer_Submarine::onFirstFrame() {
    // Asked for before the ticks start, since the very first tick may already spawn a bubble.
    engine().prewarm("Mer_FX_Bubble");
    SeaCruiser::onFirstFrame();
}

// Bubbles come before the step, so they are placed from the position of the previous tick, and
// they keep coming while a touch has the speed at 0.
bool Meca_Mer_Submarine::BeforeSwim() {
    Bubbles();
    return true;
}

void Meca_Mer_Submarine::Bubbles() {
    // True for draws up to a quarter, so about one tick in four leaves a bubble.
    if (std::ceil(4 * r()) != 1) return;
    const float rot = static_cast<float>(10 * r() - 5);
    const float by = y() + static_cast<float>(30 * r() - 10);
    // Behind the propeller, whichever way it heads.
    float bx = x() + (HeadsLeft() ? 200.0f : -200.0f);
    // Heading left at x = 500, the bubble lands between 675 and 725.
    bx += static_cast<float>(50 * r() - 25);
    SpawnBeside(*this, "Mer_FX_Bubble", bx, by, rot);
}

void Meca_Mer_Submarine::Touched() {
    play();
    // At 0.02 a tick, Move needs about 200 ticks to bring it back to 4.
    Speed = 0;
    bob(15, 0.8f);
    tilt(0, 2);
}

// Boats.

Meca_Mer_Barque::Meca_Mer_Barque(eng::Engine& e, const eng::Symbol* s) : SeaMover(e, s) {
    addClassName("Meca_Mer_Barque");
    Speed = MaxSpeed = 2;
    Acceleration = 0.01;
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Mer_Barque::onFirstFrame() {
    // Read once, before any bob has moved the boat. Left at 0, the first touch would send it to
    // the top of the plane; read again during a bob, the rest depth would wander.
    CurrentY = y();
    engine().scheduler().everyTick(shared_from_this(), [this] { Move(); });
}

void Meca_Mer_Barque::Move() {
    if (Speed < MaxSpeed) Speed += Acceleration;
    setX(x() - static_cast<float>(Speed));
    // Jumps to the far side without turning, keeping its speed and depth.
    if (x() < -250) setX(1250);
}

void Meca_Mer_Barque::Touched() {
    play();
    Speed = 0;
    bob(10, 1);
    tilt(0, 2);
}

Meca_Mer_Paquebot::Meca_Mer_Paquebot(eng::Engine& e, const eng::Symbol* s) : SeaMover(e, s) {
    addClassName("Meca_Mer_Paquebot");
    Speed = MaxSpeed = 1;
    Acceleration = 0.01;
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Mer_Paquebot::onFirstFrame() {
    engine().prewarm("Mer_FX_Fumee");
    CurrentY = y();
    engine().scheduler().everyTick(shared_from_this(), [this] { Move(); });
}

void Meca_Mer_Paquebot::Smoke() {
    // About one tick in 25 gives a puff.
    if (std::ceil(25 * r()) != 1) return;
    const float rot = static_cast<float>(30 * r() - 15);
    auto fx = SpawnBeside(*this, "Mer_FX_Fumee", x() - 80, y() - 400, rot);
    eng::DisplayObject* p = parent();
    // The spawn may yield nothing or an effect already disposed of, and restacking needs a parent.
    if (!fx || !p || fx->disposed()) return;
    // Beneath the liner and beneath what is drawn directly beneath it.
    p->addBehind(fx, this);
}

void Meca_Mer_Paquebot::Move() {
    // Smoke is placed from the position before this tick's step, and rises even while the liner is
    // stopped by a touch.
    Smoke();
    if (Speed < MaxSpeed) Speed += Acceleration;
    setX(x() + static_cast<float>(Speed));
    if (x() > 1500) setX(-500);
}

void Meca_Mer_Paquebot::Touched() {
    play();
    Speed = 0;
    bob(10, 1);
    tilt(0, 2);
}

// Buoys and corals.

Meca_Mer_Bouee::Meca_Mer_Bouee(eng::Engine& e, const eng::Symbol* s) : SeaMover(e, s) {
    addClassName("Meca_Mer_Bouee");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

// Shifts the buoy by up to 150 either way, then records the depth and rotation that touches return
// to. The inner "Anim" clip, where there is one, starts on a frame from 2 to 51 for draws above 0.
void Meca_Mer_Bouee::onFirstFrame() {
    setX(x() + static_cast<float>(300 * r() - 150));
    CurrentY = y();
    CurrentRotate = rotation();
    // Out of step with the other buoys.
    if (eng::DisplayObject* a = childByName("Anim"))
        if (Clip* anim = a->asClip()) anim->gotoAndPlay(static_cast<int>(std::ceil(50 * r() + 1)));
}

void Meca_Mer_Bouee::Touched() {
    play();
    bob(10, 2);
    tilt(CurrentRotate, 1.5f);
}

Meca_Mer_Corail::Meca_Mer_Corail(eng::Engine& e, const eng::Symbol* s) : SeaMover(e, s) {
    addClassName("Meca_Mer_Corail");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Mer_Corail::onFirstFrame() {
    CurrentRotate = rotation();
    // A draw of 0.6 gives 2.4, rounded up to look 3.
    gotoAndStop(static_cast<int>(std::ceil(4 * r())));
}

void Meca_Mer_Corail::Touched() {
    // On the last look the step goes nowhere, and the bongos and the wobble still play.
    gotoAndStop(currentFrame() + 1);
    SoundControl::PlayRandomSound({"Bongos_1", "Bongos_2", "Bongos_3", "Bongos_4", "Bongos_5", "Bongos_6"});
    eng::Engine& e = engine();
    // Both axes end at 1, so a coral's resting scale has to be 1.
    e.tween(*this, Prop::ScaleX, 0.9f, 1, 0.7f, eng::ease::elasticOut);
    e.tween(*this, Prop::ScaleY, 0.9f, 1, 0.7f, eng::ease::elasticOut);
    // A tilt without a bob, because a coral never records a rest depth in CurrentY.
    tilt(CurrentRotate, 1);
}

// Risers.

SeaRiser::SeaRiser(eng::Engine& e, const eng::Symbol* s, double minSpeed, double decay, double dash)
    : SeaMover(e, s), MinSpeed(minSpeed), dash_(dash) {
    Speed = MinSpeed;
    // For risers this is a factor below 1 applied on each tick, not an amount added as in the
    // cruisers and boats.
    Acceleration = decay;
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void SeaRiser::onFirstFrame() { engine().scheduler().everyTick(shared_from_this(), [this] { Move(); }); }

void SeaRiser::Move() {
    // A jellyfish dash of 100 moves it 70, 49, 34.3 and so on; the eleventh tick gives about 1.98,
    // under the minimum of 2, and the twelfth sets 2 again.
    if (Speed > MinSpeed) Speed *= Acceleration;
    else Speed = MinSpeed;
    setY(y() - static_cast<float>(Speed));
    // Past the top it starts again from the deep at a new x between 60 and 960.
    if (y() < 400) setPosition(static_cast<float>(60 + 900 * r()), 4200);
    // Last, so that effects appear at the new position, also after the jump to the deep.
    if (WithFX) Emit();
}

// Only tilts: y changes on every tick here, and a bob would fight Move over it. Another touch
// renews the dash, but the reaction is not restarted while it is on its label.
void SeaRiser::Touched() {
    play();
    Speed = dash_;
    tilt(0, 2);
    if (!onLabel(kTouch)) gotoAndPlay(kTouch);
}

Meca_Mer_Meduse::Meca_Mer_Meduse(eng::Engine& e, const eng::Symbol* s) : SeaRiser(e, s, 2, 0.7, 100) {
    addClassName("Meca_Mer_Meduse");
}

void Meca_Mer_Meduse::onFirstFrame() {
    engine().prewarm("Mer_FX_Bubble");
    SeaRiser::onFirstFrame();
}

void Meca_Mer_Meduse::Emit() {
    const float rot = static_cast<float>(10 * r() - 5);
    const float bx = x() + static_cast<float>(80 * r() - 40);
    const float by = y() + static_cast<float>(80 * r() - 40);
    SpawnBeside(*this, "Mer_FX_Bubble", bx, by, rot);
}

// Dashes at half the jellyfish's speed but slows more gently: 42.5, 36.1 and so on, falling below
// 3 on the eighteenth tick.
Meca_Mer_Poulpe::Meca_Mer_Poulpe(eng::Engine& e, const eng::Symbol* s) : SeaRiser(e, s, 3, 0.85, 50) {
    addClassName("Meca_Mer_Poulpe");
}

void Meca_Mer_Poulpe::Emit() {
    // Asks disposed() again before the second blot, in case the octopus went away during the first
    // spawn.
    for (int i = 0; i < 2 && !disposed(); ++i) {
        const float scale = static_cast<float>(r() / 2 + 0.5);
        const float rot = static_cast<float>(30 * r() - 15);
        const float iy = y() + static_cast<float>(10 * r() - 5);
        const float ix = x() + static_cast<float>(10 * r() - 5);
        if (auto fx = SpawnBeside(*this, "Mer_Poulpe_FX_Encre", ix, iy, rot)) {
            fx->setScaleX(scale);
            fx->setScaleY(scale);
        }
    }
}

// Swimmers.

Meca_Mer_Nageur::Meca_Mer_Nageur(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Mer_Nageur");
    // Between -2 and 2 on each axis; a draw of 0.25 gives -1, a drift to the left.
    SpeedX = 4 * e.random().next() - 2;
    SpeedY = 4 * e.random().next() - 2;
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Mer_Nageur::onFirstFrame() {
    // Kept apart from the live rotation, which a touch's tween changes.
    restRotation_ = static_cast<float>(360 * engine().random().next());
    setRotation(restRotation_);
    engine().scheduler().everyTick(shared_from_this(), [this] { Move(); });
}

void Meca_Mer_Nageur::Move() {
    if (!swimming_) return;
    setX(x() + static_cast<float>(SpeedX));
    // The step over the edge stands and the next one undoes it: 1199.5 at speed 1.5 goes to 1201,
    // then back to 1199.5. This relies on starting inside the box; more than a step outside, the
    // sign would flip on every tick.
    if (x() < kLeft || x() > kRight) SpeedX = -SpeedX;
    setY(y() + static_cast<float>(SpeedY));
    if (y() < kTop || y() > kBottom) SpeedY = -SpeedY;
}

void Meca_Mer_Nageur::Touched() {
    gotoAndPlay(kTouch);
    // Nothing sets this back to true: the tick goes on running, but Move returns at once.
    swimming_ = false;
    eng::Engine& e = engine();
    e.tween(*this, Prop::ScaleX, 0.8f, 1, 0.8f, eng::ease::elasticOut);
    e.tween(*this, Prop::ScaleY, 0.8f, 1, 0.8f, eng::ease::elasticOut);
    // From the rotation it swam at, so that touches in quick succession do not wind it round.
    replaceTween(e, spin_, *this, Prop::Rotation, restRotation_ - 3, restRotation_, 2);
}

// The kinds' own frames.

const std::vector<scenery::SceneryKind>& SeaMoverKinds() {
    using namespace scenery;
    // Static because Compiled() keeps pointers to these rows. Rows that stop on frame 1 wait for
    // the play() in their mechanic's Touched. The others loop by themselves: the sunfish enters at
    // a random frame from 2 to 21, and frame 21 sends it back to "Loop", so the frames from 22 on
    // are reached only by a jump such as the touch's. A custom action works only if the art's base
    // class is the mechanic it casts to.
    static const std::vector<SceneryKind> table = {
        // Boats and buoys rest on frame 1; a touch plays their rock and its sounds on frame 2.
        {.names = {"Mer_Barque"},
         .frames = {{1, {stop()}}, {2, {oneOf("Water_Splash_", 1, 3), oneOf("Wood_Hit_", 1, 4)}}},
         .slots = {"Zibou_1"}},
        {.names = {"Mer_Paquebot"},
         .frames = {{1, {stop()}}, {2, {oneOf("Water_Splash_", 1, 3), oneOf("Metal_Impact_", 1, 3)}}},
         .slots = {"Cochon_1", "Lapin_1"}},
        {.names = {"Mer_Bouteille"},
         .frames = {{1, {stop()}}, {2, {oneOf("Water_Splash_", 1, 3), cue("Doing_5")}}},
         .slots = {"Anim"}},
        {.names = {"Mer_Ile"},
         .frames = {{1, {stop()}}, {2, {oneOf("Water_Splash_", 1, 3), oneOf("Sand_", 1, 3)}}},
         .slots = {"Anim", "Ecureuil_1"}},
        {.names = {"Mer_Submarine"},
         .frames = {{1, {stop()}}, {2, {oneOf("Metal_Hit_", 1, 5)}}},
         .slots = {"Zibou_5", "Renard_1"}},
        // The shark laughs, then dives with a splash of its own.
        {.names = {"Mer_Requin"},
         .frames = {{1, {stop()}},
                    {2, {oneOf("Water_Splash_", 1, 3)}},
                    {3, {cue("Laugh_1")}},
                    {27, {spawn({.kinds = {"Mer_FX_Plouf"}, .from = SpawnRule::From::Self}), oneOf("Water_Splash_", 1, 3)}}}},
        {.names = {"Mer_Poisson_Jaune_Group_Anim", "Mer_Poisson_Rouge_Group", "Mer_Poisson_Vert_Group"},
         .frames = {{1, {stop()}}, {2, {oneOf("Woosh_", 1, 4)}}},
         .labels = {"Touch"}},
        // The sunfish and the turtle hold still while they react, then swim on.
        {.names = {"Mer_Poisson_Lune"},
         .frames = {{1, {randomStart(2, 21)}},
                    {21, {goPlay("Loop")}},
                    {22, {custom(StopSwimming), cue("Boum_4")}},
                    {129, {custom(SwimAgain)}}},
         .labels = {"Touch"}},
        {.names = {"Mer_Turtle"},
         .frames = {{1, {randomStart(2, 31)}},
                    {31, {goPlay("Loop")}},
                    {32, {custom(StopSwimming), oneOf("Wood_Barrel_Hit_", 1, 3)}},
                    {135, {custom(SwimAgain)}}},
         .labels = {"Touch"}},
        // Bubbles and ink flow while the reaction lasts.
        {.names = {"Mer_Meduse"},
         .frames = {{35, {goPlay(1)}}, {36, {oneOf({"Spider_1", "Spider_2"}), custom(EffectsOn)}}, {46, {custom(EffectsOff)}}},
         .labels = {"Touch"}},
        {.names = {"Mer_Poulpe"},
         .frames = {{30, {goPlay(1)}},
                    {31, {oneOf("Fart_", 1, 3), custom(EffectsOn)}},
                    {40, {custom(EffectsOff)}},
                    {49, {goPlay(1)}}},
         .labels = {"Touch"}},
    };
    return table;
}

namespace {

// A kind's instance on the mechanic its art names, running its row.
template <class M>
std::shared_ptr<Clip> scripted(eng::Engine& e, const eng::Symbol* s, const std::shared_ptr<const scenery::KindProgram>& p) {
    return std::make_shared<scenery::ScriptedKind<M>>(e, s, p);
}

// The art's base class picks the mechanic, not the row; a null symbol counts as naming none.
// Corals and swimmers have no branch, so a row on such art would run as a plain clip. A new
// mechanic with rows needs a branch here as well as its addBase call.
std::shared_ptr<Clip> makeSeaKind(eng::Engine& e, const eng::Symbol* s, const std::shared_ptr<const scenery::KindProgram>& p) {
    const std::string_view base = s ? std::string_view(s->baseClass) : std::string_view();
    if (base == "Meca_Mer_Baleine") return scripted<Meca_Mer_Baleine>(e, s, p);
    if (base == "Meca_Mer_Poisson") return scripted<Meca_Mer_Poisson>(e, s, p);
    if (base == "Meca_Mer_Shark") return scripted<Meca_Mer_Shark>(e, s, p);
    if (base == "Meca_Mer_Submarine") return scripted<Meca_Mer_Submarine>(e, s, p);
    if (base == "Meca_Mer_Barque") return scripted<Meca_Mer_Barque>(e, s, p);
    if (base == "Meca_Mer_Paquebot") return scripted<Meca_Mer_Paquebot>(e, s, p);
    if (base == "Meca_Mer_Bouee") return scripted<Meca_Mer_Bouee>(e, s, p);
    if (base == "Meca_Mer_Meduse") return scripted<Meca_Mer_Meduse>(e, s, p);
    if (base == "Meca_Mer_Poulpe") return scripted<Meca_Mer_Poulpe>(e, s, p);
    // Art that names no sea mechanic still plays its frames; the checker reports the missing class.
    return scripted<Clip>(e, s, p);
}

// Compiled on the first call and shared from then on. Each entry points at its row in the static
// table and owns its program through the shared pointer.
const std::vector<scenery::CatalogueEntry>& Compiled() {
    static const std::vector<scenery::CatalogueEntry> all = [] {
        std::vector<scenery::CatalogueEntry> out;
        for (const scenery::SceneryKind& k : SeaMoverKinds())
            out.push_back({&k, std::make_shared<const scenery::KindProgram>(k)});
        return out;
    }();
    return all;
}

}  // namespace

void RegisterSeaClasses(eng::Registry& r) {
    r.addBase<Meca_Mer_Baleine>("Meca_Mer_Baleine");
    r.addBase<Meca_Mer_Poisson>("Meca_Mer_Poisson");
    r.addBase<Meca_Mer_Shark>("Meca_Mer_Shark");
    r.addBase<Meca_Mer_Submarine>("Meca_Mer_Submarine");
    r.addBase<Meca_Mer_Barque>("Meca_Mer_Barque");
    r.addBase<Meca_Mer_Paquebot>("Meca_Mer_Paquebot");
    r.addBase<Meca_Mer_Bouee>("Meca_Mer_Bouee");
    r.addBase<Meca_Mer_Corail>("Meca_Mer_Corail");
    r.addBase<Meca_Mer_Meduse>("Meca_Mer_Meduse");
    r.addBase<Meca_Mer_Poulpe>("Meca_Mer_Poulpe");
    r.addBase<Meca_Mer_Nageur>("Meca_Mer_Nageur");
    std::vector<AssetRule> rules;
    for (const scenery::CatalogueEntry& c : Compiled())
        for (const std::string& name : c.record->names) {
            // Captured by value, so the factory holds its own share of the program. Each name gets
            // its own factory and asset rule, even where names share a row: the three fish groups
            // make three of each from one program.
            auto p = c.program;
            r.add(name, [p](eng::Engine& e, const eng::Symbol* s) { return makeSeaKind(e, s, p); });
            rules.push_back(scenery::AssetRuleFor(name, *p));
        }
    AddAssetRules(std::move(rules));
}
