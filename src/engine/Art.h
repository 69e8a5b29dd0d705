// Art library: the symbols (timeline clips) and drawings loaded from the art folder.
// A symbol is data only: frames, labels, self-stops, a hit shape and layers with keyframes. The display
// tree builds clips from it. Loading never throws: every fault becomes a Problem naming file and symbol.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Easing.h"
#include "engine/Geometry.h"

namespace eng {

struct Problem {
    std::string file;
    std::string symbol;
    std::string message;
};

struct Keyframe {
    int frame = 1;
    float x = 0, y = 0, sx = 1, sy = 1, r = 0, a = 1;
    bool v = true;
    EaseFn ease = ease::linear;
};

enum class LayerKind { Svg, Symbol, Text };
enum class TextAlign { Left, Center, Right };

struct TextSpec {
    std::string literal;   // fixed or initial text
    std::string stringId;  // bound id, replaced when a string table loads
    bool dynamic = false;
    int size = 24;
    std::uint32_t color = 0xffffff;
    int width = 0;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    int outline = 0;
};

struct Layer {
    LayerKind kind = LayerKind::Svg;
    std::string name;
    std::string svg;     // path relative to the art folder
    std::string symbol;  // class name of the child clip
    TextSpec text;
    int from = 1, to = 1;
    std::vector<Keyframe> keys;  // sorted by frame, at least one
    bool animated() const { return keys.size() > 1; }
    // The transform at a frame inside [from, to].
    Keyframe sample(int frame) const;
};

struct HitShape {
    enum Kind { Rect, Circle } kind = Rect;
    float x = 0, y = 0, w = 0, h = 0;  // rect; circle uses x, y as centre and w as radius
    bool contains(float px, float py) const;
};

struct Symbol {
    std::string name;
    std::string file;       // the JSON file it came from, relative to the art folder
    std::string baseClass;  // behaviour class named by the art, empty for a plain clip
    int frames = 1;
    std::vector<std::pair<std::string, int>> labels;
    std::vector<std::uint8_t> stopAt;      // index = frame; 1 where the clip stops by itself
    std::vector<std::int16_t> labelIndex;  // index = frame; index into labels or -1
    std::optional<HitShape> hit;
    std::vector<Layer> layers;

    int frameOfLabel(std::string_view label) const;  // 0 when missing
    std::string_view labelOf(int frame) const;       // nearest label at or before the frame
};

// A drawing: its SVG text and the viewBox that places it.
struct SvgInfo {
    std::string path;
    std::string text;
    Rect viewBox;
};

class ArtLibrary {
public:
    // Loads every JSON file under root. Problems found are appended; the library keeps what loaded.
    void loadFolder(const std::string& root, std::vector<Problem>& problems);
    // Loads one document (for tests and fixtures). `file` names it in problems.
    void loadText(const std::string& text, const std::string& file, std::vector<Problem>& problems);

    const Symbol* find(std::string_view name) const;
    const std::map<std::string, std::unique_ptr<Symbol>, std::less<>>& symbols() const { return symbols_; }

    // Reads and caches a drawing; nullptr with a problem when it is missing or has no usable viewBox.
    const SvgInfo* svg(const std::string& path, std::vector<Problem>* problems = nullptr) const;
    // Registers an in-memory drawing (tests).
    void addSvg(const std::string& path, const std::string& text);
    const std::string& root() const { return root_; }

    // Checks every reference inside the set: drawings exist, child symbols exist (or are classes
    // named in `knownClasses`), keyframes lie inside their layer.
    void checkReferences(const std::vector<std::string>& knownClasses, std::vector<Problem>& problems) const;

private:
    std::string root_;
    std::map<std::string, std::unique_ptr<Symbol>, std::less<>> symbols_;
    mutable std::map<std::string, std::unique_ptr<SvgInfo>, std::less<>> svgs_;
};

bool parseViewBox(const std::string& svgText, Rect& out);

}  // namespace eng
