/*
 * Drives tweens, per-tick handlers and repeating timers, kept in three vectors whose entries hold
 * their owners weakly. The run functions walk them by index up to the count found at the start,
 * then erase the finished or dead entries in one sweep. A handler or timer callback goes through
 * runAs, which marks its owner as the acting object, and the settle hook follows it. Tweens run no
 * callback and only set properties through setProp.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/DisplayObject.h"

namespace eng {

void setProp(DisplayObject& o, Prop p, float v) {
    switch (p) {
        case Prop::X: o.setX(v); break;
        case Prop::Y: o.setY(v); break;
        case Prop::ScaleX: o.setScaleX(v); break;
        case Prop::ScaleY: o.setScaleY(v); break;
        case Prop::Rotation: o.setRotation(v); break;
        case Prop::Alpha: o.setAlpha(v); break;
    }
}

namespace {
// An owner that was disposed is gone for good; one not yet placed simply waits.
bool dead(const std::weak_ptr<DisplayObject>& w) {
    auto p = w.lock();
    return !p || p->disposed();
}
}  // namespace

// A second tween of the same property does not replace the first: both run, and the later in the
// list has the last word each tick.
TweenId Scheduler::tween(const std::shared_ptr<DisplayObject>& target, Prop prop, float from, float to, float seconds,
                         EaseFn ease) {
    if (!target || target->disposed()) return 0;
    setProp(*target, prop, from);
    const TweenId id = nextTween_++;
    // The floor on the duration keeps runTweens from dividing by zero.
    tweens_.push_back({id, target, prop, from, to, std::max(seconds, 0.0001f), 0.0f, ease ? ease : ease::linear});
    return id;
}

void Scheduler::cancelTween(TweenId id) {
    // Tweens run no code of their own, so nothing can cancel one while runTweens walks the list.
    for (std::size_t i = 0; i < tweens_.size(); ++i)
        if (tweens_[i].id == id) {
            tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void Scheduler::cancelTweensOf(const DisplayObject* target) {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [target](const TweenE& t) {
                                     auto p = t.target.lock();
                                     return !p || p.get() == target;
                                 }),
                  tweens_.end());
}

void Scheduler::everyTick(const std::shared_ptr<DisplayObject>& owner, std::function<void()> fn) {
    if (owner && !owner->disposed()) handlers_.push_back({owner, std::make_shared<std::function<void()>>(std::move(fn))});
}

// A null or disposed owner still yields an id, but the next runTimers erases that timer.
TimerId Scheduler::createTimer(const std::shared_ptr<DisplayObject>& owner, double periodMs, std::function<void()> fn) {
    const TimerId id = nextTimer_++;
    timers_.push_back({id, owner, std::max(periodMs, 1.0), 0.0, false, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

// The pointer holds only until timers_ next grows or is swept.
Scheduler::TimerE* Scheduler::findTimer(TimerId id) {
    for (auto& t : timers_)
        if (t.id == id) return &t;
    return nullptr;
}

// A timer already running keeps its due time; otherwise the first call comes one whole period
// after nowMs.
void Scheduler::startTimer(TimerId id, double nowMs) {
    if (TimerE* t = findTimer(id); t && !t->running) {
        t->running = true;
        t->next = nowMs + t->period;
    }
}

void Scheduler::stopTimer(TimerId id) {
    if (TimerE* t = findTimer(id)) t->running = false;
}

// Stopping is enough, since startTimer counts a whole new period from its own nowMs.
void Scheduler::resetTimer(TimerId id) { stopTimer(id); }

bool Scheduler::timerRunning(TimerId id) const {
    for (auto& t : timers_)
        if (t.id == id) return t.running;
    return false;
}

void Scheduler::runAs(DisplayObject* owner, const std::function<void()>& fn) {
    if (!actor_) return fn();
    DisplayObject* before = *actor_;
    *actor_ = owner;
    fn();
    *actor_ = before;
}

void Scheduler::runTickHandlers() {
    // Handlers added while these run start on the next tick.
    const std::size_t n = handlers_.size();
    for (std::size_t i = 0; i < n && i < handlers_.size(); ++i) {
        auto owner = handlers_[i].owner.lock();
        if (!owner || owner->disposed() || !owner->onStage()) continue;
        // The copy keeps the function alive if it adds handlers and the vector moves; `owner`
        // likewise keeps the object alive through the call.
        Fn fn = handlers_[i].fn;
        runAs(owner.get(), *fn);
        if (settle_) settle_();
    }
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const HandlerE& h) { return dead(h.owner); }),
                    handlers_.end());
}

void Scheduler::runTweens(float dt) {
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n && i < tweens_.size(); ++i) {
        TweenE& t = tweens_[i];
        auto target = t.target.lock();
        if (!target || target->disposed()) {
            // Marks the tween as finished, so that the sweep below takes it.
            t.elapsed = t.duration;
            continue;
        }
        // The clamp makes the last step ease(1). From 10 to 20 over 0.5 s, a first dt of 0.25
        // gives k = 0.5 when linear, so 15.
        t.elapsed = std::min(t.duration, t.elapsed + dt);
        const float k = t.ease(t.elapsed / t.duration);
        setProp(*target, t.prop, t.from + (t.to - t.from) * k);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const TweenE& t) { return t.elapsed >= t.duration; }),
                  tweens_.end());
}

void Scheduler::runTimers(double nowMs) {
    const std::size_t n = timers_.size();
    for (std::size_t i = 0; i < n && i < timers_.size(); ++i) {
        if (!timers_[i].running) continue;
        auto owner = timers_[i].owner.lock();
        if (!owner || owner->disposed()) {
            timers_[i].running = false;
            continue;
        }
        if (nowMs + 1e-6 < timers_[i].next) continue;
        // Counted from the due time, not from now, so lateness does not add up: period 100, due at
        // 100, run at 105, next is 200. Set before the callback, so that a timer restarted inside
        // it keeps its new due time.
        timers_[i].next += timers_[i].period;
        if (timers_[i].next < nowMs) timers_[i].next = nowMs + timers_[i].period;  // never fire in bursts
        Fn fn = timers_[i].fn;
        runAs(owner.get(), *fn);
        if (settle_) settle_();
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const TimerE& t) { return dead(t.owner); }),
                  timers_.end());
}

}  // namespace eng
