#include "app/Script.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool toFloat(const std::string& s, float& v) {
    try {
        std::size_t used = 0;
        v = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool toLong(const std::string& s, long& v) {
    try {
        std::size_t used = 0;
        v = std::stol(s, &used);
        return used == s.size() && v >= 0;
    } catch (...) {
        return false;
    }
}

bool isInside(const eng::DisplayObject* t, const eng::DisplayObject* obj) {
    for (; t; t = t->parent())
        if (t == obj) return true;
    return false;
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& err) {
    std::istringstream in(text);
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        ++no;
        if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
        auto w = words(line);
        if (w.empty()) continue;
        ScriptCommand c;
        c.line = no;
        const std::string& op = w[0];
        auto bad = [&](const std::string& why) {
            err = "script line " + std::to_string(no) + ": " + why + ": " + line;
            return false;
        };
        auto need = [&](std::size_t n) { return w.size() == n + 1; };
        if (op == "wait") {
            if (!need(1) || !toLong(w[1], c.n)) return bad("wait wants a tick count");
            c.kind = ScriptCommand::Wait;
        } else if (op == "tap") {
            if (!need(2) || !toFloat(w[1], c.x) || !toFloat(w[2], c.y)) return bad("tap wants X Y");
            c.kind = ScriptCommand::Tap;
        } else if (op == "down" || op == "move" || op == "up") {
            long id = 0;
            if (!need(3) || !toLong(w[1], id) || !toFloat(w[2], c.x) || !toFloat(w[3], c.y))
                return bad(op + " wants ID X Y");
            c.id = static_cast<int>(id);
            c.kind = op == "down" ? ScriptCommand::Down : op == "move" ? ScriptCommand::Move : ScriptCommand::Up;
        } else if (op == "tap-object" || op == "tap-class" || op == "screenshot" || op == "dump-tree") {
            if (!need(1)) return bad(op + " wants one argument");
            c.text = w[1];
            c.kind = op == "tap-object"   ? ScriptCommand::TapObject
                     : op == "tap-class"  ? ScriptCommand::TapClass
                     : op == "screenshot" ? ScriptCommand::Screenshot
                                          : ScriptCommand::DumpTree;
        } else if (op == "wait-for") {
            if (!need(2) || !toLong(w[2], c.n)) return bad("wait-for wants NAME N");
            c.text = w[1];
            c.kind = ScriptCommand::WaitFor;
        } else if (op == "key") {
            if (!need(1)) return bad("key wants back, menu or search");
            c.kind = ScriptCommand::KeyPress;
            if (w[1] == "back") c.key = eng::Key::Back;
            else if (w[1] == "menu") c.key = eng::Key::Menu;
            else if (w[1] == "search") c.key = eng::Key::Search;
            else return bad("key wants back, menu or search");
        } else if (op == "deactivate" || op == "activate") {
            if (!need(0)) return bad(op + " takes no argument");
            c.kind = op == "activate" ? ScriptCommand::Activate : ScriptCommand::Deactivate;
        } else {
            return bad("unknown command '" + op + "'");
        }
        out.push_back(std::move(c));
    }
    return true;
}

bool findTapPoint(eng::Engine& e, eng::DisplayObject* obj, eng::Point& out) {
    if (!obj || !obj->visibleOnStage()) return false;
    const eng::Rect b = obj->stageBounds();
    if (b.empty()) return false;
    auto tryAt = [&](float x, float y) {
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
                if (std::abs(i) != ring && std::abs(j) != ring) continue;
                const float x = b.x + b.w / 2 + static_cast<float>(i) * b.w / N;
                const float y = b.y + b.h / 2 + static_cast<float>(j) * b.h / N;
                if (tryAt(x, y)) return true;
            }
    return false;
}

namespace {
eng::DisplayObject* topmostOfClass(eng::Engine& e, eng::DisplayObject* n, const std::string& cls, eng::Point& at) {
    if (!n->visible()) return nullptr;
    const auto& kids = n->children();
    for (std::size_t i = kids.size(); i-- > 0;)
        if (auto* f = topmostOfClass(e, kids[i].get(), cls, at)) return f;
    if (n->isA(cls) && findTapPoint(e, n, at)) return n;
    return nullptr;
}

nlohmann::json treeJson(const eng::DisplayObject& n) {
    nlohmann::json j;
    j["name"] = n.name();
    j["class"] = n.className();
    if (const eng::Clip* c = const_cast<eng::DisplayObject&>(n).asClip()) {
        j["frame"] = c->currentFrame();
        j["label"] = std::string(c->currentLabel());
        j["playing"] = c->isPlaying();
    }
    j["visible"] = n.visible();
    j["x"] = n.x();
    j["y"] = n.y();
    nlohmann::json kids = nlohmann::json::array();
    for (auto& c : n.children())
        if (c->kind() == eng::NodeKind::Clip) kids.push_back(treeJson(*c));
    j["children"] = kids;
    return j;
}
}  // namespace

eng::DisplayObject* findTouchableOfClass(eng::Engine& e, const std::string& cls, eng::Point& at) {
    return e.root() ? topmostOfClass(e, e.root(), cls, at) : nullptr;
}

std::string dumpTree(const eng::DisplayObject& root) { return treeJson(root).dump(1); }

ScriptRunner::ScriptRunner(eng::Engine& e, std::function<bool()> tick, std::function<bool(const std::string&)> shot)
    : e_(e), tick_(std::move(tick)), screenshot_(std::move(shot)) {}

void ScriptRunner::tap(float x, float y) {
    e_.input(eng::Engine::RawKind::Down, 0, x, y, true);
    if (!tick_()) {
        ended_ = true;
        return;
    }
    e_.input(eng::Engine::RawKind::Up, 0, x, y, true);
}

void ScriptRunner::missed(const std::string& what) { e_.trace().event("tap-missed", "target", what); }

bool ScriptRunner::run(const std::vector<ScriptCommand>& cmds) {
    for (const ScriptCommand& c : cmds) {
        if (ended_) return false;
        switch (c.kind) {
            case ScriptCommand::Wait:
                for (long i = 0; i < c.n && !ended_; ++i) ended_ = !tick_();
                break;
            case ScriptCommand::Tap: tap(c.x, c.y); break;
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
                if (!out) failures_.push_back("could not write tree " + c.text);
                break;
            }
        }
    }
    return !ended_;
}
