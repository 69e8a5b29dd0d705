/*
 * Gives houses, belt robots and crates, sheep, wolves and the manor their behaviour by attaching
 * touch listeners, frame actions, ticks and timers to their clips. Constructors attach what a
 * whole class shares, while onFirstFrame looks up what depends on the kind and starts the tick or
 * the timer. The robots and sheep are carried: PickedUp halts their own motion, and Dropped
 * restores it and re-stacks the siblings by height. The tables that drive houses and carried kinds
 * also feed the asset rules at the end, so a changed frame number reaches both.
 */
#include "mechanics/StreetRobotsSheep.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Registry.h"
#include "mechanics/Wobble.h"
#include "shell/AssetRules.h"
#include "shell/SoundControl.h"

namespace {

using eng::Clip;
using eng::Prop;

constexpr std::pair<std::string_view, std::string_view> kHouseNotes[] = {
    {"Rue_Maison_A", "Xylophone_3"}, {"Rue_Maison_B", "Xylophone_7"}, {"Rue_Maison_C", "Xylophone_3"},
    {"Rue_Maison_D", "Xylophone_6"}, {"Rue_Maison_E", "Xylophone_6"}, {"Rue_Maison_G", "Xylophone_1"},
    {"Rue_Maison_H", "Xylophone_5"}, {"Rue_Maison_I", "Xylophone_8"}, {"Rue_Maison_J", "Xylophone_2"},
    {"Rue_Maison_K", "Xylophone_1"}, {"Rue_Maison_L", "Xylophone_4"}, {"Rue_Maison_M", "Xylophone_5"},
};

// A carried kind's frames: it rests on `rest`, its carried stretch jumps back to "Dragging" on
// `loopEnd`, and the frame after plays the drop's cues.
struct CarriedKind {
    std::string_view kind;
    int rest;
    // The jump back on this frame keeps ordinary play inside the loop, so the cues on loopEnd + 1
    // are reached by a jump past it.
    int loopEnd;
    enum Cues : std::uint8_t { Crate, Robot, ZibouRobot } cues;
};
// Robot_Caisse_C, for example, stops on frame 4, jumps back to "Dragging" from frame 35 and plays
// its drop cues on frame 36.
constexpr CarriedKind kCarriedKinds[] = {
    {"Robot_Caisse_A", 1, 17, CarriedKind::Crate},          {"Robot_Caisse_B", 1, 49, CarriedKind::Crate},
    {"Robot_Caisse_C", 4, 35, CarriedKind::Crate},          {"Robot_Robot_Cochon", 1, 18, CarriedKind::Robot},
    {"Robot_Robot_Ecureuil", 1, 26, CarriedKind::Robot},    {"Robot_Robot_Lapin", 1, 25, CarriedKind::Robot},
    {"Robot_Robot_Renard", 1, 16, CarriedKind::Robot},      {"Robot_Robot_Zibou", 1, 13, CarriedKind::ZibouRobot},
};

// The pointer leads into the constant table and stays valid for the whole run; nullptr means the
// kind gets no frame actions.
const CarriedKind* carriedKindOf(std::string_view kind) {
    for (const CarriedKind& k : kCarriedKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// The cue families the movers pick from, built once.
const std::vector<std::string_view> kMetalImpact = {"Metal_Impact_1", "Metal_Impact_2", "Metal_Impact_3"};
const std::vector<std::string_view> kMetalClose = {"Metal_Close_1", "Metal_Close_2", "Metal_Close_3"};
const std::vector<std::string_view> kMetalHit = {"Metal_Hit_1", "Metal_Hit_2", "Metal_Hit_3", "Metal_Hit_4", "Metal_Hit_5"};
const std::vector<std::string_view> kMecanic = {"Mecanic_1", "Mecanic_2"};
const std::vector<std::string_view> kPok = {"Pok_1", "Pok_2", "Pok_3"};
const std::vector<std::string_view> kBaa = {"Sheep_1", "Sheep_2", "Sheep_3", "Sheep_4", "Sheep_5"};
const std::vector<std::string_view> kGrassHit = {"Grass_Hit_1", "Grass_Hit_2", "Grass_Hit_3", "Grass_Hit_4"};
const std::vector<std::string_view> kScary = {"Piano_Scary_1", "Piano_Scary_2", "Piano_Scary_3", "Piano_Scary_4",
                                              "Piano_Scary_5"};

void oneOf(const std::vector<std::string_view>& cues) { SoundControl::PlayRandomSound(cues); }

void squash(Clip& self, float from) { self.engine().tween(self, Prop::ScaleY, from, 1.0f, 0.7f, eng::ease::elasticOut); }

// The pose a ceil(4r) draw names: any value other than 1 to 3 is the fourth.
std::string_view poseOf(double r, bool moving) {
    static constexpr std::string_view kRest[] = {"Pos1", "Pos2", "Pos3", "Pos4"};
    static constexpr std::string_view kMove[] = {"goto_Pos1", "goto_Pos2", "goto_Pos3", "goto_Pos4"};
    // A draw of 0.3 gives ceil(1.2) = 2, hence index 1 and "Pos2"; 0.9 gives 4 and a draw of
    // exactly 0 gives 0, and both land on index 3, "Pos4".
    const int n = static_cast<int>(std::ceil(r * 4));
    const int i = n >= 1 && n <= 3 ? n - 1 : 3;
    return moving ? kMove[i] : kRest[i];
}

}  // namespace

void SortItems(eng::DisplayObject& parent) {
    std::vector<std::pair<float, eng::DisplayObject*>> items;
    items.reserve(parent.numChildren());
    // The children are copied out first because bringToFront reorders the very list this loop
    // walks. With y of 300, 100 and 200, the moves go 100, 200, 300, and the child at 300 ends on
    // top.
    for (const auto& c : parent.children()) items.emplace_back(c->y(), c.get());
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Moving each child to the top in ascending order of y leaves them stacked in that order.
    for (const auto& item : items) parent.bringToFront(item.second);
}

std::string_view HouseNoteOf(std::string_view kind) {
    for (auto& [k, note] : kHouseNotes)
        if (k == kind) return note;
    return {};
}

// Houses.

Meca_Rue_Maison::Meca_Rue_Maison(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Rue_Maison");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        squash(*this, 1.02f);
        gotoAndPlay(2);  // the note sounds again even in the middle of the wobble
    });
    addFrameScript(1, [this] { stop(); });
    // note_ is still empty when this action is attached. It is read when frame 2 runs, by which
    // time onFirstFrame has filled it in.
    addFrameScript(2, [this] {
        if (!note_.empty()) SoundControl::PlaySound(note_);
    });
}

