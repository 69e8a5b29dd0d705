#include "engine/Art.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

Keyframe Layer::sample(int frame) const {
    if (keys.empty()) return {};
    if (frame <= keys.front().frame) return keys.front();
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe& k0 = keys[i];
        const Keyframe& k1 = keys[i + 1];
        if (frame >= k1.frame) continue;
        const float t = k0.ease(static_cast<float>(frame - k0.frame) / static_cast<float>(k1.frame - k0.frame));
        Keyframe out = k0;
        out.x = k0.x + (k1.x - k0.x) * t;
        out.y = k0.y + (k1.y - k0.y) * t;
        out.sx = k0.sx + (k1.sx - k0.sx) * t;
        out.sy = k0.sy + (k1.sy - k0.sy) * t;
        out.r = k0.r + (k1.r - k0.r) * t;
        out.a = k0.a + (k1.a - k0.a) * t;
        out.v = k0.v;
        return out;
    }
    return keys.back();
}

bool HitShape::contains(float px, float py) const {
    if (kind == Circle) {
        const float dx = px - x, dy = py - y;
        return dx * dx + dy * dy <= w * w;
    }
    return px >= x && py >= y && px < x + w && py < y + h;
}

int Symbol::frameOfLabel(std::string_view label) const {
    for (auto& [n, f] : labels)
        if (n == label) return f;
    return 0;
}

std::string_view Symbol::labelOf(int frame) const {
    if (frame < 1 || frame >= static_cast<int>(labelIndex.size())) return {};
    const int idx = labelIndex[static_cast<std::size_t>(frame)];
    return idx < 0 ? std::string_view{} : std::string_view{labels[static_cast<std::size_t>(idx)].first};
}

bool parseViewBox(const std::string& text, Rect& out) {
    static const std::regex re(R"re(viewBox\s*=\s*["']\s*([-+0-9.eE]+)[\s,]+([-+0-9.eE]+)[\s,]+([-+0-9.eE]+)[\s,]+([-+0-9.eE]+)\s*["'])re");
    std::smatch m;
    if (!std::regex_search(text, m, re)) return false;
    try {
        out = {std::stof(m[1]), std::stof(m[2]), std::stof(m[3]), std::stof(m[4])};
    } catch (...) {
        return false;
    }
    return out.w > 0 && out.h > 0;
}

namespace {

std::uint32_t parseColor(const std::string& s, bool& ok) {
    ok = s.size() == 7 && s[0] == '#';
    if (!ok) return 0xffffff;
    try {
        return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    } catch (...) {
        ok = false;
        return 0xffffff;
    }
}

struct Ctx {
    const std::string& file;
    const std::string& symbol;
    std::vector<Problem>& problems;
    void fail(const std::string& msg) const { problems.push_back({file, symbol, msg}); }
};

float num(const json& j, const char* key, float def, const Ctx& c) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) {
        c.fail(std::string("field '") + key + "' is not a number");
        return def;
    }
    return it->get<float>();
}

