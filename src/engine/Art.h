// Art library: the symbols (timeline clips) and drawings loaded from the art folder.
// A symbol is data only: frames, labels, self-stops, a hit shape and layers with keyframes. The display
// tree builds clips from it. Loading never throws: every fault becomes a Problem naming file and symbol,
// and a symbol with a fault is left out whole, so the game never plays half of one. Every field has
// bounds (below, and in assets/art/README.md), so a damaged file costs bounded time and memory.
// The JSON files are the source; the build also compiles them into one binary file that a start reads
// in a few milliseconds instead of parsing them, used only when it was compiled from exactly the JSON
// files the folder holds, and read with the same bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Easing.h"
#include "engine/Geometry.h"

namespace eng {

// The bounds of the art format. The shipped set stays far inside them; a file outside them is damaged.
namespace artlimits {
inline constexpr std::size_t kMaxFileBytes = 4u << 20;  // one JSON or SVG file
inline constexpr int kMaxJsonDepth = 32;                // arrays and objects inside each other
inline constexpr std::size_t kMaxSymbols = 16384;       // in the whole set
inline constexpr int kMaxFrames = 3600;                 // two minutes at 30 frames per second
inline constexpr std::size_t kMaxLabels = 256;          // per symbol
inline constexpr std::size_t kMaxLayers = 1024;         // per symbol
inline constexpr std::size_t kMaxKeys = kMaxFrames;     // per layer; their frames only increase
inline constexpr int kMaxNesting = 32;                  // symbols placed inside symbols, counting itself
inline constexpr std::size_t kMaxName = 256;            // bytes of a name, a path or a string id
inline constexpr std::size_t kMaxText = 4096;           // bytes of a literal text
inline constexpr double kMaxCoordinate = 100000;        // positions, hit shapes, viewBox origins
inline constexpr double kMaxScale = 1000;               // |sx|, |sy|
inline constexpr double kMaxRotation = 36000;           // degrees, either way
inline constexpr int kMaxTextSize = 512;                // pixels
inline constexpr int kMaxTextWidth = 4096;              // pixels
inline constexpr int kMaxOutline = 64;                  // pixels
inline constexpr double kMaxViewBox = 4096;             // user units on each side of a drawing
inline constexpr int kMaxRasterSide = 4096;             // pixels on each side of a rasterised drawing
// A drawing's cost to rasterise grows with its points (path and polygon coordinates, in pairs) far
// faster than with its bytes: the biggest shipped drawing holds about 1,700; one of 10,000 long lines
// takes over 20 s. Elements cost little each, but each is walked.
inline constexpr std::size_t kMaxDrawingPoints = 4000;
inline constexpr std::size_t kMaxDrawingElements = 5000;
inline constexpr std::size_t kMaxJsonFiles = 4096;      // in the art folder
inline constexpr std::size_t kMaxCompiledBytes = 64u << 20;  // the compiled set
inline constexpr std::size_t kMaxProblems = 65536;      // kept in the compiled set
inline constexpr std::size_t kMaxMessage = 4096;        // bytes of a problem's message
}  // namespace artlimits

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

// A drawing: its SVG text (as parseViewBox gave it back) and the viewBox that places it.
struct SvgInfo {
    std::string path;
    std::string text;
    Rect viewBox;
    std::string fault;  // why it was refused; empty for a usable drawing
};

// One JSON file of the set as it was read, relative to the art folder.
struct ArtSource {
    std::string file;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;  // contentHash of its bytes
    bool operator==(const ArtSource&) const = default;
};

// A fast 64-bit hash of bytes, the same on every machine; not meant to resist a forger.
std::uint64_t contentHash(std::string_view bytes);

using SymbolMap = std::map<std::string, std::unique_ptr<Symbol>, std::less<>>;

class ArtLibrary {
public:
    // Loads every JSON file under root. Problems found are appended; the library keeps what loaded.
    // With `compiled` (a file written by compileArt), the set is read from it instead when it was
    // compiled from exactly the files found under root; otherwise a problem names it and why, and the
    // JSON files are read as without it. A root holding no JSON file at all (a copy packaged with the
    // compiled set alone) uses the compiled set as it is.
    void loadFolder(const std::string& root, std::vector<Problem>& problems, const std::string& compiled = {});
    // Loads one document from memory (tests, fixtures, fuzzing): any bytes at all are safe here.
    // `file` names it in problems. Symbols that place each other, or nest too deep, are left out.
    void loadText(const std::string& text, const std::string& file, std::vector<Problem>& problems);

