/*
 * Compiles a scenery record into the flat form that the interpreter runs. The constructor groups
 * the actions by frame, and emitList and compile call each other to lay out nested lists in one
 * array. Along the way they copy names into the program's storage and note the labels and highest
 * frame that the art must have. All of this happens during construction, so the record itself need
 * not outlive it.
 */
#include "scenery/KindProgram.h"

#include <algorithm>
#include <map>

namespace scenery {

namespace {
// Says which labels a behaviour needs in the art, apart from those the record names;
// Meca_Touch_Count is the one that needs Destroy as well. Behaviours that reach the default add
// none.
bool jumpsToLabel(Behaviour b, std::string_view label) {
    switch (b) {
        case Behaviour::Meca_Touch:
        case Behaviour::Meca_Touch_Only:
        case Behaviour::Meca_Touch_Remove2:
        case Behaviour::Meca_Touch_Path:
        case Behaviour::Meca_Touch_Scrub:
        case Behaviour::Meca_Touch_Scrub_Only: return label == "Touch";
        case Behaviour::Meca_Touch_Count: return label == "Touch" || label == "Destroy";
        default: return false;
    }
}
}  // namespace

KindProgram::KindProgram(const SceneryKind& kind) : behaviour_(kind.behaviour), variables_(kind.variables), slots_(kind.slots) {
    for (std::string_view l : {"Touch", "Destroy"})
        if (jumpsToLabel(behaviour_, l)) needLabel(std::string(l));
    for (const std::string& l : kind.labels) needLabel(l);

    // Entries may name a frame more than once ("2 to 6, each" and "6: ..."): their lists join in order.
    std::map<int, std::vector<const FrameAction*>> lists;
    // Frames start at 1, so an entry from 0 to 3 covers 1, 2 and 3. The map holds pointers into
    // the record, which are good only while the constructor runs.
    for (const FrameEntry& e : kind.frames)
        for (int f = std::max(1, e.first); f <= e.last; ++f)
            for (const FrameAction& a : e.actions) lists[f].push_back(&a);
    const int top = lists.empty() ? 0 : lists.rbegin()->first;
    // This counts the frames with actions; compile raises the figure further for jump targets and
    // random ranges.
    highestFrame_ = std::max(highestFrame_, top);
    // The extra slot lets a frame number serve directly as the index: a top frame of 26 needs 27
    // slots, and slot 0 stays empty.
    byFrame_.assign(static_cast<std::size_t>(top) + 1, Span{});
    for (auto& [frame, list] : lists) byFrame_[static_cast<std::size_t>(frame)] = emitList(list);
}

Span KindProgram::emitList(const std::vector<const FrameAction*>& list) {
    // A list's steps stand together; the sub-lists of its chance steps go after them.
    const Span span{static_cast<std::uint32_t>(steps_.size()), static_cast<std::uint32_t>(list.size())};
    // Room for the whole list is taken before compiling, so that nested lists land behind it. A
    // chance with branches of 2 and 1 steps, followed by a stop, fills 0 and 1 for the outer list,
    // 2 and 3 for the first branch and 4 for the second.
    steps_.resize(steps_.size() + list.size());
    for (std::uint32_t i = 0; i < span.count; ++i) {
        Step s = compile(*list[i]);  // may append sub-lists and move the array: index it afterwards
        steps_[span.begin + i] = s;
    }
    return span;
}

// Copies the text and returns a view of the copy, which stays valid as long as the program lives.
// Views of the record's own strings would dangle once the record is gone.
std::string_view KindProgram::intern(const std::string& s) {
    strings_.push_back(s);
    return strings_.back();
}

// Empty and repeated labels are dropped, so the art is asked for each label once.
void KindProgram::needLabel(const std::string& l) {
    if (!l.empty() && std::find(labels_.begin(), labels_.end(), l) == labels_.end()) labels_.push_back(l);
}

std::vector<std::string_view> KindProgram::cues() const {
    std::vector<std::string_view> out;
    const auto add = [&out](std::string_view c) {
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    };
    // The array also holds the steps of nested lists, so cues inside chance branches are found
    // without recursion.
    for (const Step& s : steps_)
        if (s.op == Op::Cue) add(s.text);
    for (const auto& list : cueLists_)
        for (std::string_view c : list) add(c);
    return out;
}

int KindProgram::variableIndex(std::string_view name) const {
    for (std::size_t i = 0; i < variables_.size(); ++i)
        if (variables_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Translates one action. The step is built as a local value, because compiling its branches can
// move the array of steps.
Step KindProgram::compile(const FrameAction& a) {
    Step s;
    s.op = a.op;
    s.r0 = a.x;
    s.r1 = a.y;
    // For Place this says whether y is set; the Tell case below overwrites it with its own
    // meaning.
    s.flag = a.hasY;
    s.custom = a.custom;
    const std::string* text = a.text.empty() ? nullptr : &a.text.front();
    auto sub = [this](const std::vector<FrameAction>& l) {
        std::vector<const FrameAction*> p;
        for (const FrameAction& x : l) p.push_back(&x);
        return emitList(p);
    };
    switch (a.op) {
        case Op::Cue:
            if (text) s.text = intern(*text);
            break;
        case Op::CueOneOf: {
            std::vector<std::string_view> cues;
            for (const std::string& c : a.text) cues.push_back(intern(c));
            // The index is taken before the list is added, so it is the position the list is about
            // to get.
            s.i0 = static_cast<std::int32_t>(cueLists_.size());
            cueLists_.push_back(std::move(cues));
            break;
        }
        case Op::GoPlay:
        case Op::GoStop:
            // A label wins over a frame number; only a jump without a label adds to the frames the
            // art must have.
            if (text) {
                s.text = intern(*text);
                needLabel(*text);
            } else {
                s.i0 = a.frame;
                highestFrame_ = std::max(highestFrame_, a.frame);
            }
            break;
        case Op::RandomStart:
        case Op::RandomStill:
            s.i0 = a.n;
            s.i1 = a.k;
            // The sum is the last frame of the range: frames 5 to 8 are stored as n = 4 and k = 4,
            // which gives 8.
            highestFrame_ = std::max(highestFrame_, a.n + a.k);
            break;
        case Op::Chance:
        case Op::CoinFlip:
            s.i0 = a.k;
            s.then = sub(a.then);
            s.otherwise = sub(a.otherwise);
            break;
        case Op::SpawnEffect:
            s.i0 = static_cast<std::int32_t>(spawns_.size());
            // An action without a rule gets a default one, so the index in the step is valid in
            // either case.
            spawns_.push_back(a.spawn.value_or(SpawnRule{}));
            break;
        case Op::Tell:
            // The target is another clip: its labels and frames are its own art's business.
            s.flag = a.sibling;
            if (text) s.text = intern(*text);
            if (!a.then.empty()) {
                // Only the first action is taken, and of it the operation, the frame and the first
                // text.
                const FrameAction& what = a.then.front();
                s.verb = what.op;
                s.i0 = what.frame;
                if (!what.text.empty()) s.label = intern(what.text.front());
            }
            break;
        case Op::SetVar:
            // Resolving the name here spares a search at play time. It must happen before
            // instances are made, since each one sizes its variables from this list.
            s.i0 = text ? variableIndex(*text) : -1;
            if (s.i0 < 0 && text) {
                // A variable first named by an action starts at 0.
                s.i0 = static_cast<std::int32_t>(variables_.size());
                variables_.push_back({*text, 0});
            }
            break;
        default: break;
    }
    return s;
}

}  // namespace scenery
