/*
 * Opens the SDL window and renderer, feeds input to the engine, draws its display tree and answers
 * its requests for sound, quality and web pages. init() must succeed before events are pumped or
 * frames drawn; from then on pumpEvents() turns SDL events into engine calls and renderFrame()
 * walks the tree from the root. Both depend on the letterbox that layout() computes: drawing maps
 * stage units to pixels with it, and input is mapped back by its inverse. Drawings and texts
 * become textures that are kept between frames and made again when their scale changes.
 */
#include "engine/SdlHost.h"
#include "engine/WindowState.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/Locale.h"
#include "engine/SvgRaster.h"
#include "engine/TextPictures.h"

// POSIX leaves it to the program to declare this; the launched browser is given the game's own
// environment through it.
extern char** environ;

namespace eng {

namespace fs = std::filesystem;

namespace {

// Audio through SDL_mixer. Decoded files are kept, but every call starts its own playback.
class SdlAudio : public AudioBackend {
public:
    // On failure open_ stays false, and every other method then returns without touching the
    // mixer.
    bool open(const std::string& root) {
        root_ = root;
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
        channels_ = Mix_AllocateChannels(32);
        open_ = true;
        return true;
    }
    ~SdlAudio() override {
        if (!open_) return;
        // Playback stops first, then the chunks go while the mixer is still open, since
        // Mix_FreeChunk belongs to an open mixer.
        Mix_HaltChannel(-1);
        for (auto& [_, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
        Mix_Quit();
    }
    void play(const std::string& rel, int plays) override {
        // Only paths below the sound root are taken: an absolute one or one with two dots anywhere
        // in it plays nothing.
        if (!open_ || rel.empty() || rel[0] == '/' || rel.find("..") != std::string::npos) return;
        auto it = chunks_.find(rel);
        // A load that fails is stored as null, so later calls find the entry and do not go back to
        // the disk.
        if (it == chunks_.end()) it = chunks_.emplace(rel, Mix_LoadWAV((fs::path(root_) / rel).string().c_str())).first;
        Mix_Chunk* c = it->second;
        if (!c) return;  // a missing file plays nothing
        // SDL_mixer counts the repeats after the first playing: 3 plays give 2 loops, while 1, 0
        // or a negative number gives 0 and plays once.
        const int loops = plays > 1 ? plays - 1 : 0;
        // The pool doubles from 32 through 64 and 128 to 256; once there, a cue that finds no free
        // channel is dropped.
        if (Mix_PlayChannel(-1, c, loops) < 0 && channels_ < kMaxChannels) {
            // Every channel is busy: grow, so that a new cue never cuts another one, up to a bound
            // that a burst of taps cannot push the mixer past.
            channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
            Mix_PlayChannel(-1, c, loops);
        }
    }
    void stopAll() override {
        if (open_) Mix_HaltChannel(-1);
    }
    void setVolume(float v) override {
        if (!open_) return;
        const float level = v >= 0.0f ? std::min(v, 1.0f) : 0.0f;  // NaN too
        // MIX_MAX_VOLUME is 128, so a level of 0.5 gives 64.
        Mix_MasterVolume(static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    }

private:
    static constexpr int kMaxChannels = 256;
    std::string root_;
    bool open_ = false;
    int channels_ = 32;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

// The values serve, cast to int, as keys of the font maps. Latin also stands for whatever
// detectScript does not recognise.
enum class Script { Latin, Japanese, Korean, Chinese, Devanagari, Thai };

// The font a text needs: Han characters take their Chinese, Japanese or Korean shapes from the kana
// or hangul around them.
Script detectScript(const std::string& s) {
    // Hangul, kana and Han are only noted here and weighed after the whole text is read, because a
    // deciding character may come last. Devanagari and Thai decide at once.
    bool han = false, kana = false, hangul = false;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = c;
        int len = 1;
        // Decodes one UTF-8 sequence, its length taken from the lead byte. The bytes EC 95 88 give
        // 0xC000 + 0x540 + 8 = U+C548, a hangul syllable. A sequence cut off by the end of the
        // text is stepped over one byte at a time, so nothing is read past the end.
        if (c >= 0xf0 && i + 3 < s.size()) cp = ((c & 7u) << 18) | ((s[i + 1] & 0x3fu) << 12) | ((s[i + 2] & 0x3fu) << 6) | (s[i + 3] & 0x3fu), len = 4;
        else if (c >= 0xe0 && i + 2 < s.size()) cp = ((c & 15u) << 12) | ((s[i + 1] & 0x3fu) << 6) | (s[i + 2] & 0x3fu), len = 3;
        else if (c >= 0xc0 && i + 1 < s.size()) cp = ((c & 31u) << 6) | (s[i + 1] & 0x3fu), len = 2;
        if (cp >= 0x0900 && cp <= 0x097f) return Script::Devanagari;
        if (cp >= 0x0e00 && cp <= 0x0e7f) return Script::Thai;
        if ((cp >= 0x1100 && cp <= 0x11ff) || (cp >= 0x3130 && cp <= 0x318f) || (cp >= 0xac00 && cp <= 0xd7af)) hangul = true;
        if (cp >= 0x3040 && cp <= 0x30ff) kana = true;
        // Ideographic punctuation and full-width forms count as Han too, so a text holding only
        // those still gets a Chinese face.
        if ((cp >= 0x3400 && cp <= 0x9fff) || (cp >= 0x3000 && cp <= 0x303f) || (cp >= 0xff00 && cp <= 0xffef)) han = true;
        i += static_cast<std::size_t>(len);
    }
    // The order matters: Korean and Japanese texts may hold Han characters as well. Two ideographs
    // alone give Chinese; the same two followed by one hiragana give Japanese.
    if (hangul) return Script::Korean;
    if (kana) return Script::Japanese;
    if (han) return Script::Chinese;
    return Script::Latin;
}

// The file and the face index (inside a collection) that fontconfig picks for a family.
std::pair<std::string, int> findFont(const char* family, bool bold) {
    std::pair<std::string, int> out{"", 0};
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pat) return out;
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions must come before FcFontMatch: they apply the user's configuration and
    // fill in what the pattern leaves open.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    // Fontconfig answers with its nearest match, so a family that is not installed may still yield
    // a file of another one.
    if (FcPattern* m = FcFontMatch(nullptr, pat, &res)) {
        FcChar8* file = nullptr;
        // The string belongs to the matched pattern, so it is copied into `out` before that
        // pattern is destroyed.
        if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) out.first = reinterpret_cast<char*>(file);
        int index = 0;
        if (FcPatternGetInteger(m, FC_INDEX, 0, &index) == FcResultMatch) out.second = index;
        FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    return out;
}

}  // namespace

// Holds all the state of the host, and owns the window, the renderer, the textures, the fonts and
// the mixer. The engine is a plain pointer that the host does not own.
struct SdlHost::Impl {
    Engine* eng = nullptr;
    HostOptions opts;
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    std::string rendererName;
    bool quit = false;
    std::unique_ptr<SdlAudio> audio;
    bool ttf = false;

