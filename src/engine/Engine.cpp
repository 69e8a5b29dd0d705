#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

Engine::Engine() {
    tickList_.reserve(1024);
    scheduler_.setSettle([this] { settle(); });
    scheduler_.setActorSlot(&actor_);
    art_.setLog([this](const std::string& line) { log(line); });
}

Engine::~Engine() {
    // Dispose the tree before the services it may call go away.
    if (root_) {
        auto r = root_;
        // root() already returns null while the children are disposed; the local pointer keeps the
        // tree alive until the loop ends.
        root_.reset();
        while (r->numChildren()) r->removeChildAt(r->numChildren() - 1);
    }
}

// Null selects the built-in default, so platform_ always points at something; setAudio does the
// same with the silent back end.
void Engine::setPlatform(PlatformServices* p) { platform_ = p ? p : &defaultPlatform_; }
void Engine::setAudio(AudioBackend* a) { audio_ = a ? a : &nullAudio_; }
void Engine::setRoot(std::shared_ptr<DisplayObject> r) {
    root_ = std::move(r);
    if (root_) root_->joinStage();
}

std::shared_ptr<Clip> Engine::create(std::string_view className, std::string_view instanceName) {
    std::shared_ptr<Clip> c = instantiate(className, instanceName);
    if (c) c->enterFirstFrame();
    return c;
}

// A pooled clip is revived under the new name before the registry is asked to build one. The
// result is null when the registry returns null.
std::shared_ptr<Clip> Engine::instantiate(std::string_view className, std::string_view instanceName) {
    if (auto it = pool_.find(className); it != pool_.end() && !it->second.empty()) {
        std::shared_ptr<Clip> c = std::move(it->second.back());
        it->second.pop_back();
        c->reviveFromPool(instanceName);
        return c;
    }
    return registry_.instantiate(*this, className, instanceName);
}

bool Engine::poolHasRoom(std::string_view className) const {
    auto it = pool_.find(className);
    return it == pool_.end() || it->second.size() < kPoolPerKind;
}

// Sets no limit itself, so callers ask poolHasRoom first. The key is the name the clip was created
// under, the same name instantiate looks up.
void Engine::pool(std::shared_ptr<Clip> spent) {
    auto it = pool_.find(spent->className());
    if (it == pool_.end()) {
        it = pool_.emplace(spent->className(), std::vector<std::shared_ptr<Clip>>{}).first;
        // Room for a full pool is taken at once, so later returns of this kind do not reallocate
        // the vector.
        it->second.reserve(kPoolPerKind);
    }
    it->second.push_back(std::move(spent));
}

// With 5 clips waiting and a count of 8, three are built. Stops at the first clip that cannot be
// made or parked.
void Engine::prewarm(std::string_view className, std::size_t count) {
    count = std::min(count, kPoolPerKind);
    auto it = pool_.find(className);
    for (std::size_t have = it == pool_.end() ? 0 : it->second.size(); have < count; ++have) {
        // Asks the registry directly: Engine::instantiate would take a waiting clip out of the
        // pool, and putting it back would add nothing.
        std::shared_ptr<Clip> c = registry_.instantiate(*this, className, {});
        if (!c || !c->parkUnused()) return;
        pool(std::move(c));
    }
}

// Lists a parent before its children and siblings from back to front. The node itself is left to
// the caller, and non-clips are searched for clips but not listed.
void Engine::collectPlaying(DisplayObject* node) {
    for (auto& c : node->children()) {
        if (c->kind() == NodeKind::Clip) tickList_.push_back(c);
        if (c->numChildren()) collectPlaying(c.get());
    }
}

void Engine::tick() {
    // While this is alive settleIfIdle does nothing, so queued frames wait for the drains below.
    Busy busy(*this);
    // Counted first, so everything in this tick sees the new time: nowMs() is about 33.3 during
    // the first tick.
    ++ticks_;
    trace_.setFrame(ticks_);
    // 1. Timelines: every clip moves first, then the entered frames' actions run, in tree order.
    advanceTimelines();
    settle();
    // 2. Per-tick handlers, each followed by a drain of what it queued.
    scheduler_.runTickHandlers();
    // 3. Tweens run no code of their own; one drain after them covers what their values start.
    scheduler_.runTweens(1.0f / kFps);
    settle();
    // 4. Timers, each followed by a drain.
    scheduler_.runTimers(nowMs());
    // 5. Input queued since the last tick, each event followed by a drain.
    runInput();
}

