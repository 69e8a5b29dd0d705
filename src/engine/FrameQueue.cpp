#include "engine/FrameQueue.h"

#include "engine/Clip.h"
#include "engine/Engine.h"

namespace eng {

void FrameQueue::push(Clip& clip, int frame, std::uint32_t serial, bool creation) {
    entries_.push_back({clip.weak_from_this(), frame, serial, creation, {}});
}

void FrameQueue::pushCall(DisplayObject& owner, std::function<void()> fn) {
    const Clip* clip = owner.asClip();
    entries_.push_back({owner.weak_from_this(), 0, clip ? clip->life() : 0u, false, std::move(fn)});
}

void FrameQueue::drain(Engine& e) {
    if (draining_) return;
    draining_ = true;
    std::size_t ran = 0;
    // Entries may be added while one runs, which can move the vector: copy each out before running it.
    while (head_ < entries_.size()) {
        if (++ran > kMaxPerDrain) {
            e.log("actions de frames: boucle sans fin coupée");
            break;
        }
        Entry entry = std::move(entries_[head_++]);
        std::shared_ptr<DisplayObject> obj = entry.clip.lock();
        if (!obj || obj->disposed()) continue;
        Engine::ActorScope as(e, obj.get());
        if (entry.call) {
            // A clip that went to the pool, or came back from it as a new instance, is no longer the
            // owner the call was meant for.
            if (Clip* c = obj->asClip(); c && (c->pooled() || c->life() != entry.serial)) continue;
            entry.call();
        } else static_cast<Clip*>(obj.get())->runEntry(entry.frame, entry.serial, entry.creation);
    }
    entries_.clear();
    head_ = 0;
    draining_ = false;
}

}  // namespace eng