    float scale = 1, ox = 0, oy = 0;  // stage to window
    // The scale drawings are rasterised at: `scale` times the quality option. Texts use `scale`
    // alone.
    float rasterScale = 1;

    // A drawing's texture and the rasterScale it was made for. A null `tex` with a matching scale
    // records a failed attempt.
    struct Tex {
        SDL_Texture* tex = nullptr;
        float scale = 0;
    };
    // Keyed by address, so a drawing must keep its place in memory for as long as the host may
    // draw it.
    std::unordered_map<const SvgInfo*, Tex> textures;
    using TextPictures = TextPictureCache<SDL_Texture*>;
    // The cache destroys its pictures through this function, which needs the renderer to be still
    // alive.
    TextPictures texts{[](SDL_Texture* t) { SDL_DestroyTexture(t); }, TextPictures::Limits{}};
    // Open faces by script, pixel size and weight. A face that would not open is kept as null, so
    // that it is not tried for every text.
    std::map<std::tuple<int, int, bool>, TTF_Font*> fonts;
    // The file and face index for each script and weight. It outlives the clearing of `fonts`, so
    // fontconfig is asked once for each pair.
    std::map<std::pair<int, bool>, std::pair<std::string, int>> fontFiles;
    // SDL's finger ids mapped to small pointer numbers from 1 up; number 0 is the mouse.
    std::map<SDL_FingerID, int> fingers;
    // Counts rendered frames; the text cache is given it on each lookup, insertion and sweep.
    long frameNo = 0;
    WindowState windowState;
    Uint32 lastMotion = 0;  // when the mouse last moved; in full screen its pointer hides after a while
    bool cursorShown = true;
    static constexpr Uint32 kHideCursorMs = 3000;