void Meca_Rue_Maison::onFirstFrame() {
    note_ = HouseNoteOf(className());
    eng::Random& r = engine().random();
    for (int i = 1; i <= 59; ++i) {
        eng::DisplayObject* shutter = childByName("Volet_" + std::to_string(i));
        if (!shutter) continue;  // only shutters that exist draw
        // True for draws above 0 and up to 0.2, so about one shutter in five starts on "Closing";
        // 0.15 gives ceil(0.75) = 1, while 0.5 gives 3.
        if (std::ceil(r.next() * 5) != 1) continue;
        if (Clip* c = shutter->asClip()) c->gotoAndStop(std::string_view("Closing"));
    }
}

// Carrying.

// Robots and crates.

Meca_Robot_Object::Meca_Robot_Object(eng::Engine& e, const eng::Symbol* s) : Carried(e, s) {
    addClassName("Meca_Robot_Object");
}

double Meca_Robot_Object::BeltSpeed(float y, double otherwise) {
    struct Band {
        float from, to;
        double speed;
    };
    static constexpr Band kBands[] = {{120, 200, 3.7}, {250, 330, 2.6}, {380, 460, 4.5}, {510, 590, 2.6}, {640, 720, 3.7}};
    // Both edges are excluded: y = 300 gives 2.6, but y = 250 or y = 225 matches no band and
    // returns `otherwise`.
    for (const Band& b : kBands)
        if (y > b.from && y < b.to) return b.speed;
    return otherwise;
}

void Meca_Robot_Object::onFirstFrame() {
    addKindFrames();
    // Off the belts the object keeps the speed it was given beforehand, which is 0 unless someone
    // set Vitesse.
    Vitesse = BeltSpeed(y(), Vitesse);
    // Registered here and not in the constructor, because shared_from_this needs a shared_ptr that
    // already owns the object.
    engine().scheduler().everyTick(shared_from_this(), [this] { Move(); });
}

