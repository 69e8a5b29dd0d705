#include "mechanics/Vehicles.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/Registry.h"
#include "mechanics/TouchBehaviours.h"
#include "shell/SoundControl.h"

namespace {

using eng::Clip;
using eng::Prop;

// Cars and train parts share this table, looked up by exact class name; a kind without a row stays
// silent.
constexpr std::pair<std::string_view, std::string_view> kVehicleCues[] = {
    {"Car_A1", "Car_Klaxon_1"},
    {"Car_A2", "Car_Klaxon_1"},
    {"Car_A3", "Car_Klaxon_1"},
    {"Car_A4", "Car_Klaxon_1"},
    {"Car_A5", "Car_Klaxon_1"},
    {"Car_B1", "Car_Klaxon_4"},
    {"Car_B2", "Car_Klaxon_4"},
    {"Car_B3", "Car_Klaxon_4"},
    {"Car_B4", "Car_Klaxon_4"},
    {"Car_C1", "Car_Klaxon_2"},
    {"Car_C2", "Car_Klaxon_2"},
    {"Car_C3", "Car_Klaxon_2"},
    {"Car_D1", "Car_Klaxon_3"},
    {"Car_D2", "Car_Klaxon_3"},
    {"Car_D3", "Car_Klaxon_3"},
    {"Car_Bus", "Truck_Klaxon_1"},
    {"Car_Camion", "Truck_Siren_1"},
    {"Train_Locomotive", "Train_1"},
    {"Train_Wagon_Charbon", "Doing_1"},
    {"Train_Wagon_Passager_A", "Doing_5"},
    {"Train_Wagon_Betail_A", "Doing_6"},
    {"Train_Wagon_Marchandise_B", "Doing_7"},
    {"Train_Wagon_Citerne", "Doing_1"},
    {"Train_Wagon_Passager_B", "Doing_5"},
    {"Train_Wagon_Betail_B", "Doing_6"},
    {"Train_Wagon_Marchandise_A", "Doing_7"},
    {"Train_Wagon_Bois", "Doing_6"},
};

// Speeds move in steps of a few tenths; doubles drift by far less than this.
constexpr double kEps = 1e-6;

// A vehicle whose art lacks this wheel, or has one that is not a clip, is simply skipped.
void playWheel(Clip& self, const char* name, bool playing) {
    if (eng::DisplayObject* w = self.childByName(name))
        if (Clip* c = w->asClip()) playing ? c->play() : c->stop();
}

void squash(Clip& self, float from) {
    self.engine().tween(self, Prop::ScaleY, from, 1.0f, 0.7f, eng::ease::elasticOut);
}

}  // namespace

std::string_view VehicleCueOf(std::string_view kind) {
    for (auto& [k, cue] : kVehicleCues)
        if (k == kind) return cue;
    return {};
}

// Cars.

Meca_Car_Object::Meca_Car_Object(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Car_Object");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
    addFrameScript(2, [this] {
        if (!horn_.empty()) SoundControl::PlaySound(horn_);
    });
}

void Meca_Car_Object::onFirstFrame() {
    horn_ = VehicleCueOf(className());
    engine().scheduler().everyTick(shared_from_this(), [this] { Move(); });
}

void Meca_Car_Object::Move() {
    // The step uses the speed left by the previous tick, as Vitesse is adjusted further down. Any
    // direction other than "ToTheLeft" counts as right.
    setX(x() + static_cast<float>(MovingSens == "ToTheLeft" ? -Vitesse : Vitesse));
    // The wheels follow CanMove, not the speed, so they stop as soon as braking begins.
    playWheel(*this, "Wheel_AV", CanMove);
    playWheel(*this, "Wheel_AR", CanMove);
    if (CanMove) {
        // The margin keeps rounding from causing an extra step: a speed of 2.9999999999999996
        // counts as having reached a limit of 3.
        if (Vitesse < MaxVitesse - kEps) Vitesse += Freinage;
        // Wrapping belongs to the running state only; a car braking past an edge stays there until
        // it may move again.
        if (x() < -400) setX(1400);
        else if (x() > 1400) setX(-400);
    } else if (Vitesse > kEps) {
        // Steps of 0.2 from the speeds in use end exactly at rest; a rounding crumb must not roll it back.
        Vitesse = std::max(0.0, Vitesse - Freinage);
        if (Vitesse < kEps) Vitesse = 0;
    }
}

void Meca_Car_Object::Touched() {
    squash(*this, 0.9f);
    play();  // from frame 1 the horn sounds; during the honk it plays on and does not restart it
}