    // SDL's desktop full-screen flag includes the plain full-screen bit, so either kind counts.
    bool fullscreen() const { return win && (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    // Remembers the windowed place and size; full screen says nothing about them.
    void noteWindow() {
        if (!win || opts.headless || fullscreen()) return;
        SDL_GetWindowPosition(win, &windowState.x, &windowState.y);
        SDL_GetWindowSize(win, &windowState.w, &windowState.h);
        windowState.placed = true;
    }
    // Writes what noteWindow last recorded, with the present full-screen flag. Headless runs and
    // an empty file name save nothing.
    void saveWindow() {
        if (opts.headless || opts.windowStateFile.empty() || !win) return;
        windowState.fullscreen = fullscreen();
        saveWindowState(opts.windowStateFile, windowState);
    }
    void toggleFullscreen() {
        // Must come before the switch: on the way into full screen this is the last moment the
        // windowed place and size can be read. On the way out it does nothing.
        noteWindow();
        SDL_SetWindowFullscreen(win, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        showCursor(true);
        // After the switch, so that the file records the new mode.
        saveWindow();
    }
    void showCursor(bool on) {
        if (on == cursorShown) return;
        SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
        cursorShown = on;
    }
    int maxTexture = 4096;  // the renderer's largest texture side

    static constexpr std::size_t kMaxOpenFonts = 48;

    // Tears down in order of dependence: the window's place is read while the window exists,
    // textures go before their renderer, fonts before TTF_Quit, and the mixer before SDL_Quit. It
    // copes with an init() that stopped halfway, as it tests each handle.
    ~Impl() {
        noteWindow();
        saveWindow();
        for (auto& [_, t] : textures)
            if (t.tex) SDL_DestroyTexture(t.tex);
        texts.clear();
        for (auto& [_, f] : fonts)
            if (f) TTF_CloseFont(f);
        audio.reset();
        if (ttf) TTF_Quit();
        if (ren) SDL_DestroyRenderer(ren);
        if (win) SDL_DestroyWindow(win);
        IMG_Quit();
        SDL_Quit();
        // findFont let fontconfig build its default configuration; this frees it with the rest.
        FcFini();
    }

    SDL_Surface* rasterize(const SvgInfo& svg, float s) { return rasterizeSvg(svg, s, opts.cacheDir); }

    // Returns the drawing's texture for the present rasterScale, making it on first use and again
    // after the window or the quality has changed. May be null; the host keeps ownership.
    SDL_Texture* texture(const SvgInfo& svg) {
        Tex& t = textures[&svg];
        // Also a drawing that would not rasterise at this scale: it is not tried again every frame.
        if (t.scale == rasterScale) return t.tex;
        if (t.tex) SDL_DestroyTexture(t.tex);
        t.tex = nullptr;
        // Recorded before the attempt, so that a failure counts as done for this scale.
        t.scale = rasterScale;
        if (SDL_Surface* s = rasterize(svg, rasterScale)) {
            t.tex = SDL_CreateTextureFromSurface(ren, s);
            if (t.tex) {
                SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
                // Below a quality of 0.6 the enlarged pixels are shown as hard squares; from there
                // up they are smoothed.
                SDL_SetTextureScaleMode(t.tex, opts.quality < 0.6f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            }
            SDL_FreeSurface(s);
        }
        return t.tex;
    }

    // Returns an open face from the map, or opens it. A returned pointer is good only until the
    // map is next cleared, which a later call may do; fallbackFonts makes room beforehand for that
    // reason.
    TTF_Font* font(Script sc, int px, bool bold) {
        auto key = std::make_tuple(static_cast<int>(sc), px, bold);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        // Every window size brings its own pixel sizes; the faces of old sizes are let go.
        if (fonts.size() >= kMaxOpenFonts) {
            for (auto& [_, f] : fonts)
                if (f) TTF_CloseFont(f);
            fonts.clear();
        }
        auto fk = std::make_pair(static_cast<int>(sc), bold);
        if (!fontFiles.count(fk)) {
            const char* fam = sc == Script::Japanese     ? "Noto Sans CJK JP"
                              : sc == Script::Korean     ? "Noto Sans CJK KR"
                              : sc == Script::Chinese    ? "Noto Sans CJK SC"
                              : sc == Script::Thai       ? "Noto Sans Thai"
                              : sc == Script::Devanagari ? "Noto Sans Devanagari"
                                                         : "Noto Sans";
            fontFiles[fk] = findFont(fam, bold);
        }
        const auto& ff = fontFiles[fk];
        TTF_Font* f = ff.first.empty() ? nullptr : TTF_OpenFontIndex(ff.first.c_str(), px, ff.second);
        // Tells the shaper which script it has, since these two need their marks and clusters
        // placed by the script's own rules.
        if (f && sc == Script::Thai) TTF_SetFontScriptName(f, "Thai");
        if (f && sc == Script::Devanagari) TTF_SetFontScriptName(f, "Deva");
        fonts[key] = f;
        return f;
    }

    // The fonts a text looks for its glyphs in: its own script's first, so that Han characters take the
    // shapes of the kana or hangul around them, then every other. Faces that could not be opened are
    // left out.
    std::vector<TTF_Font*> fallbackFonts(Script first, int px, bool bold) {
        constexpr Script kAll[] = {Script::Latin, Script::Devanagari, Script::Thai, Script::Japanese, Script::Korean, Script::Chinese};
        // Room for the whole list first, so that letting old sizes go never frees a face already taken.
        if (fonts.size() + std::size(kAll) >= kMaxOpenFonts) {
            for (auto& [_, f] : fonts)
                if (f) TTF_CloseFont(f);
            fonts.clear();
        }
        std::vector<TTF_Font*> out;
        if (TTF_Font* f = font(first, px, bold)) out.push_back(f);
        for (Script sc : kAll)
            if (sc != first)
                if (TTF_Font* f = font(sc, px, bold)) out.push_back(f);
        return out;
    }

    // The functions returned refer to `list` without copying it, so the list must outlive them. A
    // font is named by its index there, as in TextRun::font.
    static TextFonts textFonts(const std::vector<TTF_Font*>& list) {
        TextFonts tf;
        tf.count = static_cast<int>(list.size());
        tf.provides = [&list](int f, char32_t c) { return TTF_GlyphIsProvided32(list[static_cast<std::size_t>(f)], c) != 0; };
        tf.width = [&list](int f, std::string_view piece) {
            const std::string z(piece);  // the font library wants a terminated string
            int w = 0, h = 0;
            // A piece that cannot be measured counts as 0 wide.
            return TTF_SizeUTF8(list[static_cast<std::size_t>(f)], z.c_str(), &w, &h) == 0 ? w : 0;
        };
        return tf;
    }

    // Lays `src` over `dst` at (x, y), both straight-alpha ARGB: runs of different fonts and their
    // outlines overlap at their edges, and a plain blit would darken or cut what lies beneath.
    static void blendOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
        if (!src || !dst || SDL_LockSurface(src) != 0) return;
        if (SDL_LockSurface(dst) != 0) {
            SDL_UnlockSurface(src);
            return;
        }
        // Starts and ends where the two surfaces overlap, so `src` may hang over any edge of
        // `dst`, negative positions included.
        for (int sy = std::max(0, -y); sy < src->h && sy + y < dst->h; ++sy) {
            const Uint32* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
            Uint32* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (sy + y) * dst->pitch);
            for (int sx = std::max(0, -x); sx < src->w && sx + x < dst->w; ++sx) {
                const Uint32 a = sp[sx];
                const Uint32 sa = a >> 24;
                // A clear source pixel changes nothing; leaving it out also keeps `oa` above zero
                // for the division below.
                if (sa == 0) continue;
                Uint32& b = dp[sx + x];
                const Uint32 da = b >> 24;
                // Coverage of the source plus what the target shows through it: 128 over an opaque
                // 255 gives 128 + 255 * 127 / 255 = 255.
                const Uint32 oa = sa + da * (255 - sa) / 255;
                auto mix = [&](int shift) {
                    const Uint32 sc = (a >> shift) & 0xff, dc = (b >> shift) & 0xff;
                    return ((sc * sa + dc * da * (255 - sa) / 255) / oa) << shift;
                };
                b = (oa << 24) | mix(16) | mix(8) | mix(0);
            }
        }
        SDL_UnlockSurface(dst);
        SDL_UnlockSurface(src);
    }

    // The picture of a text, or nullptr when it cannot be drawn or would not fit in a texture. Each
    // run is drawn with its own font and shaped by it; the runs of a line share one baseline.
    SDL_Surface* renderText(const TextPictureRef& ref, std::u32string* missing = nullptr) {
        // Works in three steps: the text is split into lines and runs by font, the lines are
        // measured, and the runs are drawn on one surface. The caller frees the surface; `missing`
        // is handed to layoutText.
        const TextLook& lk = ref.look;
        const std::vector<TTF_Font*> list = fallbackFonts(detectScript(std::string(ref.text)), lk.px, lk.bold);
        if (list.empty()) return nullptr;
        const TextFonts tf = textFonts(list);
        const std::vector<TextLine> lines = layoutText(ref.text, tf, lk.wrap, missing);
        // Measured before drawing, so that a text far too long for any texture costs no pixels.
        struct Metrics {
            int w = 0, ascent = 0, height = 0;
        };
        std::vector<Metrics> m(lines.size());
        long long w = 0, h = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Starting from the first font gives a line without runs its height. SDL_ttf reports
            // descent as a negative number, hence the sign.
            int ascent = TTF_FontAscent(list[0]), descent = -TTF_FontDescent(list[0]);
            for (const TextRun& r : lines[i].runs) {
                TTF_Font* f = list[static_cast<std::size_t>(r.font)];
                m[i].w += tf.width(r.font, ref.text.substr(r.begin, r.end - r.begin));
                ascent = std::max(ascent, TTF_FontAscent(f));
                descent = std::max(descent, -TTF_FontDescent(f));
            }
            m[i].ascent = ascent;
            // With ascents of 20 and 24, descents of 5 and 7 and a line skip of 26, the line is
            // max(26, 24 + 7) = 31 high and its baseline lies 24 below its top.
            m[i].height = std::max(TTF_FontLineSkip(list[0]), ascent + descent);
            w = std::max<long long>(w, m[i].w);
            h += m[i].height;
        }
        // The outline adds its width on both sides, once for the whole picture and not for each
        // line.
        w += 2LL * lk.outline;
        h += 2LL * lk.outline;
        // The first test refuses a text whose lines are all 0 wide, the empty text included. The
        // sums are kept in long long so that a very long text cannot overflow them before it is
        // refused.
        if (w <= 2LL * lk.outline || w > maxTexture || h > maxTexture || w * h * 4 > static_cast<long long>(kMaxTextPictureBytes))
            return nullptr;
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!out) return nullptr;
        SDL_FillRect(out, nullptr, 0);
        const SDL_Color fill{static_cast<Uint8>(lk.color >> 16), static_cast<Uint8>(lk.color >> 8), static_cast<Uint8>(lk.color), 255};
        const SDL_Color edge{43, 33, 64, 255};
        // The outlines of every run first, so that no outline covers the letters of the run before it.
        for (int pass = lk.outline > 0 ? 0 : 1; pass < 2; ++pass) {
            int top = 0;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const int inner = static_cast<int>(w) - 2 * lk.outline;
                // Lines are aligned against each other within the widest one: if that is 100 wide,
                // a line of 60 starts at 20 when centred and at 40 when set right.
                int x = lk.align == TextAlign::Center ? (inner - m[i].w) / 2 : lk.align == TextAlign::Right ? inner - m[i].w : 0;
                for (const TextRun& r : lines[i].runs) {
                    TTF_Font* f = list[static_cast<std::size_t>(r.font)];
                    const std::string piece(ref.text.substr(r.begin, r.end - r.begin));
                    // Puts the run on the shared baseline: in a line of ascent 24, a font of
                    // ascent 20 starts 4 pixels lower.
                    const int y = top + m[i].ascent - TTF_FontAscent(f);
                    if (pass == 0) TTF_SetFontOutline(f, lk.outline);
                    SDL_Surface* s = TTF_RenderUTF8_Blended(f, piece.c_str(), pass == 0 ? edge : fill);
                    // The face is shared through the map, and the width measured below must be
                    // that of the plain letters, so the outline is taken off again at once.
                    if (pass == 0) TTF_SetFontOutline(f, 0);
                    if (s) {
                        // An outlined image is larger by the outline on every side, so the letters
                        // are moved in by that much to sit in its middle.
                        const int shift = pass == 0 ? 0 : lk.outline;
                        // Converted only when needed; the copy is then freed apart from the
                        // original. A failed conversion gives null, which blendOver skips.
                        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                        blendOver(argb, out, x + shift, y + shift);
                        if (argb != s) SDL_FreeSurface(argb);
                        SDL_FreeSurface(s);
                    }
                    // The pen moves by the measured width, the same figure the line's total was
                    // built from, and not by the width of the image.
                    x += tf.width(r.font, piece);
                }
                top += m[i].height;
            }
        }
        return out;
    }