bool parseLayer(const json& jl, Symbol& s, const Ctx& c, Layer& L) {
    if (!jl.is_object()) {
        c.fail("a layer is not an object");
        return false;
    }
    int kinds = 0;
    if (auto it = jl.find("svg"); it != jl.end() && it->is_string()) {
        L.kind = LayerKind::Svg;
        L.svg = it->get<std::string>();
        ++kinds;
    }
    if (auto it = jl.find("symbol"); it != jl.end() && it->is_string()) {
        L.kind = LayerKind::Symbol;
        L.symbol = it->get<std::string>();
        ++kinds;
    }
    if (auto it = jl.find("text"); it != jl.end() && it->is_object()) {
        L.kind = LayerKind::Text;
        const json& t = *it;
        ++kinds;
        if (auto v = t.find("literal"); v != t.end() && v->is_string()) L.text.literal = v->get<std::string>();
        if (auto v = t.find("id"); v != t.end() && v->is_string()) L.text.stringId = v->get<std::string>();
        if (auto v = t.find("dynamic"); v != t.end()) {
            L.text.dynamic = true;
            if (v->is_string()) L.text.literal = v->get<std::string>();
        }
        L.text.size = static_cast<int>(num(t, "size", 24, c));
        L.text.width = static_cast<int>(num(t, "width", 0, c));
        L.text.outline = static_cast<int>(num(t, "outline", 0, c));
        if (auto v = t.find("bold"); v != t.end() && v->is_boolean()) L.text.bold = v->get<bool>();
        if (auto v = t.find("color"); v != t.end() && v->is_string()) {
            bool ok = false;
            L.text.color = parseColor(v->get<std::string>(), ok);
            if (!ok) c.fail("text colour '" + v->get<std::string>() + "' is not #rrggbb");
        }
        if (auto v = t.find("align"); v != t.end() && v->is_string()) {
            const std::string a = v->get<std::string>();
            if (a == "center") L.text.align = TextAlign::Center;
            else if (a == "right") L.text.align = TextAlign::Right;
            else if (a == "left") L.text.align = TextAlign::Left;
            else c.fail("text align '" + a + "' is not left, center or right");
        }
    }
    if (kinds != 1) {
        c.fail("a layer must hold exactly one of svg, symbol or text");
        return false;
    }
    if (auto it = jl.find("name"); it != jl.end() && it->is_string()) L.name = it->get<std::string>();
    L.from = static_cast<int>(num(jl, "from", 1, c));
    L.to = static_cast<int>(num(jl, "to", static_cast<float>(s.frames), c));
    if (L.from < 1 || L.to > s.frames || L.from > L.to) {
        c.fail("layer '" + L.name + "' spans frames " + std::to_string(L.from) + ".." + std::to_string(L.to) +
               " outside 1.." + std::to_string(s.frames));
        L.from = std::clamp(L.from, 1, s.frames);
        L.to = std::clamp(L.to, L.from, s.frames);
    }
    Keyframe prev;
    prev.frame = L.from;
    if (auto it = jl.find("keys"); it != jl.end()) {
        if (!it->is_array()) c.fail("layer '" + L.name + "' keys is not a list");
        else
            for (const json& jk : *it) {
                if (!jk.is_object()) {
                    c.fail("a keyframe is not an object");
                    continue;
                }
                Keyframe k = prev;
                k.frame = static_cast<int>(num(jk, "f", static_cast<float>(prev.frame), c));
                k.x = num(jk, "x", prev.x, c);
                k.y = num(jk, "y", prev.y, c);
                k.sx = num(jk, "sx", prev.sx, c);
                k.sy = num(jk, "sy", prev.sy, c);
                k.r = num(jk, "r", prev.r, c);
                k.a = num(jk, "a", prev.a, c);
                if (auto v = jk.find("v"); v != jk.end() && v->is_boolean()) k.v = v->get<bool>();
                k.ease = ease::linear;
                if (auto v = jk.find("ease"); v != jk.end()) {
                    EaseFn e = v->is_string() ? easeByName(v->get<std::string>()) : nullptr;
                    if (!e) c.fail("unknown ease in layer '" + L.name + "'");
                    else k.ease = e;
                }
                if (!L.keys.empty() && k.frame <= L.keys.back().frame) {
                    c.fail("keyframes of layer '" + L.name + "' are not in increasing frame order");
                    continue;
                }
                L.keys.push_back(k);
                prev = k;
            }
    }
    if (L.keys.empty()) L.keys.push_back(prev);
    return true;
}

void parseSymbol(const std::string& name, const json& js, const std::string& file, Symbol& s,
                 std::vector<Problem>& problems) {
    const Ctx c{file, name, problems};
    s.name = name;
    s.file = file;
    s.frames = std::max(1, static_cast<int>(num(js, "frames", 1, c)));
    if (auto it = js.find("class"); it != js.end() && it->is_string()) s.baseClass = it->get<std::string>();
    s.stopAt.assign(static_cast<std::size_t>(s.frames) + 1, 0);
    s.labelIndex.assign(static_cast<std::size_t>(s.frames) + 1, -1);
    if (auto it = js.find("labels"); it != js.end()) {
        if (!it->is_object()) c.fail("labels is not an object");
        else
            for (auto& [ln, lf] : it->items()) {
                if (!lf.is_number_integer() || lf.get<int>() < 1 || lf.get<int>() > s.frames) {
                    c.fail("label '" + ln + "' is not a frame of 1.." + std::to_string(s.frames));
                    continue;
                }
                s.labels.emplace_back(ln, lf.get<int>());
            }
    }
    std::sort(s.labels.begin(), s.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
    for (std::size_t i = 0; i < s.labels.size(); ++i)
        for (int f = s.labels[i].second; f <= s.frames; ++f) s.labelIndex[static_cast<std::size_t>(f)] = static_cast<std::int16_t>(i);
    if (auto it = js.find("stops"); it != js.end()) {
        if (!it->is_array()) c.fail("stops is not a list");
        else
            for (const json& f : *it) {
                if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > s.frames) {
                    c.fail("stop frame " + f.dump() + " is not a frame of 1.." + std::to_string(s.frames));
                    continue;
                }
                s.stopAt[static_cast<std::size_t>(f.get<int>())] = 1;
            }
    }
    if (auto it = js.find("hit"); it != js.end()) {
        HitShape h;
        bool ok = false;
        if (auto r = it->find("rect"); r != it->end() && r->is_array() && r->size() == 4) {
            h.kind = HitShape::Rect;
            h.x = (*r)[0].get<float>(), h.y = (*r)[1].get<float>(), h.w = (*r)[2].get<float>(), h.h = (*r)[3].get<float>();
            ok = true;
        } else if (auto ci = it->find("circle"); ci != it->end() && ci->is_array() && ci->size() == 3) {
            h.kind = HitShape::Circle;
            h.x = (*ci)[0].get<float>(), h.y = (*ci)[1].get<float>(), h.w = (*ci)[2].get<float>();
            ok = true;
        }
        if (ok) s.hit = h;
        else c.fail("hit must be {\"rect\": [x, y, w, h]} or {\"circle\": [cx, cy, r]}");
    }
    if (auto it = js.find("layers"); it != js.end()) {
        if (!it->is_array()) c.fail("layers is not a list");
        else
            for (const json& jl : *it) {
                Layer L;
                if (parseLayer(jl, s, c, L)) s.layers.push_back(std::move(L));
            }
    }
}

}  // namespace

