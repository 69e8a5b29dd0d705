/*
 * Provides the small functions with which scenery records are written, and the text names of the
 * touch behaviours. Each builder returns a plain FrameAction value and touches no clip; nested
 * actions are stored inside their parent action. KindProgram later compiles these values, so the
 * fields filled here must be the ones it reads for that operation.
 */
#include "scenery/SceneryKind.h"

#include "engine/DisplayObject.h"

namespace scenery {

// These texts are matched against isA by TouchBehaviourOf, so they must equal the class names the
// engine objects answer to. Plain and values outside the enumeration give an empty name.
std::string_view BehaviourName(Behaviour b) {
    switch (b) {
        case Behaviour::Plain: return "";
        case Behaviour::Meca_Touch: return "Meca_Touch";
        case Behaviour::Meca_Touch_Play: return "Meca_Touch_Play";
        case Behaviour::Meca_Touch_Only: return "Meca_Touch_Only";
        case Behaviour::Meca_Touch_Count: return "Meca_Touch_Count";
        case Behaviour::Meca_Touch_Remove: return "Meca_Touch_Remove";
        case Behaviour::Meca_Touch_Remove2: return "Meca_Touch_Remove2";
        case Behaviour::Meca_Touch_Path: return "Meca_Touch_Path";
        case Behaviour::Meca_Touch_Scrub: return "Meca_Touch_Scrub";
        case Behaviour::Meca_Touch_Scrub_Play: return "Meca_Touch_Scrub_Play";
        case Behaviour::Meca_Touch_Scrub_Only: return "Meca_Touch_Scrub_Only";
        case Behaviour::Meca_Touch_Play_Stop: return "Meca_Touch_Play_Stop";
    }
    return "";
}

std::string_view TouchBehaviourOf(const eng::DisplayObject& o) {
    // The loop relies on the order of the enumeration: the touch behaviours must stand together,
    // from Meca_Touch to Meca_Touch_Play_Stop. An object that answers to several names gets the
    // earliest in that order.
    for (auto b = static_cast<int>(Behaviour::Meca_Touch); b <= static_cast<int>(Behaviour::Meca_Touch_Play_Stop); ++b)
        if (std::string_view name = BehaviourName(static_cast<Behaviour>(b)); o.isA(name)) return name;
    return "";
}

namespace {
FrameAction make(Op op) {
    FrameAction a;
    a.op = op;
    return a;
}
FrameAction jump(Op op, std::string label) {
    FrameAction a = make(op);
    a.text = {std::move(label)};
    return a;
}
// Leaves the text empty, which is how compile tells a jump to a frame from a jump to a label.
FrameAction jump(Op op, int frame) {
    FrameAction a = make(op);
    a.frame = frame;
    return a;
}
// Stores an inclusive range as a size and an offset for ceil(r * n + k). Frames 5 to 8 become n =
// 4 and k = 4, and a draw of 0.3 gives ceil(5.2) = 6.
FrameAction randomFrame(Op op, int first, int last) {
    FrameAction a = make(op);
    a.k = first - 1;
    a.n = last - first + 1;
    return a;
}
// The action for the target travels in the then list, which otherwise holds the branch of a
// chance.
FrameAction tell(std::string path, FrameAction what, bool sibling) {
    FrameAction a = make(Op::Tell);
    a.text = {std::move(path)};
    a.sibling = sibling;
    a.then = {std::move(what)};
    return a;
}
}  // namespace

FrameAction stop() { return make(Op::Stop); }
FrameAction play() { return make(Op::Play); }

FrameAction cue(std::string name) {
    FrameAction a = make(Op::Cue);
    a.text = {std::move(name)};
    return a;
}

FrameAction oneOf(std::vector<std::string> names) {
    FrameAction a = make(Op::CueOneOf);
    a.text = std::move(names);
    return a;
}

// Both ends are included: a stem of Bird with 1 and 3 gives Bird1, Bird2 and Bird3. If last is
// below first, the list is empty.
FrameAction oneOf(const std::string& stem, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(stem + std::to_string(i));
    return oneOf(std::move(names));
}

FrameAction goPlay(std::string label) { return jump(Op::GoPlay, std::move(label)); }
FrameAction goPlay(int frame) { return jump(Op::GoPlay, frame); }
FrameAction goStop(std::string label) { return jump(Op::GoStop, std::move(label)); }
FrameAction goStop(int frame) { return jump(Op::GoStop, frame); }
FrameAction randomStart(int first, int last) { return randomFrame(Op::RandomStart, first, last); }
FrameAction randomStill(int first, int last) { return randomFrame(Op::RandomStill, first, last); }

// The first list runs about once in k times; a k of 4 means one time in four. Either list may be
// empty, and that outcome then does nothing.
FrameAction chance(int k, std::vector<FrameAction> then, std::vector<FrameAction> otherwise) {
    FrameAction a = make(Op::Chance);
    a.k = k;
    a.then = std::move(then);
    a.otherwise = std::move(otherwise);
    return a;
}

// Needs no k, since the interpreter splits the draw into two fixed halves.
FrameAction coinFlip(std::vector<FrameAction> then, std::vector<FrameAction> otherwise) {
    FrameAction a = make(Op::CoinFlip);
    a.then = std::move(then);
    a.otherwise = std::move(otherwise);
    return a;
}

FrameAction removeSelf() { return make(Op::RemoveSelf); }
FrameAction parentStop() { return make(Op::ParentStop); }
FrameAction parentPlay() { return make(Op::ParentPlay); }
FrameAction parentRestart() { return make(Op::ParentRestart); }
FrameAction parentRewind() { return make(Op::ParentRewind); }

// Borrows the two fields of a range for two separate values, pixels first and seconds second; the
// interpreter reads them in that order.
FrameAction shake(float pixels, float seconds) {
    FrameAction a = make(Op::ShakeParent);
    a.x = {pixels, seconds};
    return a;
}

FrameAction spawn(SpawnRule rule) {
    FrameAction a = make(Op::SpawnEffect);
    a.spawn = std::move(rule);
    return a;
}

FrameAction place(Range x) {
    FrameAction a = make(Op::Place);
    a.x = x;
    return a;
}

// Marks y as given; without hasY the interpreter would leave the vertical position alone, whatever
// the range holds.
FrameAction place(Range x, Range y) {
    FrameAction a = place(x);
    a.y = y;
    a.hasY = true;
    return a;
}

FrameAction turn(Range degrees) {
    FrameAction a = make(Op::Turn);
    a.x = degrees;
    return a;
}

FrameAction resize(Range scale) {
    FrameAction a = make(Op::Resize);
    a.x = scale;
    return a;
}

FrameAction bringToFront() { return make(Op::BringToFront); }
FrameAction tellChild(std::string path, FrameAction what) { return tell(std::move(path), std::move(what), false); }
// The path is followed from the parent of the acting clip, so it starts with the sibling's own
// name.
FrameAction tellSibling(std::string path, FrameAction what) { return tell(std::move(path), std::move(what), true); }

FrameAction setVar(std::string name, double value) {
    FrameAction a = make(Op::SetVar);
    a.text = {std::move(name)};
    a.x = {static_cast<float>(value), static_cast<float>(value)};
    return a;
}

FrameAction custom(CustomFn fn) {
    FrameAction a = make(Op::Custom);
    a.custom = fn;
    return a;
}

}  // namespace scenery