    // Pictures are found by what they show; a field never owns one, so a field that dies leaves
    // nothing behind that a newcomer at its address could pick up.
    const TextPictures::Entry* textTexture(const TextField& tf) {
        if (!ttf || tf.text().empty()) return nullptr;
        // The window's scale is part of the request, so texts are drawn at the pixel size they are
        // shown at and stay sharp after a resize.
        const TextPictureRef ref = textPicture(tf, scale);
        if (const TextPictures::Entry* e = texts.find(ref, frameNo)) return e;
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        if (SDL_Surface* out = renderText(ref)) {
            tex = SDL_CreateTextureFromSurface(ren, out);
            if (tex) w = out->w, h = out->h;
            SDL_FreeSurface(out);
        }
        // Stored even when nothing could be drawn, with a null picture and size 0; callers must
        // test `picture` as well as the entry.
        return &texts.insert(ref, tex, w, h, frameNo);
    }

    // Draws a texture over the rectangle `r` of a node's own space. The corners are transformed
    // one by one, so rotation and uneven scaling need no special case.
    void quad(SDL_Texture* tex, const Matrix& m, Rect r, float a) {
        // The node's matrix applies first, giving stage units, and the letterbox second, giving
        // window pixels.
        const Matrix d = Matrix{scale, 0, 0, scale, ox, oy} * m;
        const Point p[4] = {d.apply({r.x, r.y}), d.apply({r.x + r.w, r.y}), d.apply({r.x + r.w, r.y + r.h}),
                            d.apply({r.x, r.y + r.h})};
        // Rounded to the nearest step: an alpha of 0.5 gives 127.5 + 0.5 = 128.
        const Uint8 al = static_cast<Uint8>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
        SDL_Vertex v[4];
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            v[i].position = {p[i].x, p[i].y};
            v[i].color = {255, 255, 255, al};
            v[i].tex_coord = {uv[i][0], uv[i][1]};
        }
        // Two triangles share the diagonal from the top left corner to the bottom right one.
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(ren, tex, v, 4, idx, 6);
    }