    const Symbol* find(std::string_view name) const;
    const SymbolMap& symbols() const { return symbols_; }
    // The JSON files the last loadFolder found, in the order it read them.
    const std::vector<ArtSource>& sources() const { return sources_; }
    // True when the last loadFolder read the compiled set.
    bool loadedCompiled() const { return loadedCompiled_; }

    // Reads and caches a drawing; nullptr with a problem when it is missing, too large, not an SVG
    // document or without a usable viewBox. Without `problems`, the fault goes to the log the first
    // time the drawing is asked for.
    const SvgInfo* svg(const std::string& path, std::vector<Problem>* problems = nullptr) const;
    // Registers an in-memory drawing (tests, fuzzing), checked as a file would be; nullptr when refused.
    const SvgInfo* addSvg(const std::string& path, const std::string& text, std::vector<Problem>* problems = nullptr);
    const std::string& root() const { return root_; }
    // Where faults met while the game runs are written (the development log).
    void setLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

    // Checks every reference inside the set: drawings exist, child symbols exist (or are classes
    // named in `knownClasses`), keyframes lie inside their layer.
    void checkReferences(const std::vector<std::string>& knownClasses, std::vector<Problem>& problems) const;

private:
    void loadDocument(const std::string& text, const std::string& file, std::vector<Problem>& problems);
    bool loadCompiledFile(const std::string& path, std::vector<Problem>& problems);
    const SvgInfo* store(std::unique_ptr<SvgInfo> info, const std::string& fault, std::vector<Problem>* problems) const;

    std::string root_;
    SymbolMap symbols_;
    std::vector<ArtSource> sources_;
    bool loadedCompiled_ = false;
    mutable std::map<std::string, std::unique_ptr<SvgInfo>, std::less<>> svgs_;
    std::function<void(const std::string&)> log_;
};

// Symbols that place themselves, directly or through others, or that nest deeper than the bound, are
// taken out of the map, each with a problem.
void leaveOutCycles(SymbolMap& symbols, std::vector<Problem>& problems);

// The compiled form of a set: the sources it was read from, the problems reading them met (so that a
// start from the compiled set reports what one from the JSON files would) and the symbols kept.
struct CompiledArt {
    std::vector<ArtSource> sources;
    std::vector<Problem> problems;
    SymbolMap symbols;
};
std::string compileArt(const std::vector<ArtSource>& sources, const std::vector<Problem>& problems, const SymbolMap& symbols);
// Reads a compiled set from any bytes at all. False, with the reason in `why` and `out` left empty,
// when anything in it is damaged, out of the bounds or from another version of the format.
bool readCompiledArt(std::string_view bytes, CompiledArt& out, std::string& why);
// The header that closes a compiled set's body (tests and fuzzing build bodies of their own).
std::string sealCompiledArt(std::string_view body);

// Reads the viewBox of an SVG document's root element. False, with the reason in `why` when given,
// when the text is not an SVG document, its viewBox is missing, empty or outside the bounds, it holds
// more points or elements than the bounds, or the rasteriser would read it otherwise than the game
// (not UTF-8, a prefixed root, a width and height out of the viewBox's proportions).
// `canonical`, when given, gets the document again as it was read, for the rasteriser (whose own
// reader is simpler), and is what the game hands it.
bool parseViewBox(const std::string& svgText, Rect& out, std::string* why = nullptr, std::string* canonical = nullptr);
// How many numbers a path's data or a polygon's points hold, split as an SVG reader splits them
// ("1.5.5" and "1-2" are two each).
std::size_t countSvgNumbers(std::string_view list);

}  // namespace eng
