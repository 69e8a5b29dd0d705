/*
 * Plays parsed script commands into the engine one after another, finds the stage points that taps
 * aim at, and writes the display tree as JSON. ScriptRunner lets game time pass only through the
 * tick callback, and ended_ remembers its first refusal, after which no further command starts.
 * Named targets are looked up when their command runs, so the result depends on what the stage
 * shows at that moment. The finders and dumpTree also serve the browser's page hooks, without a
 * runner.
 */
#include "app/Script.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// Climbs from the hit object towards the root, so a hit on a part of obj counts as a hit on obj. A
// hit test that found nothing passes null and gives false.
bool isInside(const eng::DisplayObject* t, const eng::DisplayObject* obj) {
    for (; t; t = t->parent())
        if (t == obj) return true;
    return false;
}

}  // namespace

// The engine's own hit test decides, so a point covered by another object is passed over. `out` is
// written only on success.
bool findTapPoint(eng::Engine& e, eng::DisplayObject* obj, eng::Point& out) {
    if (!obj || !obj->visibleOnStage()) return false;
    const eng::Rect b = obj->stageBounds();
    if (b.empty()) return false;
    auto tryAt = [&](float x, float y) {
        // The right and bottom edges are outside: on a stage 800 wide, x = 799.5 is tried and x =
        // 800 is not.
        if (x < 0 || y < 0 || x >= e.stageWidth() || y >= e.stageHeight()) return false;
        if (!isInside(e.hitTest(x, y), obj)) return false;
        out = {x, y};
        return true;
    };
    if (tryAt(b.x + b.w / 2, b.y + b.h / 2)) return true;
    // Spiral outwards over a grid, nearest the centre first, for shapes with a hole in the middle.
    constexpr int N = 12;
    for (int ring = 1; ring <= N / 2; ++ring)
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j) {
                // Keeps only the border of the square, since its inside was tried by the smaller
                // rings. Ring 1 gives 8 points and ring 6 gives 48; with the centre that is at
                // most 169 hit tests.
                if (std::abs(i) != ring && std::abs(j) != ring) continue;
                // Steps are a twelfth of the bounds: for a width of 120 they are 10 apart, and
                // ring 6 lands 60 from the centre, on the edge.
                const float x = b.x + b.w / 2 + static_cast<float>(i) * b.w / N;
                const float y = b.y + b.h / 2 + static_cast<float>(j) * b.h / N;
                if (tryAt(x, y)) return true;
            }
    return false;
}

namespace {
// Children are searched before their parent and the last child first, so the match lying on top
// wins. A match without a reachable point does not end the search, and a hidden node rules out
// everything below it.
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
    j["alpha"] = n.alpha();
    // Made an array from the start, so that a node without children is written as [] and not as
    // null.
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

ScriptRunner::ScriptRunner(eng::Engine& e, std::function<bool()> tick, std::function<bool(const std::string&)> shot)
    : e_(e), tick_(std::move(tick)), screenshot_(std::move(shot)) {}

// The tick between press and release lets the game see the finger down. The release itself waits
// for a later tick, which the next command or the caller must supply. If the run ends in between,
// no release is sent.
void ScriptRunner::tap(float x, float y) {
    e_.input(eng::Engine::RawKind::Down, 0, x, y, true);
    if (!tick_()) {
        ended_ = true;
        return;
    }
    e_.input(eng::Engine::RawKind::Up, 0, x, y, true);
}

// A miss goes to the trace only and is not added to failures_, so it does not change the program's
// exit code.
void ScriptRunner::missed(const std::string& what) { e_.trace().event("tap-missed", "target", what); }

bool ScriptRunner::run(const std::vector<ScriptCommand>& cmds) {
    for (const ScriptCommand& c : cmds) {
        if (ended_) return false;
        switch (c.kind) {
            case ScriptCommand::Wait:
                // "wait 0" ticks not at all, and a refused tick leaves the loop at once.
                for (long i = 0; i < c.n && !ended_; ++i) ended_ = !tick_();
                break;
            case ScriptCommand::Tap: tap(c.x, c.y); break;
            // Touch 0 doubles as the primary pointer, as it does in tap(); the other ids are plain
            // touches.
            case ScriptCommand::Down: e_.input(eng::Engine::RawKind::Down, c.id, c.x, c.y, c.id == 0); break;
            case ScriptCommand::Move: e_.input(eng::Engine::RawKind::Move, c.id, c.x, c.y, c.id == 0); break;
            case ScriptCommand::Up: e_.input(eng::Engine::RawKind::Up, c.id, c.x, c.y, c.id == 0); break;
            case ScriptCommand::TapObject: {
                eng::Point p;
                eng::DisplayObject* o = e_.root() ? e_.root()->findPath(c.text) : nullptr;
                if (o && findTapPoint(e_, o, p)) tap(p.x, p.y);
                else missed(c.text);
                break;
            }
            case ScriptCommand::TapClass: {
                eng::Point p;
                if (findTouchableOfClass(e_, c.text, p)) tap(p.x, p.y);
                else missed(c.text);
                break;
            }
            case ScriptCommand::WaitFor: {
                eng::Point p;
                long waited = 0;
                // Looks before it ticks, so an object already there costs no time. With N = 2 it
                // looks three times with two ticks between, then records a miss and the script
                // goes on. The point found is not used: this command never taps.
                while (!findTouchableOfClass(e_, c.text, p)) {
                    if (waited++ >= c.n) {
                        missed(c.text);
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
                // Checked after the writing, so a file that could not be opened is reported here
                // too. Without a root the file is left empty, which is no failure.
                if (!out) failures_.push_back("could not write tree " + c.text);
                break;
            }
        }
    }
    return !ended_;
}
