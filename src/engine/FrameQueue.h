// FrameQueue: the one queue of frame entries for the whole display tree. Entering a frame (advancing,
// a jump from anywhere, creation) moves the playhead at once and adds one entry; the engine drains the
// queue until it is empty at fixed points of a tick (Engine::tick names them), so one clip's actions
// never run nested inside another's list, sync or drain.
//
// Promises: an entry runs at most once; an entry whose clip was removed, or went to the pool, is
// skipped, and so is a call queued for a pooled clip's earlier life; an entry that a
// later entry of the same clip superseded (the playhead left that frame before its actions ran, so the
// frame was never shown) is skipped, except that a clip's creation always ends in its first-frame
// lifecycle point. A steady drain allocates nothing: the entry vector only grows when more come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Clip;
class DisplayObject;
class Engine;

class FrameQueue {
public:
    FrameQueue() { entries_.reserve(256); }

    void push(Clip& clip, int frame, std::uint32_t serial, bool creation);
    // Queues a call that runs, while `owner` lives, after every entry queued before it: code that
    // creates a clip and then sets it going waits so for the new clip's first frame.
    void pushCall(DisplayObject& owner, std::function<void()> fn);
    // Runs every entry, and the entries those queue, until none is left. A call made while the queue
    // drains does nothing: the running drain picks the new entries up.
    void drain(Engine& e);
    bool draining() const { return draining_; }
    std::size_t pending() const { return entries_.size() - head_; }

    // One drain runs at most this many entries; beyond it a list that keeps jumping back and forth is cut.
    static constexpr std::size_t kMaxPerDrain = 1u << 16;

private:
    struct Entry {
        std::weak_ptr<DisplayObject> clip;
        int frame;
        std::uint32_t serial;  // a call's: the owner clip's life when it was queued
        bool creation;
        std::function<void()> call;  // empty for a frame entry
    };
    std::vector<Entry> entries_;
    std::size_t head_ = 0;
    bool draining_ = false;
};

}  // namespace eng