    // Draws a node and then its children in order, so children lie over their parent and later
    // ones over earlier ones. A hidden or fully clear node takes its whole subtree with it.
    void draw(const DisplayObject& n, const Matrix& parent, float alpha) {
        if (!n.visible() || n.alpha() <= 0.0f) return;
        const Matrix w = parent * n.localMatrix();
        // Alphas multiply down the tree: 0.5 inside 0.5 shows at 0.25.
        const float a = alpha * n.alpha();
        if (n.kind() == NodeKind::Shape) {
            const Shape& sh = static_cast<const Shape&>(n);
            if (sh.svg())
                if (SDL_Texture* t = texture(*sh.svg())) quad(t, w, sh.svg()->viewBox, a);
        } else if (n.kind() == NodeKind::Text) {
            const TextField& tf = static_cast<const TextField&>(n);
            if (const auto* t = textTexture(tf); t && t->picture) {
                // The picture's size is in window pixels, and quad multiplies by `scale` again:
                // 200 pixels at scale 2 are 100 stage units, drawn as 200 pixels when the node
                // itself is not scaled.
                const float tw = static_cast<float>(t->w) / scale, th = static_cast<float>(t->h) / scale;
                // The node's origin is the left edge, the middle or the right edge of the text, by
                // its alignment.
                float x0 = 0;
                if (tf.spec().align == TextAlign::Center) x0 = -tw / 2;
                if (tf.spec().align == TextAlign::Right) x0 = -tw;
                quad(t->picture, w, {x0, 0, tw, th}, a);
            }
        }
        for (auto& c : n.children()) draw(*c, w, a);
    }