void Meca_Robot_Object::addKindFrames() {
    const CarriedKind* k = carriedKindOf(className());
    if (!k) return;
    addFrameScript(k->rest, [this] { stop(); });
    addFrameScript(k->loopEnd, [this] { gotoAndPlay(std::string_view("Dragging")); });
    switch (k->cues) {
        case CarriedKind::Crate:
            addFrameScript(k->loopEnd + 1, [] {
                oneOf(kMetalImpact);
                oneOf(kPok);
            });
            break;
        case CarriedKind::Robot:
            addFrameScript(k->loopEnd + 1, [] {
                oneOf(kMetalClose);
                oneOf(kPok);
            });
            break;
        case CarriedKind::ZibouRobot:
            // After the drop cues on frame 14 this kind moves on to a randomly drawn pose, where
            // the other kinds simply play on.
            addFrameScript(k->loopEnd + 1, [this] {
                oneOf(kMetalClose);
                oneOf(kMecanic);
                oneOf(kPok);
                gotoAndPlay(poseOf(engine().random().next(), true));
            });
            // Whichever of these frames the playhead meets first ends the move begun by a goto_Pos
            // jump.
            for (int f : {35, 50, 65, 79}) addFrameScript(f, [this] { stop(); });
            // Frame 1 ran before these were added: the first pose is taken here, once.
            if (currentFrame() == 1) gotoAndStop(poseOf(engine().random().next(), false));
            break;
    }
}

bool Meca_Robot_Object::CanBeCarried() {
    // A shell that hides Zibou or a heart stays on its belt; its first touch ends its answering for good.
    if (IsZibou) shellTouched_ = true;
    // Nothing clears the flag, so SetIsZibou(false) after a touch does not make the shell
    // carriable again.
    return !shellTouched_;
}

void Meca_Robot_Object::Refused() { Wobble(*this, 0, kMetalImpact); }

void Meca_Robot_Object::PickedUp() {
    oneOf(kMetalHit);
    // Move goes on running every tick during the carry; a speed of 0 keeps it from pulling the
    // object away from the finger.
    Vitesse = 0;
    gotoAndPlay(std::string_view("Dragging"));
    // Ends the tweens of an earlier pick-up or drop, which would otherwise go on writing the same
    // two scales as the new ones.
    for (eng::TweenId t : grow_) engine().scheduler().cancelTween(t);
    grow_[0] = engine().tween(*this, Prop::ScaleX, 1, 1.2f, 1, eng::ease::elasticOut);
    grow_[1] = engine().tween(*this, Prop::ScaleY, 1, 1.2f, 1, eng::ease::elasticOut);
}

void Meca_Robot_Object::Dropped() {
    // PickedUp left Vitesse at 0, so an object dropped between belts stays where it was put: y =
    // 225 keeps 0, while y = 400 gives 4.5.
    Vitesse = BeltSpeed(y(), Vitesse);
    gotoAndPlay(std::string_view("Dropped"));
    // The drop may have changed y, so the stacking has to be worked out afresh.
    if (eng::DisplayObject* p = parent()) SortItems(*p);
    for (eng::TweenId t : grow_) engine().scheduler().cancelTween(t);
    grow_[0] = engine().tween(*this, Prop::ScaleX, 1, 1, 1, eng::ease::elasticOut);
    grow_[1] = engine().tween(*this, Prop::ScaleY, 1, 1, 1, eng::ease::elasticOut);
}

void Meca_Robot_Object::Move() {
    // A positive Vitesse moves left. From x = -299 at speed 3.7 the step gives -302.7, and the
    // object re-enters at 1300. The tests are strict, so an object standing exactly on 1300 or
    // -300 is not thrown back to the other side.
    float nx = x() - static_cast<float>(Vitesse);
    if (nx < -300) nx = 1300;
    else if (nx > 1300) nx = -300;
    setX(nx);
}

// Sheep.

Meca_Sheep::Meca_Sheep(eng::Engine& e, const eng::Symbol* s) : Carried(e, s) {
    addClassName("Meca_Sheep");
    // Each sheep draws its own delay, from 5000 up to 25000 (a draw of 0.5 gives 15000), so that a
    // flock does not hop in step.
    MyTime = static_cast<int>(5000 + 20000 * e.random().next());
    // The stops on frames 4 and 19 hold the playhead, so the bleat on 5 and the grass sound on 20
    // need a jump or a play to get past them. Frame 33 returns to "OFF", the label Hop waits for.
    addFrameScript(4, [this] { stop(); });
    addFrameScript(5, [] { oneOf(kBaa); });
    addFrameScript(19, [this] { stop(); });
    addFrameScript(20, [] { oneOf(kGrassHit); });
    addFrameScript(33, [this] { gotoAndStop(std::string_view("OFF")); });
}

