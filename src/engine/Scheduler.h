// Scheduler: tweens, per-tick handlers and repeating timers, each owned by a display object. An entry
// whose owner was disposed is dropped before it can run, so nothing acts on an object that has left
// the tree. Steady ticks allocate nothing: entries live in vectors that only grow when new ones come.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Easing.h"

namespace eng {

class DisplayObject;

enum class Prop : std::uint8_t { X, Y, ScaleX, ScaleY, Rotation, Alpha };

using TimerId = std::uint64_t;
using TweenId = std::uint64_t;

class Scheduler {
public:
    // Tweens `prop` of `target` from `from` to `to` over `seconds`; the value is set at once to `from`.
    // Returns 0 when nothing was started (no target, or a disposed one).
    TweenId tween(const std::shared_ptr<DisplayObject>& target, Prop prop, float from, float to, float seconds, EaseFn ease);
    // Drops a tween where it stands (its property keeps its present value); an id that ended does nothing.
    void cancelTween(TweenId id);
    // Drops every tween of one target, each where it stands.
    void cancelTweensOf(const DisplayObject* target);
    // Calls `fn` once per tick while `owner` lives.
    void everyTick(const std::shared_ptr<DisplayObject>& owner, std::function<void()> fn);
    // A repeating timer, created stopped; start() runs it from now.
    TimerId createTimer(const std::shared_ptr<DisplayObject>& owner, double periodMs, std::function<void()> fn);
    void startTimer(TimerId id, double nowMs);
    void stopTimer(TimerId id);
    void resetTimer(TimerId id);  // stops and forgets the elapsed time
    bool timerRunning(TimerId id) const;

    // Called after every handler and timer callback, so that what each one queued runs before the next.
    void setSettle(std::function<void()> fn) { settle_ = std::move(fn); }
    // Where the engine keeps the object whose code runs now: a handler or a timer runs as its owner.
    void setActorSlot(DisplayObject** slot) { actor_ = slot; }

    // The phases of one tick, in the order the engine calls them.
    void runTickHandlers();
    void runTweens(float dtSeconds);
    void runTimers(double nowMs);

    std::size_t tweenCount() const { return tweens_.size(); }
    std::size_t timerCount() const { return timers_.size(); }
    std::size_t handlerCount() const { return handlers_.size(); }

private:
    struct TweenE {
        TweenId id;
        std::weak_ptr<DisplayObject> target;
        Prop prop;
        float from, to, duration, elapsed;
        EaseFn ease;
    };
    // Callbacks are shared so that one can run while it adds entries that move the vector.
    using Fn = std::shared_ptr<std::function<void()>>;
    struct HandlerE {
        std::weak_ptr<DisplayObject> owner;
        Fn fn;
    };
    struct TimerE {
        TimerId id;
        std::weak_ptr<DisplayObject> owner;
        double period;
        double next;
        bool running;
        Fn fn;
    };
    TimerE* findTimer(TimerId id);
    std::function<void()> settle_;
    DisplayObject** actor_ = nullptr;
    // Runs `fn` as `owner`'s code.
    void runAs(DisplayObject* owner, const std::function<void()>& fn);
    std::vector<TweenE> tweens_;
    std::vector<HandlerE> handlers_;
    std::vector<TimerE> timers_;
    TimerId nextTimer_ = 1;
    TweenId nextTween_ = 1;
};

void setProp(DisplayObject& o, Prop p, float v);

}  // namespace eng
