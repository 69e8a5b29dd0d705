/*
 * Plays parsed script commands against the engine and finds the points where taps reach their
 * targets. ScriptRunner::run sends the commands in order, and time passes only through the tick
 * callback, which waits and taps call but down, move and up do not. Taps on an object or class go
 * through findTapPoint, which asks the engine's own hit test, so a covered target counts as
 * missed. A false from the callback sets ended_ and stops the script, while a failed file write is
 * only noted in failures_.
 */
#include "app/Script.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "scenery/SceneryKind.h"

namespace {

void traceMissed(eng::Engine& e, const std::string& what) { e.trace().event("tap-missed", "target", what); }

}  // namespace

// Tries the centre of the object's bounds, then a grid over them. `out` is written only on
// success.
bool findTapPoint(eng::Engine& e, eng::DisplayObject* obj, eng::Point& out) {
    if (!obj || !obj->visibleOnStage()) return false;
    const eng::Rect b = obj->stageBounds();
    if (b.empty()) return false;
    // Points off the stage are skipped before the hit test, so an object partly outside can still
    // be tapped on the part that shows. The right and bottom limits are exclusive.
    auto tryAt = [&](float x, float y) {
        if (x < 0 || y < 0 || x >= e.stageWidth() || y >= e.stageHeight()) return false;
        if (!obj->contains(e.hitTest(x, y))) return false;
        out = {x, y};
        return true;
    };
    if (tryAt(b.x + b.w / 2, b.y + b.h / 2)) return true;
    // Spiral outwards over a grid, nearest the centre first, for shapes with a hole in the middle.
    constexpr int N = 12;
    // Each step is a twelfth of the box, so ring 6 lies on its edge. A box at x 100, 120 wide, has
    // its centre at 160 and steps of 10, and ring 6 reaches 100 and 220. With the centre that
    // makes at most 169 points.
    for (int ring = 1; ring <= N / 2; ++ring)
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j) {
                // Keeps only the border of the square, since the smaller rings have tried the
                // inside: ring 2 walks 25 pairs and tests 16.
                if (std::abs(i) != ring && std::abs(j) != ring) continue;
                const float x = b.x + b.w / 2 + static_cast<float>(i) * b.w / N;
                const float y = b.y + b.h / 2 + static_cast<float>(j) * b.h / N;
                if (tryAt(x, y)) return true;
            }
    return false;
}

namespace {
// Looks through the children, last one first, before the node itself, so the frontmost match wins.
// A hidden node rules out everything below it, and a match with no point to tap is passed over
// while the search goes on. `n` must not be null.
eng::DisplayObject* topmostOfClass(eng::Engine& e, eng::DisplayObject* n, const std::string& cls, eng::Point& at) {
    if (!n->visible()) return nullptr;
    const auto& kids = n->children();
    for (std::size_t i = kids.size(); i-- > 0;)
        if (auto* f = topmostOfClass(e, kids[i].get(), cls, at)) return f;
    if (n->isA(cls) && findTapPoint(e, n, at)) return n;
    return nullptr;
}

// Clips and text fields, which is what a reader of a screen needs; the drawn shapes would only bury them.
nlohmann::json treeJson(const eng::DisplayObject& n) {
    nlohmann::json j;
    j["name"] = n.name();
    j["class"] = n.className();
    if (const eng::Clip* c = const_cast<eng::DisplayObject&>(n).asClip()) {
        j["frame"] = c->currentFrame();
        j["label"] = std::string(c->currentLabel());
        j["playing"] = c->isPlaying();
    }
    if (n.kind() == eng::NodeKind::Text) j["text"] = static_cast<const eng::TextField&>(n).text();
    j["visible"] = n.visible();
    j["x"] = n.x();
    j["y"] = n.y();
    j["scaleX"] = n.scaleX();
    j["scaleY"] = n.scaleY();
    j["rotation"] = n.rotation();
    j["alpha"] = n.alpha();
    // Tint and behaviour are written only when there is something to say, so whoever reads the
    // dump must take a missing key as the default.
    if (const eng::Tint& t = n.tint(); t != eng::Tint{}) j["tint"] = {t.r, t.g, t.b};
    if (std::string_view b = scenery::TouchBehaviourOf(n); !b.empty()) j["behaviour"] = std::string(b);
    nlohmann::json kids = nlohmann::json::array();
    for (auto& c : n.children())
        if (c->kind() != eng::NodeKind::Shape) kids.push_back(treeJson(*c));
    j["children"] = kids;
    return j;
}
}  // namespace

eng::DisplayObject* findTouchableOfClass(eng::Engine& e, const std::string& cls, eng::Point& at) {
    return e.root() ? topmostOfClass(e, e.root(), cls, at) : nullptr;
}