void ArtLibrary::loadText(const std::string& text, const std::string& file, std::vector<Problem>& problems) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        problems.push_back({file, "", "not valid JSON"});
        return;
    }
    auto it = doc.find("symbols");
    if (it == doc.end() || !it->is_object()) {
        problems.push_back({file, "", "missing the \"symbols\" object"});
        return;
    }
    for (auto& [name, js] : it->items()) {
        if (!js.is_object()) {
            problems.push_back({file, name, "symbol is not an object"});
            continue;
        }
        if (auto prev = symbols_.find(name); prev != symbols_.end()) {
            problems.push_back({file, name, "defined again (first in " + prev->second->file + ")"});
            continue;
        }
        auto s = std::make_unique<Symbol>();
        parseSymbol(name, js, file, *s, problems);
        symbols_.emplace(name, std::move(s));
    }
}

void ArtLibrary::loadFolder(const std::string& root, std::vector<Problem>& problems) {
    root_ = root;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        problems.push_back({root, "", "art folder not found"});
        return;
    }
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());  // a stable order makes "defined again" reports repeatable
    for (const auto& p : files) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        loadText(ss.str(), fs::relative(p, root, ec).generic_string(), problems);
    }
}

const Symbol* ArtLibrary::find(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

void ArtLibrary::addSvg(const std::string& path, const std::string& text) {
    auto info = std::make_unique<SvgInfo>();
    info->path = path;
    info->text = text;
    parseViewBox(text, info->viewBox);
    svgs_[path] = std::move(info);
}

const SvgInfo* ArtLibrary::svg(const std::string& path, std::vector<Problem>* problems) const {
    if (auto it = svgs_.find(path); it != svgs_.end()) return it->second->viewBox.empty() ? nullptr : it->second.get();
    auto info = std::make_unique<SvgInfo>();
    info->path = path;
    // Drawings are named relative to the art folder; ".." would let a file reach outside it.
    if (path.find("..") != std::string::npos || path.empty() || path[0] == '/') {
        if (problems) problems->push_back({path, "", "drawing path leaves the art folder"});
        svgs_[path] = std::move(info);
        return nullptr;
    }
    std::ifstream in(fs::path(root_) / path, std::ios::binary);
    if (!in) {
        if (problems) problems->push_back({path, "", "drawing not found"});
        svgs_[path] = std::move(info);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    info->text = ss.str();
    if (!parseViewBox(info->text, info->viewBox) && problems)
        problems->push_back({path, "", "drawing has no usable viewBox"});
    const SvgInfo* out = info->viewBox.empty() ? nullptr : info.get();
    svgs_[path] = std::move(info);
    return out;
}

void ArtLibrary::checkReferences(const std::vector<std::string>& knownClasses, std::vector<Problem>& problems) const {
    std::set<std::string, std::less<>> classes(knownClasses.begin(), knownClasses.end());
    std::set<std::string> reportedSvg;
    for (auto& [name, s] : symbols_) {
        if (!s->baseClass.empty() && !classes.count(s->baseClass))
            problems.push_back({s->file, name, "class '" + s->baseClass + "' is not a class of the game"});
        for (const Layer& L : s->layers) {
            if (L.kind == LayerKind::Svg) {
                std::vector<Problem> p;
                if (!svg(L.svg, &p) && reportedSvg.insert(L.svg).second)
                    for (auto& q : p) problems.push_back({s->file, name, q.message + ": " + L.svg});
            } else if (L.kind == LayerKind::Symbol) {
                if (!find(L.symbol) && !classes.count(L.symbol))
                    problems.push_back({s->file, name, "layer '" + L.name + "' places unknown symbol '" + L.symbol + "'"});
            }
            for (const Keyframe& k : L.keys)
                if (k.frame < L.from || k.frame > L.to)
                    problems.push_back({s->file, name,
                                        "layer '" + L.name + "' has a keyframe at frame " + std::to_string(k.frame) +
                                            " outside its span " + std::to_string(L.from) + ".." + std::to_string(L.to)});
        }
    }
}

}  // namespace eng