void Engine::advanceTimelines() {
    // The list is fixed first: clips made during this phase start moving next tick, and clips removed
    // during it are skipped.
    tickList_.clear();
    if (root_) {
        if (root_->kind() == NodeKind::Clip) tickList_.push_back(root_);
        collectPlaying(root_.get());
    }
    // The list's shared pointers keep a clip removed by an earlier one alive, so disposed() can
    // still be asked.
    for (auto& c : tickList_)
        if (!c->disposed()) static_cast<Clip*>(c.get())->tickFrame();
    tickList_.clear();
}

void Engine::input(RawKind kind, int touchId, float x, float y, bool primary) {
    rawQueue_.push_back({kind, touchId, x, y, primary});
}

namespace {

// Hit and target are separate because a drawing can cover the point without anyone taking the
// event; that still blocks whatever lies beneath.
struct Hit {
    bool hit = false;
    DisplayObject* target = nullptr;
};

Hit hitNode(DisplayObject* n, const Matrix& parentWorld, float parentAlpha, Point p) {
    // What draws nothing (hidden, or faded out with its ancestors' alpha) takes no touch either: a
    // child taps what it sees, not a puff of smoke faded to nothing.
    const float alpha = parentAlpha * n->alpha();
    if (!n->visible() || n->touchThrough || drawsNothing(alpha)) return {};
    const Matrix w = parentWorld * n->localMatrix();
    // An object squashed flat on an axis (scale 0, as buttons start before they pop in) covers no
    // point, and neither can anything inside it.
    if (!w.invertible()) return {};
    const auto& kids = n->children();
    for (std::size_t i = kids.size(); i-- > 0;) {
        Hit h = hitNode(kids[i].get(), w, alpha, p);
        if (!h.hit) continue;
        const bool canTarget = n->mouseEnabled && n->kind() == NodeKind::Clip;
        // A child that cannot take the event, or a parent that keeps its children's events, hands it up.
        if (!n->mouseChildren) return {true, canTarget ? n : nullptr};
        if (!h.target && canTarget) h.target = n;
        return h;
    }
    const Point l = w.inverted().apply(p);
    if (!n->hitSelf(l.x, l.y)) return {};
    const bool canTarget = n->mouseEnabled && n->kind() == NodeKind::Clip;
    return {true, canTarget ? n : nullptr};
}

}  // namespace

DisplayObject* Engine::hitTest(float x, float y) const {
    if (!root_) return nullptr;
    return hitNode(root_.get(), Matrix{}, 1.0f, {x, y}).target;
}

namespace {

void collectReaching(DisplayObject* n, std::vector<DisplayObject*>& out) {
    if (!n->visible()) return;
    if (n->touchReach > 0 && n->mouseEnabled && n->hasListeners(EventType::TouchBegin)) out.push_back(n);
    if (n->mouseChildren)
        for (auto& c : n->children()) collectReaching(c.get(), out);
}

}  // namespace

const DisplayObject* Engine::answering(const DisplayObject* n) {
    for (; n; n = n->parent())
        if (n->hasListeners(EventType::TouchBegin) || n->hasListeners(EventType::PointerDown)) return n;
    return nullptr;
}

DisplayObject* Engine::touchTarget(float x, float y) const {
    DisplayObject* hit = hitTest(x, y);
    if (!forgiving_ || !root_) return hit;
    // What answers there keeps the touch, unless it holds the forgiving object (a wagon Zibou peeks
    // out of): a touch on the holder next to him is meant for him.
    const DisplayObject* answers = answering(hit);
    if (answers && answers->touchReach > 0) return hit;
    reaching_.clear();
    collectReaching(root_.get(), reaching_);
    reaching_.erase(std::remove_if(reaching_.begin(), reaching_.end(),
                                   [&](const DisplayObject* o) { return answers && !answers->contains(o); }),
                    reaching_.end());
    if (reaching_.empty()) return hit;
    // Rings of points around the finger, nearest first: the first that reaches a forgiving object's
    // visible drawing (not hidden under something else) decides.
    constexpr int kRings = 3, kDirections = 16;
    float widest = 0;
    for (DisplayObject* o : reaching_) widest = std::max(widest, o->touchReach);
    for (int ring = 1; ring <= kRings; ++ring) {
        const float r = widest * static_cast<float>(ring) / kRings;
        for (int d = 0; d < kDirections; ++d) {
            const float a = 6.2831853f * static_cast<float>(d) / kDirections;
            DisplayObject* h = hitTest(x + r * std::cos(a), y + r * std::sin(a));
            if (!h) continue;
            for (DisplayObject* o : reaching_)
                if (r <= o->touchReach && o->contains(h)) return h;
        }
    }
    return hit;
}

