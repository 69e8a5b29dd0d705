// LateCues: the cues asked while their sound was still being decoded, and the rule for playing them
// once it is: within a short time of the asking, and only if nothing was stopped in between (a stop
// means the screen that asked has gone). A cue later than that is dropped: a tap's answer heard well
// after the tap no longer sounds like its answer.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace eng {

class LateCues {
public:
    using Clock = std::chrono::steady_clock;
    struct Cue {
        std::string rel;
        int plays;
        float pan;
        Clock::time_point asked;
    };
    explicit LateCues(std::chrono::milliseconds wait) : wait_(wait) {}

    void ask(std::string rel, int plays, float pan, Clock::time_point now) { cues_.push_back({std::move(rel), plays, pan, now}); }
    // Everything stopped: nothing asked so far is to play.
    void stopped() {
        dropped_ += cues_.size();
        cues_.clear();
    }
    // The sound of `rel` is ready (or could not be made, `made` false): the asks of it still to play,
    // in the order they came. Forgets them, and any ask grown too old.
    std::vector<Cue> ready(const std::string& rel, bool made, Clock::time_point now) {
        std::vector<Cue> due;
        std::vector<Cue> keep;
        for (Cue& c : cues_) {
            const bool old = now - c.asked > wait_;
            if (c.rel == rel && made && !old) due.push_back(std::move(c));
            else if (c.rel != rel && !old) keep.push_back(std::move(c));
            else ++dropped_;
        }
        cues_ = std::move(keep);
        return due;
    }
    std::size_t waiting() const { return cues_.size(); }
    // Asks that never played, for measurements.
    std::size_t dropped() const { return dropped_; }

private:
    std::chrono::milliseconds wait_;
    std::vector<Cue> cues_;
    std::size_t dropped_ = 0;
};

}  // namespace eng
