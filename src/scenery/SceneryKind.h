// The records every scenery kind is written in: a touch behaviour, lists of frame actions on chosen
// frames, the child slots the actions and level scripts address, and a few per-instance variables.
// A catalogue row reads as a line of C++ built from the helpers below, for example
//
//   {{"Zoo_Rocher_A", "Zoo_Rocher_B"}, Behaviour::Meca_Touch_Play,
//    {{1, {stop()}}, {2, {oneOf("Rock_Hit_", 1, 4)}}, {56, {shake(3, 0.6f), oneOf("Rock_Impact_", 1, 4)}}}}
//
// These records are the authoring form only: they are compiled once into a flat program (KindProgram.h)
// that the interpreter reads without allocating. Nothing here is checked against the art; the asset
// checker does that (SceneryCheck.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Clip;
class DisplayObject;
}

namespace scenery {

class Scripted;

enum class Behaviour : std::uint8_t {
    Plain,  // does not answer touches
    Meca_Touch,
    Meca_Touch_Play,
    Meca_Touch_Only,
    Meca_Touch_Count,
    Meca_Touch_Remove,
    Meca_Touch_Remove2,
    Meca_Touch_Path,
    Meca_Touch_Scrub,
    Meca_Touch_Scrub_Play,
    Meca_Touch_Scrub_Only,
    Meca_Touch_Play_Stop,
};

std::string_view BehaviourName(Behaviour b);
// The touch behaviour `o` is built on, by name ("" when it has none).
std::string_view TouchBehaviourOf(const eng::DisplayObject& o);

enum class Op : std::uint8_t {
    Stop,
    Play,
    Cue,
    CueOneOf,
    GoPlay,
    GoStop,
    RandomStart,
    RandomStill,
    Chance,
    CoinFlip,
    RemoveSelf,
    ParentStop,
    ParentPlay,
    ParentRestart,
    ParentRewind,
    ShakeParent,
    SpawnEffect,
    Place,
    Turn,
    Resize,
    BringToFront,
    Tell,
    SetVar,  // sets a per-instance variable
    Custom,  // the few kinds with logic of their own
};

// U(a, b) = a + r·(b − a). A range with a == b is the constant a and draws no random number.
struct Range {
    float a = 0, b = 0;
};

// Where a spawned effect goes and how it is turned. Positions are in the container's coordinates.
struct SpawnRule {
    enum class From : std::uint8_t {
        Origin,         // the container's (0, 0)
        Self,           // the spawner's own x, y in its parent
        Pointer,        // the latest pointer position on the stage, brought into the container's space
        PointerXSelfY,  // the pointer's x brought into the container's space, and the spawner's own y
        ParentChild,    // the position of the parent's child named `child`
    };
    enum class Into : std::uint8_t { Parent, Self };

    std::vector<std::string> kinds{};  // one of each, in this order, `count` times over
    int count = 1;
    From from = From::Self;
    std::string child{};
    Range dx{}, dy{};                // added to the origin, one fresh r per coordinate
    std::optional<Range> rotation{}; // degrees; unset: as drawn
    std::optional<Range> scale{};    // one value on both axes; unset: as drawn
    float scaleX = 1;                // then multiplies the horizontal scale
    int mirrorChance = 0;            // K > 0: mirrored horizontally when ⌈r·K⌉ = 1
    Into into = Into::Parent;
    std::string above{};             // stacked directly above this sibling; empty (or absent): on top
};

using CustomFn = void (*)(eng::Clip& self, Scripted& script);

// One step of a frame's action list. Which fields count depends on `op`; build them with the helpers.
struct FrameAction {
    Op op = Op::Stop;
    std::vector<std::string> text{};  // Cue: the cue; CueOneOf: the cues; GoPlay, GoStop: the label
                                    // (none: `frame`); Tell: the path; SetVar: the variable
    int frame = 0;                  // GoPlay, GoStop by number
    int n = 0, k = 0;               // RandomStart, RandomStill: ⌈r·N + K⌉; Chance: 1 in K
    Range x{}, y{};                 // Place: x and (hasY) y; Turn, Resize: x; ShakeParent: x.a pixels
                                    // over x.b seconds; SetVar: x.a
    bool hasY = false;
    bool sibling = false;               // Tell: reach the target through the parent
    std::vector<FrameAction> then{};    // Chance, CoinFlip; Tell: then[0] is what the target does
    std::vector<FrameAction> otherwise{};
    std::optional<SpawnRule> spawn{};
    CustomFn custom = nullptr;
};

// The actions of one frame, or of each frame from `first` to `last` ("2 to 10, each: ...").
struct FrameEntry {
    FrameEntry(int frame, std::vector<FrameAction> list) : first(frame), last(frame), actions(std::move(list)) {}
    FrameEntry(int from, int to, std::vector<FrameAction> list) : first(from), last(to), actions(std::move(list)) {}
    int first, last;
    std::vector<FrameAction> actions;
};

struct Variable {
    std::string name{};
    double first = 0;
};

struct SceneryKind {
    std::vector<std::string> names{};  // several names when their records are equal; each names its art
    Behaviour behaviour = Behaviour::Plain;
    std::vector<FrameEntry> frames{};
    std::vector<std::string> slots{};   // named children of the art that actions or level scripts reach
    std::vector<std::string> labels{};  // labels the art must hold beyond those the behaviour and actions name
    std::vector<Variable> variables{};
};

// The catalogue notation, one helper per entry.
FrameAction stop();
FrameAction play();
FrameAction cue(std::string name);
FrameAction oneOf(std::vector<std::string> names);
FrameAction oneOf(const std::string& stem, int first, int last);  // "Pok_1".."Pok_3" is oneOf("Pok_", 1, 3)
FrameAction goPlay(std::string label);
FrameAction goPlay(int frame);
FrameAction goStop(std::string label);
FrameAction goStop(int frame);
FrameAction randomStart(int first, int last);  // "random start a..b": frames a..b
FrameAction randomStill(int first, int last);
FrameAction chance(int k, std::vector<FrameAction> then, std::vector<FrameAction> otherwise = {});
FrameAction coinFlip(std::vector<FrameAction> then, std::vector<FrameAction> otherwise = {});
FrameAction removeSelf();
FrameAction parentStop();
FrameAction parentPlay();
FrameAction parentRestart();
FrameAction parentRewind();
FrameAction shake(float pixels, float seconds);
FrameAction spawn(SpawnRule rule);
FrameAction place(Range x);
FrameAction place(Range x, Range y);
FrameAction turn(Range degrees);
FrameAction resize(Range scale);
FrameAction bringToFront();
FrameAction tellChild(std::string path, FrameAction what);    // what: goPlay, goStop, play or stop
FrameAction tellSibling(std::string path, FrameAction what);
FrameAction setVar(std::string name, double value);
FrameAction custom(CustomFn fn);

}  // namespace scenery