void Engine::dispatch(EventType t, DisplayObject* target, int touchId, float x, float y) {
    // A listener of an earlier event of the same input may have removed the target (a lift that
    // closes the pop-up it lands on): the events after it have nowhere to go.
    if (!target || target->disposed()) return;
    // The route is fixed before anyone is called, since a listener may change the tree.
    std::vector<std::shared_ptr<DisplayObject>> route;
    for (DisplayObject* n = target; n; n = n->parent()) route.push_back(n->shared_from_this());
    InputEvent e{t, touchId, x, y, target, nullptr};
    for (auto& n : route) {
        // Taken out of the tree by an earlier listener (removed, or sent to the pool with its listeners):
        // it hears no more of this event.
        if (!n->onStage()) continue;
        e.currentTarget = n.get();
        ActorScope as(*this, n.get());
        n->dispatchHere(e);
    }
    settle();
}

void Engine::onStageEvent(const std::shared_ptr<DisplayObject>& owner, EventType t, Listener fn) {
    if (owner && !owner->disposed()) stageListeners_.push_back({owner, t, std::make_shared<Listener>(std::move(fn))});
}

void Engine::dispatchStage(EventType t, DisplayObject* target, int touchId, float x, float y) {
    stageListeners_.erase(std::remove_if(stageListeners_.begin(), stageListeners_.end(),
                                         [](const StageListener& l) {
                                             auto o = l.owner.lock();
                                             return !o || o->disposed();
                                         }),
                          stageListeners_.end());
    InputEvent e{t, touchId, x, y, target, nullptr};
    const std::size_t n = stageListeners_.size();
    for (std::size_t i = 0; i < n && i < stageListeners_.size(); ++i) {
        if (stageListeners_[i].type != t) continue;
        auto owner = stageListeners_[i].owner.lock();
        if (!owner || owner->disposed() || !owner->onStage()) continue;
        auto fn = stageListeners_[i].fn;
        e.currentTarget = owner.get();
        ActorScope as(*this, owner.get());
        (*fn)(e);
        settle();
    }
}

void Engine::runInput() {
    if (!inputCalls_.empty()) {
        inputCallsWork_.swap(inputCalls_);
        for (auto& fn : inputCallsWork_) fn(), settle();
        inputCallsWork_.clear();
    }
    if (rawQueue_.empty()) return;
    rawWork_.swap(rawQueue_);
    for (const Raw& r : rawWork_) {
        if (r.primary) pointerX_ = r.x, pointerY_ = r.y;
        if (r.kind == RawKind::Move)
            for (auto& d : drags_)
                if (d.touchId == r.id)
                    if (auto o = d.obj.lock(); o && !o->disposed() && o->parent()) {
                        const Point lp = o->parent()->globalToLocal({r.x, r.y});
                        o->setPosition(lp.x + d.dx, lp.y + d.dy);
                    }
        DisplayObject* target = r.kind == RawKind::Down ? touchTarget(r.x, r.y) : hitTest(r.x, r.y);
        std::shared_ptr<DisplayObject> keep = target ? target->shared_from_this() : nullptr;
        switch (r.kind) {
            case RawKind::Down:
                touches_[r.id] = {keep, r.x, r.y};
                dispatch(EventType::TouchBegin, target, r.id, r.x, r.y);
                // After the objects: what listens to the whole screen sees whether one of them answered.
                dispatchStage(EventType::TouchBegin, target, r.id, r.x, r.y);
                if (r.primary) {
                    pointerOver_ = keep;
                    if (!target || !target->disposed()) dispatch(EventType::PointerDown, target, r.id, r.x, r.y);
                    dispatchStage(EventType::PointerDown, target, r.id, r.x, r.y);
                }
                break;
            case RawKind::Move: {
                if (auto it = touches_.find(r.id); it != touches_.end()) {
                    it->second.x = r.x, it->second.y = r.y;
                    if (it->second.over.lock() != keep) {
                        it->second.over = keep;
                        dispatch(EventType::TouchOver, target, r.id, r.x, r.y);
                        // What the finger left hears it there: a held button lets go.
                        dispatchStage(EventType::TouchOver, target, r.id, r.x, r.y);
                    }
                }
                if (r.primary && pointerOver_.lock() != keep) {
                    pointerOver_ = keep;
                    dispatch(EventType::PointerOver, target, r.id, r.x, r.y);
                }
                break;
            }
            case RawKind::Up:
                dispatch(EventType::TouchEnd, target, r.id, r.x, r.y);
                // A carried object hears the end of its touch wherever the finger lifts.
                dispatchStage(EventType::TouchEnd, target, r.id, r.x, r.y);
                if (r.primary) {
                    dispatch(EventType::PointerUp, target, r.id, r.x, r.y);
                    dispatchStage(EventType::PointerUp, target, r.id, r.x, r.y);
                }
                touches_.erase(r.id);
                drags_.erase(std::remove_if(drags_.begin(), drags_.end(), [&](const Drag& d) { return d.touchId == r.id; }),
                             drags_.end());
                break;
        }
    }
    rawWork_.clear();
}