    // Must run again whenever the output size or the quality changes, since drawing and
    // rasterising read the values set here. It needs the renderer.
    void layout() {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(ren, &pw, &ph);
        const Letterbox box = letterbox(pw, ph);
        scale = box.scale, ox = box.ox, oy = box.oy;
        rasterScale = scale * opts.quality;
    }

    // Mouse events come in the window's coordinates, which are not its pixels on a high-density
    // display; fingers come as fractions of the window.
    Point mouseToStage(int x, int y) const {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(win, &ww, &wh);
        SDL_GetRendererOutputSize(ren, &pw, &ph);
        return windowToStage(static_cast<float>(x), static_cast<float>(y), ww, wh, pw, ph);
    }
    Point fingerToStage(float fx, float fy) const {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(win, &ww, &wh);
        SDL_GetRendererOutputSize(ren, &pw, &ph);
        return windowToStage(fx * static_cast<float>(ww), fy * static_cast<float>(wh), ww, wh, pw, ph);
    }
};

// Constructor and destructor are defined here, below Impl, because unique_ptr needs the complete
// type to destroy it.
SdlHost::SdlHost() : impl_(std::make_unique<Impl>()) {}
SdlHost::~SdlHost() = default;

// Returns false with a message in `error` when SDL, the window or the renderer cannot be had; what
// was made so far is released by ~Impl. Missing fonts or sound do not stop the game.
bool SdlHost::init(Engine& engine, const HostOptions& opts, std::string& error) {
    Impl& I = *impl_;
    I.eng = &engine;
    I.opts = opts;
    // The hints for the video driver and for touch come before SDL_Init, so that they are in force
    // when the video side starts.
    if (opts.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers, once
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | (opts.headless || !opts.audio ? 0 : SDL_INIT_AUDIO)) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    // Without the font library textTexture returns null, and the game runs on without its texts.
    I.ttf = TTF_Init() == 0;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    WindowState& ws = I.windowState;
    if (!opts.headless && !opts.windowStateFile.empty()) ws = loadWindowState(opts.windowStateFile);
    if (opts.headless) ws = WindowState{};
    // A headless window is hidden and takes the default place and size, so a stored state cannot
    // change what it renders. Otherwise either the option or the stored state asks for full
    // screen.
    if (opts.headless) flags |= SDL_WINDOW_HIDDEN;
    else flags |= SDL_WINDOW_RESIZABLE | (opts.fullscreen || ws.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const int wx = ws.placed ? ws.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int wy = ws.placed ? ws.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    I.win = SDL_CreateWindow("Zibou", wx, wy, ws.w, ws.h, flags);
    if (!I.win) {
        // Without OpenGL the window can still be made for the software renderer.
        flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
        I.win = SDL_CreateWindow("Zibou", wx, wy, ws.w, ws.h, flags);
    }
    if (!I.win) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    // Headless frames are not tied to the display's refresh, so they are not held back by it.
    I.ren = SDL_CreateRenderer(I.win, -1, SDL_RENDERER_ACCELERATED | (opts.headless ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!I.ren) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        I.ren = SDL_CreateRenderer(I.win, -1, 0);
    }
    if (!I.ren) {
        error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(I.ren, &info) == 0) {
        I.rendererName = info.name;
        // Some renderers report 0 for no stated limit; the default of 4096 then stays. The smaller
        // side counts, as renderText tests width and height against one number.
        if (info.max_texture_width > 0 && info.max_texture_height > 0)
            I.maxTexture = std::min(info.max_texture_width, info.max_texture_height);
    }
    SDL_SetRenderDrawBlendMode(I.ren, SDL_BLENDMODE_BLEND);
    // SDL reads this hint as each texture is created, so text pictures get their smoothing from
    // it; drawings set their own mode in texture().
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    I.layout();
    if (!opts.headless && opts.audio) {
        I.audio = std::make_unique<SdlAudio>();
        // The engine gets a plain pointer, and the host keeps ownership of the audio object.
        if (I.audio->open(opts.soundRoot)) engine.setAudio(I.audio.get());
        else {
            std::fprintf(stderr, "zibou: no audio device (%s); playing silently\n", Mix_GetError());
            I.audio.reset();
        }
    }
    engine.setPlatform(this);
    return true;
}

const std::string& SdlHost::rendererName() const { return impl_->rendererName; }

// Counts 4 bytes a pixel for each drawing's texture held now: one of 256 by 128 adds 131072. Text
// pictures are not included.
std::size_t SdlHost::drawingTextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [_, t] : impl_->textures) {
        int w = 0, h = 0;
        if (t.tex && SDL_QueryTexture(t.tex, nullptr, nullptr, &w, &h) == 0) bytes += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    }
    return bytes;
}

// Draws the text off screen and throws the picture away, so the result tells whether it could be
// drawn. The size is clamped to the permitted range; an empty text gives false.
bool SdlHost::drawText(const std::string& text, int px, bool bold, std::u32string& missing) {
    if (!impl_->ttf) return false;
    TextPictureRef ref;
    ref.text = text;
    ref.look.px = std::clamp(px, kMinTextPx, kMaxTextPx);
    ref.look.bold = bold;
    ref.look.color = 0xffffff;
    SDL_Surface* s = impl_->renderText(ref, &missing);
    if (!s) return false;
    SDL_FreeSurface(s);
    return true;
}

