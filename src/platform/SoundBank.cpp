/*
 * Keeps decoded sounds in a map that callers share with one loader thread, which works through a
 * queue. get puts a sound among the urgent ones at the queue's front, want replaces the set to
 * keep and appends what is missing, and run decodes and reports. One mutex guards all the shared
 * state, and it is released around the decode and ready callbacks, so what they meanwhile change
 * must be looked up afresh.
 */
#include "platform/SoundBank.h"

#include <algorithm>
#include <system_error>

namespace eng {

SoundBank::SoundBank(Decode decode, Ready ready, bool threaded) : decode_(std::move(decode)), ready_(std::move(ready)) {
    if (!threaded) return;
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread to be had: sounds are decoded when first played, as they are asked.
    }
}

// Queued sounds are dropped, but a decode already under way is waited for.
SoundBank::~SoundBank() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

SoundBank::Sound SoundBank::get(const std::string& rel) {
    std::unique_lock lock(mutex_);
    if (auto it = decoded_.find(rel); it != decoded_.end()) return it->second;
    if (!threaded()) {
        lock.unlock();
        Sound s = decode_(rel);
        lock.lock();
        if (s) decoded_[rel] = s;
        return s;
    }
    // A sound being decoded is not queued again; marking it as asked is enough, since run checks
    // that after decoding.
    if (current_ != rel) {
        // Behind the cues asked before it, ahead of those decoded for later.
        if (auto q = std::find(queue_.begin(), queue_.end(), rel); q != queue_.end()) queue_.erase(q);
        // With a queue of a (asked), b, c, asking for c gives a, c, b.
        auto at = queue_.begin();
        while (at != queue_.end() && std::find(asked_.begin(), asked_.end(), *at) != asked_.end()) ++at;
        queue_.insert(at, rel);
    }
    // Listed once however often it is asked, so one decode answers with one call of ready_.
    if (std::find(asked_.begin(), asked_.end(), rel) == asked_.end()) asked_.push_back(rel);
    lock.unlock();
    wake_.notify_all();
    return nullptr;
}

void SoundBank::want(const std::vector<std::string>& rels) {
    std::vector<Sound> dropped;  // let go once unlocked: freeing a sound may wait on the mixer
    {
        std::lock_guard lock(mutex_);
        wanted_ = std::unordered_set<std::string>(rels.begin(), rels.end());
        for (auto it = decoded_.begin(); it != decoded_.end();) {
            if (wanted_.count(it->first)) {
                ++it;
                continue;
            }
            dropped.push_back(std::move(it->second));
            it = decoded_.erase(it);
        }
        const auto asked = [this](const std::string& r) { return std::find(asked_.begin(), asked_.end(), r) != asked_.end(); };
        // Sounds someone waits for stay queued even when the new screens do not use them.
        queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const std::string& r) { return !wanted_.count(r) && !asked(r); }),
                     queue_.end());
        if (threaded())
            for (const std::string& r : rels)
                if (!decoded_.count(r) && r != current_ && std::find(queue_.begin(), queue_.end(), r) == queue_.end())
                    queue_.push_back(r);
    }
    wake_.notify_all();
}

void SoundBank::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        current_ = queue_.front();
        queue_.pop_front();
        // Set under the same lock as the removal from the queue, so waitIdle never takes the gap
        // before the decode for idleness.
        busy_ = true;
        const std::string rel = current_;
        lock.unlock();
        Sound s = decode_(rel);
        lock.lock();
        current_.clear();
        busy_ = false;
        // Looked up only now, so that a get made during the decode counts too.
        const auto a = std::find(asked_.begin(), asked_.end(), rel);
        const bool asked = a != asked_.end();
        if (asked) asked_.erase(a);
        // The screens may have changed while it decoded: kept only if still wanted or waited for.
        if (s && (asked || wanted_.count(rel))) decoded_[rel] = s;
        if (asked) {
            lock.unlock();
            ready_(rel, s);
            s.reset();
            lock.lock();
        } else if (s && !decoded_.count(rel)) {
            lock.unlock();
            s.reset();
            lock.lock();
        }
        if (queue_.empty()) idle_.notify_all();
    }
}

std::size_t SoundBank::decodedCount() const {
    std::lock_guard lock(mutex_);
    return decoded_.size();
}

bool SoundBank::isDecoded(const std::string& rel) const {
    std::lock_guard lock(mutex_);
    return decoded_.count(rel) > 0;
}

void SoundBank::waitIdle() {
    std::unique_lock lock(mutex_);
    // Without a loader thread there is nothing to wait for, so this returns at once.
    idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || !threaded(); });
}

}  // namespace eng
