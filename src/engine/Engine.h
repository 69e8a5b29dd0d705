// src/engine/, the bottom layer: the display tree and its time. Display objects, timeline clips and
// the symbol library they are built from (Art.h), input dispatch, the frame queue, tweens and timers,
// the virtual clock, the random source, string tables, the class registry and the trace. It sees no
// SDL; it reads the art and string tables it is pointed at and writes only the trace a run asks for;
// it knows nothing of the game, and the interfaces the platform fills in (Services.h) are its way out.
//
// Engine: the context every display object reaches through engine(). It owns the display tree's root,
// the art, the class registry, the scheduler, the random source, the input dispatcher state, the
// string table, the frame queue and the trace, and it runs one tick in a fixed order of phases
// (Engine::tick lists them in one place):
//   1. every playing clip advances one frame and queues the frame it enters; then the queue drains;
//   2. per-tick handlers;  3. tweens;  4. timers;  5. input queued since the last tick, after the
//   calls asked for with beforeNextInput.
// The frame queue also drains after each handler, timer, input event, key and lifecycle call, so a
// frame's actions run exactly once and never inside another clip's.
// The clock is virtual: one tick is 1000/30 ms, in play as in headless runs, so a run repeats exactly.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Art.h"
#include "engine/Clip.h"
#include "engine/Events.h"
#include "engine/FrameQueue.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"
#include "engine/Strings.h"

namespace eng {

// Tells whether a drawing is painted at a point of its own coordinates (the SDL back end rasterises
// a mask; without one the viewBox counts).
class PixelHitTester {
public:
    virtual ~PixelHitTester() = default;
    virtual bool painted(const SvgInfo& svg, float x, float y) = 0;
};

class Engine {
public:
    static constexpr int kFps = 30;
    static constexpr float kStageWidth = 1024.0f;
    static constexpr float kStageHeight = 768.0f;

    Engine();
    ~Engine();

    ArtLibrary& art() { return art_; }
    Registry& registry() { return registry_; }
    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    Trace& trace() { return trace_; }
    StringTable& strings() { return strings_; }
    PlatformServices& platform() { return *platform_; }
    void setPlatform(PlatformServices* p);
    void setAudio(AudioBackend* a);
    void setPixelHitTester(PixelHitTester* t) { hitTester_ = t; }
    PixelHitTester* pixelHitTester() const { return hitTester_; }

    // The root of the display tree (the game's root object).
    DisplayObject* root() const { return root_.get(); }
    void setRoot(std::shared_ptr<DisplayObject> r);
    float stageWidth() const { return kStageWidth; }
    float stageHeight() const { return kStageHeight; }

    // Creates an instance and queues its first frame. A spent instance of the kind waiting in the pool
    // (Clip::retire) is taken first, so that effects spawned again and again stop allocating.
    std::shared_ptr<Clip> create(std::string_view className, std::string_view instanceName = {});
    // The same, leaving the first frame to the caller (who attaches the clip first).
    std::shared_ptr<Clip> instantiate(std::string_view className, std::string_view instanceName = {});
    static constexpr std::size_t kPoolPerKind = 32;
    bool poolHasRoom(std::string_view className) const;
    void pool(std::shared_ptr<Clip> spent);
    // Fills the pool of an effect that a scene spawns on its own, again and again, up to `count`
    // (at most kPoolPerKind) while the scene is set up, so that its steady ticks never allocate even
    // when more of the effect are alive at once than ever before.
    void prewarm(std::string_view className, std::size_t count = kPoolPerKind);

    // Counts the screens shown so far: the game calls noteScreenChange when it lets a screen go, so
    // that a renderer can let go of what only that screen showed.
    void noteScreenChange() { ++screens_; }
    unsigned screenSerial() const { return screens_; }

    // Time.
    long tickCount() const { return ticks_; }
    double nowMs() const { return static_cast<double>(ticks_) * 1000.0 / kFps; }
    void tick();

    // Raw input from the host, in stage coordinates; handled in phase 5 of the next tick. A primary
    // point also drives the pointer events (the mouse, or the first finger on a touch screen).
    enum class RawKind : std::uint8_t { Down, Move, Up };
    void input(RawKind kind, int touchId, float x, float y, bool primary);
    // Runs `fn` once in the next tick, at the start of phase 5: input it queues is handled in that same
    // tick. A scripted tap aims there, at the tree as its touch will find it once everything has moved.
    void beforeNextInput(std::function<void()> fn) { inputCalls_.push_back(std::move(fn)); }
    float pointerX() const { return pointerX_; }
    float pointerY() const { return pointerY_; }
    // Listens to every event of a type on the whole screen, whatever it hits, while `owner` lives
    // (pointer down and up, the beginning of every touch point, a touch point sliding onto another
    // object or off every object, and the end of every touch point).
    void onStageEvent(const std::shared_ptr<DisplayObject>& owner, EventType t, Listener fn);
    // The deepest visible, input-enabled object under a stage point (nullptr when none).
    DisplayObject* hitTest(float x, float y) const;
    // Where a touch going down lands: the object under the point, or, when nothing there answers a
    // touch but what holds it, the nearest object with a touch reach (DisplayObject::touchReach) still
    // listening whose visible drawing lies within that reach of the point. Off: the object under it.
    DisplayObject* touchTarget(float x, float y) const;
    // The nearest object on the way up from `n` that listens to a touch going down (nullptr: none).
    static const DisplayObject* answering(const DisplayObject* n);
    void setForgivingTouch(bool on) { forgiving_ = on; }
    // Keeps `obj` under touch point `touchId`, at its present offset from the finger, until the touch ends.
    // The end of every touch point is also a stage event (TouchEnd), wherever the finger is lifted.
    void startDrag(const std::shared_ptr<DisplayObject>& obj, int touchId);
    void stopDrag(const DisplayObject* obj);
    // What input holds now: touch points down and objects following one (for checks that none is left).
    std::size_t touchesDown() const { return touches_.size(); }
    std::size_t dragsActive() const { return drags_.size(); }

