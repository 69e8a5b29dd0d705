// The touch points down on a touch screen, in the order they came down. The earliest point still down
// is the primary pointer (the one that drives pointer events and presses buttons), as touch screens
// make it. The host and scripted runs both keep their fingers here, so that a scripted run sees what
// a touch screen does.
#pragma once

#include <algorithm>
#include <vector>

namespace eng {

// The mouse is touch 0; fingers are numbered from 1 on, so that a finger never shares its touches
// with the mouse.
constexpr int kMouseTouchId = 0;
constexpr int kFirstFingerId = 1;

class TouchOrder {
public:
    TouchOrder() { down_.reserve(16); }
    // Notes `id` as down (a second down of the same point changes nothing); true when it is the
    // primary pointer.
    bool press(int id) {
        if (!isDown(id)) down_.push_back(id);
        return primary(id);
    }
    // Whether `id` is the primary pointer now: the earliest point still down, or any point when none
    // is down (nothing else can claim the pointer then).
    bool primary(int id) const { return down_.empty() || down_.front() == id; }
    // Notes `id` as lifted; true when it was the primary pointer until then.
    bool lift(int id) {
        const bool was = primary(id);
        down_.erase(std::remove(down_.begin(), down_.end(), id), down_.end());
        return was;
    }
    bool isDown(int id) const { return std::find(down_.begin(), down_.end(), id) != down_.end(); }
    bool empty() const { return down_.empty(); }
    // The latest point still down; only when not empty().
    int latest() const { return down_.back(); }

private:
    std::vector<int> down_;
};

}  // namespace eng