void Engine::startDrag(const std::shared_ptr<DisplayObject>& obj, int touchId) {
    if (!obj || !obj->parent()) return;
    // Drops an earlier drag of the same object, so it follows one touch at a time.
    stopDrag(obj.get());
    // The offset is taken from where that touch point is, which for a second finger is not the pointer.
    Point at{pointerX_, pointerY_};
    if (auto it = touches_.find(touchId); it != touches_.end()) at = {it->second.x, it->second.y};
    const Point lp = obj->parent()->globalToLocal(at);
    drags_.push_back({obj, touchId, obj->x() - lp.x, obj->y() - lp.y});
}

void Engine::stopDrag(const DisplayObject* obj) {
    // Also clears drags whose object no longer exists.
    drags_.erase(std::remove_if(drags_.begin(), drags_.end(),
                                [&](const Drag& d) {
                                    auto o = d.obj.lock();
                                    return !o || o.get() == obj;
                                }),
                 drags_.end());
}

void Engine::activate() {
    Busy busy(*this);
    // The comma puts the drain inside the loop, after each handler.
    for (auto& f : activateFns_) f(), settle();
}

void Engine::deactivate() {
    Busy busy(*this);
    for (auto& f : deactivateFns_) f(), settle();
}

void Engine::key(Key k) {
    Busy busy(*this);
    KeyEvent e;
    e.key = k;
    // All handlers share one event and all of them run, even after one has prevented the default.
    for (auto& f : keyFns_) f(e), settle();
    // The back key leaves the app unless someone kept it.
    if (k == Key::Back && !e.defaultPrevented) platform_->quit();
}

static const char* audioKind(const std::string& rel) {
    // rfind from position 0 matches only at the start, so a Music folder deeper in the path still
    // counts as a sound.
    if (rel.rfind("Music/", 0) == 0) return "music";
    if (rel.rfind("Ambiance/", 0) == 0) return "ambiance";
    return "sound";
}

void Engine::playAudio(const std::string& relPath, int plays, float pan) {
    trace_.event(audioKind(relPath), "file", relPath, "pan", pan);
    audio_->play(relPath, plays, pan);
}

void Engine::stopAllAudio() {
    trace_.event("stop-all", "file", "");
    audio_->stopAll();
}

void Engine::setVolume(float v) {
    volume_ = v;
    audio_->setVolume(v);
}

void Engine::log(std::string_view line) {
    trace_.event("log", "text", line);
    // A string_view need not end in a null character, so the length is passed along.
    if (logToStderr_) std::fprintf(stderr, "[log] %.*s\n", static_cast<int>(line.size()), line.data());
}

TweenId Engine::tween(DisplayObject& target, Prop p, float from, float to, float seconds, EaseFn ease) {
    // shared_from_this requires the target to be owned by a shared pointer already.
    return scheduler_.tween(target.shared_from_this(), p, from, to, seconds, ease);
}

}  // namespace eng
