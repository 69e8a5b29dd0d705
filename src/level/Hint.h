// The hint, a parents' setting: when a child has searched a level for a long while, the hidden one
// giggles from where it is (its cue leaning to its side of the stage), and later its spot wiggles too.
// HintClock is the timing alone, on the virtual clock: it counts only while it is told to.
#pragma once

class HintClock {
public:
    static constexpr double kFirstMs = 45000;      // no hint before
    static constexpr double kEveryMs = 20000;      // then again this often
    static constexpr double kWiggleFromMs = 90000;  // giggles from then on come with a wiggle

    enum class Cue { None, Giggle, GiggleAndWiggle };

    // Adds `dtMs` of search when `counting`, and says what is due now.
    Cue Advance(double dtMs, bool counting) {
        if (!counting) return Cue::None;
        elapsed_ += dtMs;
        if (elapsed_ + 1e-6 < next_) return Cue::None;
        next_ += kEveryMs;
        return elapsed_ + 1e-6 >= kWiggleFromMs ? Cue::GiggleAndWiggle : Cue::Giggle;
    }
    double Elapsed() const { return elapsed_; }

private:
    double elapsed_ = 0;
    double next_ = kFirstMs;
};
