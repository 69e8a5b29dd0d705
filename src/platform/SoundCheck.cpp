#include "platform/SoundCheck.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/ReadBounded.h"

namespace eng {

namespace {

// Layer III's kilobits a second by [MPEG-1 or not][index]; 0 is "free format", not accepted.
constexpr int kBitrates[2][15] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                  {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
constexpr int kSampleRates[3] = {44100, 48000, 32000};

// The length of the frame whose header starts at `h`, or 0 when these four bytes are no frame header.
std::size_t frameLength(const unsigned char* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return 0;
    const int version = (h[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer = 4 - ((h[1] >> 1) & 3);  // 4 is reserved
    const int bitrateIndex = h[2] >> 4, rateIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
    // Layer III only: the game's sounds are coded so, and the decoder runs outside its buffers on
    // the frames of the older layers.
    if (version == 1 || layer != 3 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    const bool mpeg1 = version == 3;
    const long bitrate = kBitrates[mpeg1 ? 0 : 1][bitrateIndex] * 1000L;
    const long rate = kSampleRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    const long perFrame = mpeg1 ? 144 : 72;
    return static_cast<std::size_t>(perFrame * bitrate / rate + padding);
}

}  // namespace

std::string mp3StreamProblem(std::string_view bytes, std::string_view* span) {
    if (bytes.empty()) return "is empty";
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t at = 0;
    if (n >= 10 && bytes.substr(0, 3) == "ID3") {
        std::size_t size = 0;
        for (int i = 6; i < 10; ++i) size = size << 7 | (b[i] & 0x7F);
        at = 10 + size + ((b[5] & 0x10) ? 10 : 0);
        if (at > n) return "is cut off inside its ID3 tag";
    }
    const std::size_t first = at;
    std::size_t frames = 0;
    while (at < n) {
        if (n - at == 128 && bytes.substr(at, 3) == "TAG") break;  // an ID3v1 tag ends the file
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
    if (frames == 0) return "holds no MP3 frame";
    // The mixer also reads the tags other programs put at a file's end, found by markers that can as
    // well be in the sound (and leaks on some); the game's files carry none of them.
    const std::string_view tail = bytes.substr(n > 512 ? n - 512 : 0);
    for (const char* marker : {"LYRICSBEGIN", "LYRICS200", "LYRICSEND", "APETAGEX", "MusicMatch"})
        if (tail.find(marker) != std::string_view::npos)
            return std::string("ends with a tag (") + marker + ") that the game does not read";
    if (span) *span = bytes.substr(first, at - first);
    return "";
}

Mix_Chunk* decodeSound(std::string_view bytes, std::string* why) {
    std::string_view frames;
    if (std::string fault = mp3StreamProblem(bytes, &frames); !fault.empty()) {
        if (why) *why = std::move(fault);
        return nullptr;
    }
    // The decoder gets the frames alone: its reader of the tags around them trusts the sizes they
    // give and copies past the end of the file.
    SDL_RWops* rw = SDL_RWFromConstMem(frames.data(), static_cast<int>(frames.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk && why) *why = std::string("does not decode (") + Mix_GetError() + ")";
    return chunk;
}

bool readSoundFile(const std::string& path, std::string& bytes, std::string* why) {
    const ReadBoundedStatus st = readBounded(path, kMaxSoundBytes, bytes);
    if (st == ReadBoundedStatus::Failed && why) *why = "cannot be read";
    if (st == ReadBoundedStatus::TooBig && why) *why = "is larger than " + std::to_string(kMaxSoundBytes >> 20) + " MiB";
    return st == ReadBoundedStatus::Ok;
}

SoundCheck::SoundCheck() {
    // A device that plays nothing, whatever sound card there is or is not.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    sdl_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    Mix_Init(MIX_INIT_MP3);
    open_ = sdl_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

SoundCheck::~SoundCheck() {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    if (sdl_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SoundCheck::problem(const std::string& path) const {
    std::string bytes, why;
    if (!readSoundFile(path, bytes, &why)) return why;
    return problemOfBytes(bytes);
}

std::string SoundCheck::problemOfBytes(std::string_view bytes) const {
    if (!open_) return mp3StreamProblem(bytes);  // nothing to decode with: the frames at least
    std::string why;
    Mix_Chunk* chunk = decodeSound(bytes, &why);
    if (!chunk) return why;
    const bool silent = chunk->alen == 0;
    Mix_FreeChunk(chunk);
    return silent ? "decodes to no sound at all" : "";
}

}  // namespace eng