void Meca_Sheep::onFirstFrame() {
    TheTimer = engine().scheduler().createTimer(shared_from_this(), MyTime, [this] { Hop(); });
    engine().scheduler().startTimer(TheTimer, engine().nowMs());
}

void Meca_Sheep::Hop() {
    // A timer that fires during a jump, a carry or a landing is ignored, so the hop cannot cut
    // another movement short.
    if (onLabel("OFF")) gotoAndPlay(std::string_view("Jump"));
}

void Meca_Sheep::PickedUp() {
    engine().scheduler().stopTimer(TheTimer);
    gotoAndPlay(std::string_view("Dragging"));
}

void Meca_Sheep::Dropped() {
    // PickedUp stopped the timer; without this restart a sheep carried once would no longer hop by
    // itself.
    engine().scheduler().resetTimer(TheTimer);
    engine().scheduler().startTimer(TheTimer, engine().nowMs());
    gotoAndPlay(std::string_view("Dropped"));
    if (eng::DisplayObject* p = parent()) SortItems(*p);
}

// Wolves: one at a time peeks out of its cover; touched while peeking it yelps and runs, and at the
// end of its run the meadow starts the next one.

Meca_Sheep_Wolf::Meca_Sheep_Wolf(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Sheep_Wolf");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        if (onLabel("Loop")) gotoAndPlay(std::string_view("Touch"));
    });
    // The peeking loop turns back here, so frames 106 onwards, with the yelp and the run, belong
    // to the jump to "Touch".
    addFrameScript(105, [this] { gotoAndPlay(std::string_view("Loop")); });
    addFrameScript(106, [] { SoundControl::PlaySound("Wolf_Hip_1"); });
    addFrameScript(113, [] { SoundControl::PlaySound("Wolf_Run_1"); });
    addFrameScript(150, [this] {
        // The cast looks for the den interface on the parent, and a wolf placed in any other
        // parent just finishes its run. The next wolf is asked for on frame 150, while this one
        // still has frames to play before it stops on 156.
        if (auto* den = dynamic_cast<WolfDen*>(parent())) den->PickRandomLoup();
    });
    addFrameScript(156, [this] { stop(); });
}

// The manor: a scary chord and a shiver; its own frames play on as they are.

Meca_Halloween_Manor::Meca_Halloween_Manor(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Halloween_Manor");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        oneOf(kScary);
        squash(*this, 1.01f);
    });
}

void RegisterStreetRobotsSheepClasses(eng::Registry& r) {
    r.addBase<Meca_Rue_Maison>("Meca_Rue_Maison");
    r.addBase<Meca_Robot_Object>("Meca_Robot_Object");
    r.addBase<Meca_Sheep>("Meca_Sheep");
    r.addBase<Meca_Sheep_Wolf>("Meca_Sheep_Wolf");
    r.addBase<Meca_Halloween_Manor>("Meca_Halloween_Manor");

    // What the frames above and the level scripts need of each kind's art.
    std::vector<AssetRule> rules;
    // Two frames are enough for a house, since its note sounds on frame 2.
    for (auto& [kind, note] : kHouseNotes) rules.push_back({std::string(kind), 2, {}, {}});
    for (const CarriedKind& k : kCarriedKinds) {
        // The last frame needed is the one with the drop cues: a loopEnd of 17 asks for 18 frames.
        AssetRule a{std::string(k.kind), k.loopEnd + 1, {"Dragging", "Dropped"}, {}};
        if (k.cues == CarriedKind::ZibouRobot) {
            // The pose stops reach frame 79, far past the drop cues on 14, so the general count
            // would be too low for this kind.
            a.minFrames = 79;
            a.labels.insert(a.labels.end(), {"Pos1", "Pos2", "Pos3", "Pos4", "goto_Pos1", "goto_Pos2", "goto_Pos3", "goto_Pos4"});
        }
        rules.push_back(std::move(a));
    }
    // Frame 33 carries the last sheep action, and the four labels are those the Meca_Sheep methods
    // jump to or test.
    for (const char* sheep : {"Sheep_Horn_C", "Sheep_Small_A", "Sheep_Small_B"})
        rules.push_back({sheep, 33, {"OFF", "Jump", "Dragging", "Dropped"}, {}});
    rules.push_back({"Sheep_Wolf", 156, {"Loop", "Touch", "Waiting"}, {}});
    AddAssetRules(std::move(rules));
}