bool SdlHost::quitRequested() const { return impl_->quit; }

// A headless window is created hidden, so this is false for it.
bool SdlHost::windowShown() const {
    const Impl& I = *impl_;
    return I.win && (SDL_GetWindowFlags(I.win) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool SdlHost::pumpEvents() {
    Impl& I = *impl_;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: I.quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL makes out of touches are dropped here as well, or one tap
                // would count twice.
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                {
                    const Point p = I.mouseToStage(ev.button.x, ev.button.y);
                    I.eng->input(ev.type == SDL_MOUSEBUTTONDOWN ? Engine::RawKind::Down : Engine::RawKind::Up, 0, p.x, p.y, true);
                }
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                I.lastMotion = SDL_GetTicks();
                I.showCursor(true);
                {
                    const Point p = I.mouseToStage(ev.motion.x, ev.motion.y);
                    I.eng->input(Engine::RawKind::Move, 0, p.x, p.y, true);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Point p = I.fingerToStage(ev.tfinger.x, ev.tfinger.y);
                if (ev.type == SDL_FINGERDOWN && !I.fingers.count(ev.tfinger.fingerId)) {
                    // A new finger is numbered one above the highest still held: with 1 lifted and
                    // 2 still down, the next gets 3. A lower number therefore means an earlier
                    // finger, and counting starts again at 1 once all are lifted.
                    int id = 1;
                    for (auto& [_, used] : I.fingers) id = std::max(id, used + 1);
                    I.fingers[ev.tfinger.fingerId] = id;
                }
                auto it = I.fingers.find(ev.tfinger.fingerId);
                // A motion or release of a finger whose press was not seen is ignored.
                if (it == I.fingers.end()) break;
                // The earliest finger still down is also the primary pointer.
                int lowest = it->second;
                for (auto& [_, id] : I.fingers) lowest = std::min(lowest, id);
                const bool primary = it->second == lowest;
                const auto kind = ev.type == SDL_FINGERDOWN ? Engine::RawKind::Down
                                  : ev.type == SDL_FINGERUP ? Engine::RawKind::Up
                                                            : Engine::RawKind::Move;
                I.eng->input(kind, it->second, p.x, p.y, primary);
                // Removed only after the engine has had the release, which still needs this
                // finger's number and its place as primary.
                if (ev.type == SDL_FINGERUP) I.fingers.erase(it);
                break;
            }
            case SDL_KEYDOWN:
                // A held key reaches the engine once, not at every repeat.
                if (ev.key.repeat) break;
                // F11 and Alt+Enter are the desktop's full-screen keys; the game never hears them.
                if (isFullscreenKey(ev.key.keysym.sym, ev.key.keysym.mod)) {
                    if (!I.opts.headless) I.toggleFullscreen();
                    break;
                }
                if (const std::optional<Key> k = keyFromSdl(ev.key.keysym.sym)) I.eng->key(*k);
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: I.eng->activate(); break;
                    // Minimising can bring both of these events, so deactivate() may be called
                    // twice in a row; the same goes for activate() on return.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: I.eng->deactivate(); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // SDL sends this event for every change of size, whether made by the user
                        // or by the program, so the letterbox follows full-screen switches too.
                        I.layout();
                        I.noteWindow();
                        break;
                    case SDL_WINDOWEVENT_MOVED: I.noteWindow(); break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: I.eng->deactivate(); break;
            case SDL_APP_DIDENTERFOREGROUND: I.eng->activate(); break;
            default: break;
        }
    }
    // The unsigned difference stays right when the tick counter wraps. In a window the pointer is
    // never hidden, and toggleFullscreen brings a hidden one back.
    if (I.fullscreen() && SDL_GetTicks() - I.lastMotion > Impl::kHideCursorMs) I.showCursor(false);
    return !I.quit;
}

void SdlHost::renderFrame(bool present) {
    Impl& I = *impl_;
    // Counted before drawing, so that the pictures used below carry this frame's number when
    // dropIdle looks for idle ones.
    ++I.frameNo;
    // This colour also fills the bands beside the stage when the window has another shape.
    SDL_SetRenderDrawColor(I.ren, 16, 12, 28, 255);
    SDL_RenderClear(I.ren);
    if (DisplayObject* root = I.eng->root()) I.draw(*root, Matrix{}, 1.0f);
    I.texts.dropIdle(I.frameNo);
    if (present) SDL_RenderPresent(I.ren);
}

