/*
 * Tells whether the bytes of a sound file are a whole, decodable MP3. problem() reads the file up
 * to a size limit, problemOfBytes() first walks the frames with mp3StreamProblem() and then
 * decodes them through SDL_mixer. An empty string means no problem was found; otherwise the text
 * is a phrase that lacks its subject. Without an audio device only the frame walk counts.
 */
#include "engine/SoundCheck.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>

namespace eng {

namespace {

// Kilobits a second by [MPEG-1 or not][layer I, II, III][index]; 0 is "free format", not accepted.
constexpr int kBitrates[2][3][15] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
constexpr int kSampleRates[3] = {44100, 48000, 32000};

// The length of the frame whose header starts at `h`, or 0 when these four bytes are no frame header.
std::size_t frameLength(const unsigned char* h) {
    // A header starts with eleven set bits.
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return 0;
    const int version = (h[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer = 4 - ((h[1] >> 1) & 3);  // 4 is reserved
    const int bitrateIndex = h[2] >> 4, rateIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    const bool mpeg1 = version == 3;
    const long bitrate = kBitrates[mpeg1 ? 0 : 1][layer - 1][bitrateIndex] * 1000L;
    // The table holds MPEG-1 rates; version 2 halves them and 2.5 quarters them, so 44100 becomes
    // 22050 or 11025.
    const long rate = kSampleRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    if (layer == 1) return static_cast<std::size_t>((12 * bitrate / rate + padding) * 4);
    const long perFrame = layer == 3 && !mpeg1 ? 72 : 144;
    // MPEG-1 layer III at 128 kbit/s and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, or 418
    // with padding.
    return static_cast<std::size_t>(perFrame * bitrate / rate + padding);
}

}  // namespace

std::string mp3StreamProblem(std::string_view bytes) {
    if (bytes.empty()) return "is empty";
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t at = 0;
    if (n >= 10 && bytes.substr(0, 3) == "ID3") {
        std::size_t size = 0;
        // Each size byte carries seven bits: 0, 0, 2, 1 means 257, so the frames start at 267, or
        // at 277 when the flag for a footer is set.
        for (int i = 6; i < 10; ++i) size = size << 7 | (b[i] & 0x7F);
        at = 10 + size + ((b[5] & 0x10) ? 10 : 0);
        if (at > n) return "is cut off inside its ID3 tag";
    }
    std::size_t frames = 0;
    while (at < n) {
        if (n - at == 128 && bytes.substr(at, 3) == "TAG") break;  // an ID3v1 tag ends the file
        // With fewer than four bytes left there is no full header to read, and the rest counts as
        // no frame.
        const std::size_t len = n - at >= 4 ? frameLength(b + at) : 0;
        if (len == 0) {
            if (frames == 0) return "is not an MP3 file";
            return "holds something other than MP3 frames after byte " + std::to_string(at) +
                   (n - at < 4 ? " (cut off)" : "");
        }
        if (len > n - at) return "is cut off inside its last frame (" + std::to_string(n - at) + " of " + std::to_string(len) + " bytes)";
        at += len;
        ++frames;
    }
    return frames ? "" : "holds no MP3 frame";
}

SoundCheck::SoundCheck() {
    // A device that plays nothing, whatever sound card there is or is not.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    sdl_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    Mix_Init(MIX_INIT_MP3);
    // open_ stays false when the subsystem failed, and the destructor closes only what was opened.
    open_ = sdl_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

SoundCheck::~SoundCheck() {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    if (sdl_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SoundCheck::problem(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be read";
    // One byte above the limit is enough to recognise a file that is too large without reading all
    // of it.
    std::string bytes(kMaxSoundBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // A short file sets the fail bit at its end, which is normal here, so only bad() counts as an
    // error.
    if (in.bad()) return "cannot be read";
    if (bytes.size() > kMaxSoundBytes) return "is larger than " + std::to_string(kMaxSoundBytes >> 20) + " MiB";
    return problemOfBytes(bytes);
}

std::string SoundCheck::problemOfBytes(std::string_view bytes) const {
    if (std::string frames = mp3StreamProblem(bytes); !frames.empty()) return frames;
    if (!open_) return "";  // nothing to decode with; the frames were whole
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer close the stream itself, also when loading fails.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return std::string("does not decode (") + Mix_GetError() + ")";
    const bool silent = chunk->alen == 0;
    Mix_FreeChunk(chunk);
    return silent ? "decodes to no sound at all" : "";
}

}  // namespace eng