    // Lifecycle, from the host.
    void onActivate(std::function<void()> fn) { activateFns_.push_back(std::move(fn)); }
    void onDeactivate(std::function<void()> fn) { deactivateFns_.push_back(std::move(fn)); }
    void onKey(std::function<void(KeyEvent&)> fn) { keyFns_.push_back(std::move(fn)); }
    void activate();
    void deactivate();
    void key(Key k);

    // Sound, by path relative to the sound folder; every call is traced. `pan` from -1 (left) to 1
    // (right); 0 plays it centred.
    void playAudio(const std::string& relPath, int plays, float pan = 0);

    // The object whose code runs now: a frame's actions, a listener, a per-tick handler or a timer
    // runs as the object it belongs to; nullptr outside them. A sound played now comes from there.
    DisplayObject* actor() const { return actor_; }
    class ActorScope {
    public:
        ActorScope(Engine& e, DisplayObject* o) : e_(e), before_(e.actor_) { e.actor_ = o; }
        ~ActorScope() { e_.actor_ = before_; }
        ActorScope(const ActorScope&) = delete;
        ActorScope& operator=(const ActorScope&) = delete;

    private:
        Engine& e_;
        DisplayObject* before_;
    };
    void stopAllAudio();
    // The sound files the screens now shown may play (AudioBackend::keepSounds).
    void keepSounds(const std::vector<std::string>& files) { audio_->keepSounds(files); }
    void setVolume(float v);
    float volume() const { return volume_; }

    // The development log: never shown to the player; goes to the trace and, when asked, stderr.
    void log(std::string_view line);
    void setLogToStderr(bool on) { logToStderr_ = on; }

    // The frame queue: clips queue the frames they enter; settle() runs the queue until it is empty.
    void queueFrame(Clip& c, int frame, std::uint32_t serial, bool creation) { frames_.push(c, frame, serial, creation); }
    void settle() { frames_.drain(*this); }
    // Runs `fn` after the frame entries queued so far (at once outside a tick), while `owner` lives.
    void afterQueuedFrames(DisplayObject& owner, std::function<void()> fn) {
        frames_.pushCall(owner, std::move(fn));
        settleIfIdle();
    }
    // Settles only when no phase of the engine is running (a call from a test or from start-up).
    void settleIfIdle() {
        if (busy_ == 0) settle();
    }
    std::size_t pendingFrames() const { return frames_.pending(); }

    // Called by the scheduler helpers and tests.
    TweenId tween(DisplayObject& target, Prop p, float from, float to, float seconds, EaseFn ease);

private:
    // Marks a phase of the engine as running, so that entries queued inside it wait for its drain points.
    struct Busy {
        explicit Busy(Engine& engine) : owner(engine) { ++owner.busy_; }
        ~Busy() { --owner.busy_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        Engine& owner;
    };
    void advanceTimelines();
    void runInput();
    void dispatch(EventType t, DisplayObject* target, int touchId, float x, float y);
    void collectPlaying(DisplayObject* node);

    ArtLibrary art_;
    Registry registry_;
    Scheduler scheduler_;
    Random random_;
    Trace trace_;
    StringTable strings_;
    FrameQueue frames_;
    int busy_ = 0;
    DisplayObject* actor_ = nullptr;
    PlatformServices defaultPlatform_;
    NullAudio nullAudio_;
    PlatformServices* platform_ = &defaultPlatform_;
    AudioBackend* audio_ = &nullAudio_;
    PixelHitTester* hitTester_ = nullptr;
    bool forgiving_ = true;
    mutable std::vector<DisplayObject*> reaching_;  // reused by touchTarget
    std::shared_ptr<DisplayObject> root_;
    long ticks_ = 0;
    unsigned screens_ = 0;
    float volume_ = 1.0f;
    bool logToStderr_ = false;

    std::vector<std::shared_ptr<DisplayObject>> tickList_;  // reused every tick

    struct Raw {
        RawKind kind;
        int id;
        float x, y;
        bool primary;
    };
    std::vector<Raw> rawQueue_;
    std::vector<Raw> rawWork_;
    std::vector<std::function<void()>> inputCalls_, inputCallsWork_;
    struct TouchState {
        std::weak_ptr<DisplayObject> over;
        float x = 0, y = 0;  // where the point is now
    };
    std::map<int, TouchState> touches_;
    std::weak_ptr<DisplayObject> pointerOver_;
    float pointerX_ = 0, pointerY_ = 0;
    struct Drag {
        std::weak_ptr<DisplayObject> obj;
        int touchId;
        float dx, dy;
    };
    std::vector<Drag> drags_;
    struct StageListener {
        std::weak_ptr<DisplayObject> owner;
        EventType type;
        std::shared_ptr<Listener> fn;
    };
    std::vector<StageListener> stageListeners_;
    void dispatchStage(EventType t, DisplayObject* target, int touchId, float x, float y);

    std::vector<std::function<void()>> activateFns_, deactivateFns_;
    std::vector<std::function<void(KeyEvent&)>> keyFns_;
    // Last, so that it goes first: pooled clips may still reach the services above as they die.
    std::map<std::string, std::vector<std::shared_ptr<Clip>>, std::less<>> pool_;
};

}  // namespace eng
