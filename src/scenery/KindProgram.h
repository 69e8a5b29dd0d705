// A scenery kind compiled for play: every action of every frame in one flat array, a table indexed by
// frame number that gives each frame's stretch of it, and the names the actions use held in storage of
// the program's own, so that running a frame is an index, a loop and no allocation.
//
// A program is built once per record and shared by every instance of its kinds; it never changes and
// must not be copied (its name views point into itself).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scenery/SceneryKind.h"

namespace scenery {

struct Span {
    std::uint32_t begin = 0, count = 0;
};

struct Step {
    Op op = Op::Stop;
    Op verb = Op::Play;         // Tell: what the target does
    bool flag = false;          // Place: sets y too; Tell: the target is reached through the parent
    std::int32_t i0 = 0;        // frame; N; K; cue list, spawn rule or variable index
    std::int32_t i1 = 0;        // K of the random frames
    Range r0, r1;
    Span then, otherwise;       // Chance, CoinFlip
    std::string_view text;      // label, cue, path
    std::string_view label;     // Tell: the target's label (empty: frame i0)
    CustomFn custom = nullptr;
};

class KindProgram {
public:
    explicit KindProgram(const SceneryKind& kind);
    KindProgram(const KindProgram&) = delete;
    KindProgram& operator=(const KindProgram&) = delete;

    Behaviour behaviour() const { return behaviour_; }
    // The actions of a frame (empty for a frame with none).
    Span actionsOf(int frame) const {
        return frame > 0 && static_cast<std::size_t>(frame) < byFrame_.size() ? byFrame_[static_cast<std::size_t>(frame)] : Span{};
    }
    const Step& step(std::uint32_t i) const { return steps_[i]; }
    const std::vector<std::string_view>& cueList(std::int32_t i) const { return cueLists_[static_cast<std::size_t>(i)]; }
    // Every cue its actions may play, once each.
    std::vector<std::string_view> cues() const;
    const SpawnRule& spawnRule(std::int32_t i) const { return spawns_[static_cast<std::size_t>(i)]; }

    const std::vector<Variable>& variables() const { return variables_; }
    int variableIndex(std::string_view name) const;  // -1 when the kind has none of that name

    // What the art must provide: the highest frame the record names (action frames, jump targets,
    // the top of random ranges), the labels its behaviour, actions and notes need, and its slots.
    int highestFrame() const { return highestFrame_; }
    const std::vector<std::string>& neededLabels() const { return labels_; }
    const std::vector<std::string>& slots() const { return slots_; }

private:
    Span emitList(const std::vector<const FrameAction*>& list);
    Step compile(const FrameAction& a);
    std::string_view intern(const std::string& s);
    void needLabel(const std::string& l);

    Behaviour behaviour_;
    std::vector<Span> byFrame_;  // index = frame
    std::vector<Step> steps_;
    std::vector<std::vector<std::string_view>> cueLists_;
    std::vector<SpawnRule> spawns_;
    std::vector<Variable> variables_;
    std::deque<std::string> strings_;  // a deque never moves what it holds, so views into it stay valid
    int highestFrame_ = 1;
    std::vector<std::string> labels_;
    std::vector<std::string> slots_;
};

}  // namespace scenery