std::string dumpTree(const eng::DisplayObject& root) {
    // A name or text from outside files may hold bytes that are not UTF-8; they must not stop the dump.
    return treeJson(root).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Both callbacks are called without a test, so neither may be empty. The engine is held by
// reference and must outlive the runner.
ScriptRunner::ScriptRunner(eng::Engine& e, std::function<bool()> tick, std::function<bool(const std::string&)> shot)
    : e_(e), tick_(std::move(tick)), screenshot_(std::move(shot)) {}

// Press, one tick, release. When that tick ends the run, the release is not sent.
void ScriptRunner::tap(float x, float y) {
    e_.input(eng::Engine::RawKind::Down, eng::kMouseTouchId, x, y, true);
    if (!tick_()) {
        ended_ = true;
        return;
    }
    e_.input(eng::Engine::RawKind::Up, eng::kMouseTouchId, x, y, true);
}

void ScriptRunner::tapFound(std::function<bool(eng::Point&)> find, const std::string& what) {
    // The point is picked in the tick that handles the touch, after everything has moved for it, so
    // that a moving object is still under the finger when it lands.
    auto at = std::make_shared<std::optional<eng::Point>>();
    // This runs later, inside tick_. It shares ownership of `at`, so the slot is still there even
    // if the callback were to run after this function has returned.
    e_.beforeNextInput([&e = e_, at, find = std::move(find), what] {
        eng::Point p;
        if (!find(p)) return traceMissed(e, what);
        *at = p;
        e.input(eng::Engine::RawKind::Down, eng::kMouseTouchId, p.x, p.y, true);
    });
    if (!tick_()) {
        ended_ = true;
        return;
    }
    // The release goes to the very point that was pressed. After a miss `at` is still empty, and
    // neither press nor release is sent.
    if (*at) e_.input(eng::Engine::RawKind::Up, eng::kMouseTouchId, (*at)->x, (*at)->y, true);
}

// ended_ is not reset, so a runner whose run was ended early refuses any further commands.
bool ScriptRunner::run(const std::vector<ScriptCommand>& cmds) {
    for (const ScriptCommand& c : cmds) {
        if (ended_) return false;
        // A script's finger n is the engine's touch n + 1, as on the host, so that finger 0 and the
        // mouse of `tap` never share a touch.
        const int finger = c.id + eng::kFirstFingerId;
        switch (c.kind) {
            case ScriptCommand::Wait:
                for (long i = 0; i < c.n && !ended_; ++i) ended_ = !tick_();
                break;
            case ScriptCommand::Tap: tap(c.x, c.y); break;
            // Fingers, as a touch screen has them: the earliest still down is the pointer.
            case ScriptCommand::Down: e_.input(eng::Engine::RawKind::Down, finger, c.x, c.y, fingers_.press(finger)); break;
            case ScriptCommand::Move: e_.input(eng::Engine::RawKind::Move, finger, c.x, c.y, fingers_.primary(finger)); break;
            case ScriptCommand::Up: e_.input(eng::Engine::RawKind::Up, finger, c.x, c.y, fingers_.lift(finger)); break;
            case ScriptCommand::TapObject:
                tapFound(
                    [&e = e_, path = c.text](eng::Point& p) {
                        eng::DisplayObject* o = e.root() ? e.root()->findPath(path) : nullptr;
                        return o && findTapPoint(e, o, p);
                    },
                    c.text);
                break;
            case ScriptCommand::TapClass:
                tapFound([&e = e_, cls = c.text](eng::Point& p) { return findTouchableOfClass(e, cls, p) != nullptr; }, c.text);
                break;
            case ScriptCommand::WaitFor: {
                eng::Point p;
                long waited = 0;
                // Looks before it ticks, so a target already there costs no time. With a count of
                // 3 it looks four times with three ticks between, then writes the miss and goes on
                // to the next command. The target must be tappable, not merely present.
                while (!findTouchableOfClass(e_, c.text, p)) {
                    if (waited++ >= c.n) {
                        traceMissed(e_, c.text);
                        break;
                    }
                    if (!tick_()) {
                        ended_ = true;
                        break;
                    }
                }
                break;
            }
            case ScriptCommand::KeyPress: e_.key(c.key); break;
            case ScriptCommand::Deactivate: e_.deactivate(); break;
            case ScriptCommand::Activate: e_.activate(); break;
            case ScriptCommand::Screenshot:
                if (!screenshot_(c.text)) failures_.push_back("could not write screenshot " + c.text);
                break;
            case ScriptCommand::DumpTree: {
                std::ofstream out(c.text);
                if (e_.root()) out << dumpTree(*e_.root()) << "\n";
                // A failed open leaves the stream failed, so this one test covers opening and
                // writing alike. Without a root the file is left empty and no failure is noted.
                if (!out) failures_.push_back("could not write tree " + c.text);
                break;
            }
        }
    }
    return !ended_;
}