Car_Feu_Tricolore::Car_Feu_Tricolore(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Play");
    // Only a light at rest changes; a touch while it turns plays on from where it stands, which it does.
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { play(); });
    // One full cycle takes two touches: from the rest on 5 a touch plays through 6 to the rest on
    // 25, and the next plays through 26 to 42, which returns to "Green".
    addFrameScript(1, [this] { TrafficLight_Is_Red = false; });
    addFrameScript(5, [this] { stop(); });
    addFrameScript(6, [this] {
        // The flag flips as the change begins, not when the light comes to rest on frame 25.
        TrafficLight_Is_Red = true;
        SoundControl::PlaySound("Car_Brake_1");
        SoundControl::PlaySound("Bip_5");
        SoundControl::PlaySound("Doing_1");
    });
    addFrameScript(22, [] { SoundControl::PlaySound("Bip_4"); });
    addFrameScript(25, [this] { stop(); });
    addFrameScript(26, [this] {
        TrafficLight_Is_Red = false;
        SoundControl::PlaySound("Car_Start_1");
        SoundControl::PlaySound("Bip_6");
        SoundControl::PlaySound("Doing_1");
    });
    addFrameScript(42, [this] { gotoAndPlay(std::string_view("Green")); });
}

// The train.

Meca_Train_Object::Meca_Train_Object(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Train_Object");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        squash(*this, 1.05f);
        play();
    });
    addFrameScript(2, [this] {
        if (!cue_.empty()) SoundControl::PlaySound(cue_);
    });
}

void Meca_Train_Object::onFirstFrame() {
    cue_ = VehicleCueOf(className());
    engine().scheduler().everyTick(shared_from_this(), [this] { Move(); });
}

void Meca_Train_Object::ChangeSensToLeft() {
    MovingSens = "ToTheLeft";
    // The mirror lies on the horizontal scale while the touch pulse works on the vertical one, so
    // a touch during a turn does not undo it.
    setScaleX(-1);
}

void Meca_Train_Object::Move() {
    const bool left = IsToTheLeft();
    setPosition(x() + static_cast<float>(left ? -Vitesse : Vitesse), left ? kUpperTrackY : kLowerTrackY);
    // A vehicle that turns keeps its height until the next tick puts it on the other track. What it
    // ran past the bound is folded back, so that a vehicle placed off the step runs a loop as long as
    // everybody's and the train keeps its spacing however long it runs.
    if (!left && x() >= kTurnRight) {
        setX(2 * kTurnRight - x());
        ChangeSensToLeft();
    } else if (left && x() <= kTurnLeft) {
        setX(2 * kTurnLeft - x());
        MovingSens = "ToTheRight";
        setScaleX(1);
    }
}

// Mine carts: the path clip that carries a cart is not touched; the cart bumps and clanks.

Meca_Mines_Charriot::Meca_Mines_Charriot(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Mines_Charriot");
    // A touch during a bump lets it play on, so the clank is not repeated until the playhead
    // passes frame 2 again.
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { play(); });
    addFrameScript(2, [] { SoundControl::PlayRandomSound({"Metal_Impact_1", "Metal_Impact_2", "Metal_Impact_3"}); });
}

// The zoo jeep.

Meca_Zoo_Jeep::Meca_Zoo_Jeep(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Zoo_Jeep");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Zoo_Jeep::onFirstFrame() { engine().scheduler().everyTick(shared_from_this(), [this] { Move(); }); }

void Meca_Zoo_Jeep::Move() {
    setX(x() + static_cast<float>(MovingSens == "ToTheLeft" ? -Vitesse : Vitesse));
    playWheel(*this, "Wheel_1", CanMove);
    playWheel(*this, "Wheel_2", CanMove);
    if (CanMove) {
        if (Vitesse < MaxVitesse - kEps) Vitesse += Freinage;
        // No test of the direction is needed: while the jeep is still past an edge, each tick sets
        // the same direction and scale again.
        if (x() < -400) {
            MovingSens = "ToTheRight";
            setScaleX(1);
        } else if (x() > 1400) {
            MovingSens = "ToTheLeft";
            setScaleX(-1);
        }
    } else if (Vitesse > kEps) {
        Vitesse -= Freinage;
        // Also catches a step that went below zero: 0.1 less a step of 0.2 gives -0.1, which
        // becomes 0 instead of rolling the jeep backwards.
        if (Vitesse < kEps) Vitesse = 0;
    }
}

void Meca_Zoo_Jeep::Touched() {
    squash(*this, 0.95f);
    play();
    // Only the wish to move changes here; Move then speeds up or brakes over the following ticks.
    // The flip comes before the sound, so the horn marks a start and the brake a stop.
    CanMove = !CanMove;
    SoundControl::PlaySound(CanMove ? "Car_Klaxon_3" : "Car_Brake_2");
    SoundControl::PlayRandomSound({"Pok_1", "Pok_2", "Pok_3"});
}

void RegisterVehicleClasses(eng::Registry& r) {
    r.addBase<Meca_Car_Object>("Meca_Car_Object");
    r.addBase<Meca_Train_Object>("Meca_Train_Object");
    r.addBase<Meca_Mines_Charriot>("Meca_Mines_Charriot");
    r.addBase<Meca_Zoo_Jeep>("Meca_Zoo_Jeep");
    // Registered under its own name, although its constructor tags it as Meca_Touch_Play; the four
    // classes above use one name for both.
    r.add<Car_Feu_Tricolore>("Car_Feu_Tricolore");
}