// Draws a fresh frame and reads it before it is presented, because the back buffer's content is
// undefined afterwards. The frame is then shown, even if reading or saving failed.
bool SdlHost::screenshot(const std::string& path) {
    Impl& I = *impl_;
    renderFrame(false);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(I.ren, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(I.ren, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    SDL_RenderPresent(I.ren);
    return ok;
}

// Takes effect on drawings through rasterScale, which texture() compares with each stored scale.
// init() replaces the options, so a call made before it does not last.
void SdlHost::setQuality(int q) {
    Impl& I = *impl_;
    I.opts.quality = qualityScale(q);
    if (I.ren) I.layout();  // each picture is rasterised again at the new scale when it is next drawn
}

void SdlHost::setKeepAwake(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

// Only sets the flag; the loop learns of it when pumpEvents() next returns false.
void SdlHost::quit() { impl_->quit = true; }

bool SdlHost::openUrl(const std::string& url) { return launchBrowser(url); }

std::string SdlHost::deviceLanguage() { return languageCodeFromLocale(localeFromEnvironment()); }

// Empty when SDL cannot tell. SDL hands over the string, so it is copied and then freed with
// SDL_free.
std::string programFolder() {
    std::string out;
    if (char* b = SDL_GetBasePath()) {
        out = b;
        SDL_free(b);
    }
    return out;
}

// SDL creates the folder if need be and ends the path with a separator; the result is empty on
// failure.
std::string userDataFolder(const char* org, const char* app) {
    std::string out;
    if (char* p = SDL_GetPrefPath(org, app)) {
        out = p;
        SDL_free(p);
    }
    return out;
}

double realTimeMs() { return static_cast<double>(SDL_GetTicks64()); }

void sleepMs(double ms) {
    // Less than a millisecond, or a negative time, returns at once; fractions are dropped, so 16.7
    // sleeps 16.
    if (ms >= 1) SDL_Delay(static_cast<Uint32>(ms));
}

// The shift moves the slow millisecond clock above the low bits of the fast counter, so both shape
// the seed.
std::uint64_t entropySeed() { return SDL_GetPerformanceCounter() ^ (SDL_GetTicks64() << 20); }

// Fits the stage whole into the output and centres it. For a stage of 400 by 300, an output of
// 1000 by 600 would give scale min(2.5, 2) = 2, ox = (1000 - 800) / 2 = 100 and oy = 0. A size of
// 0 or less returns the default Letterbox.
Letterbox letterbox(int pixelW, int pixelH) {
    Letterbox b;
    if (pixelW <= 0 || pixelH <= 0) return b;
    const float w = static_cast<float>(pixelW), h = static_cast<float>(pixelH);
    b.scale = std::min(w / Engine::kStageWidth, h / Engine::kStageHeight);
    b.ox = (w - Engine::kStageWidth * b.scale) / 2;
    b.oy = (h - Engine::kStageHeight * b.scale) / 2;
    return b;
}

// Goes from window units to pixels and then undoes the letterbox. With that same stage and output
// in a window of 500 by 300, x = 250 becomes pixel 500 and stage (500 - 100) / 2 = 200. A point in
// a band falls outside the stage: x = 0 gives -50.
Point windowToStage(float x, float y, int windowW, int windowH, int pixelW, int pixelH) {
    const Letterbox b = letterbox(pixelW, pixelH);
    const float kx = windowW > 0 && pixelW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
    const float ky = windowH > 0 && pixelH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
    return {(x * kx - b.ox) / b.scale, (y * ky - b.oy) / b.scale};
}

// KMOD_ALT covers both Alt keys. Enter without Alt is not a full-screen key and goes on to
// keyFromSdl.
bool isFullscreenKey(std::int32_t sym, std::uint16_t mod) {
    return sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT));
}

std::optional<Key> keyFromSdl(std::int32_t sym) {
    // A desktop keyboard has many keys the game has no use for; passing them on as "some other key"
    // would silence the music whenever a child leans on the keyboard.
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Key::Menu;
        case SDLK_AC_SEARCH: return Key::Search;
        default: return std::nullopt;
    }
}

// Returns the launcher's process id, or -1 when the address is refused or nothing could be
// started. The id says only that the launcher runs, and the caller must not wait for it, since the
// thread below does.
long spawnBrowser(const std::string& url, const std::string& launcher) {
    // Only web addresses, and never through a shell: the address is one argument, nothing more.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return -1;
    // Refuses spaces and control characters. The cast matters where char is signed: bytes of 0x80
    // and above would otherwise be negative and be refused too.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return -1;
    if (launcher.empty()) return -1;
    const char* argv[] = {launcher.c_str(), url.c_str(), nullptr};
    // The launcher starts with no signal blocked or ignored, whatever the game's own threads set up.
    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) return -1;
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    // Ignored signals stay ignored in a new program, so each is set back to its default here; the
    // empty mask does the same for blocked ones.
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // The name is looked up along PATH. The call returns an error number, 0 for success, and does
    // not report through errno.
    const int failed = posix_spawnp(&pid, launcher.c_str(), nullptr, &attr, const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attr);
    if (failed != 0) return -1;
    // The launcher may take seconds to bring a browser up, so the game never waits for it: a thread of
    // its own does, only so that no zombie stays behind.
    try {
        // The thread is detached and outlives this call, so it takes `pid` by value. An
        // interrupted wait is tried again; any other error ends it.
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the finished launcher stays a zombie until the game ends, harming nothing.
    }
    return pid;
}

bool launchBrowser(const std::string& url) { return spawnBrowser(url, "xdg-open") > 0; }

}  // namespace eng
