// Fuzz target: a sound file on any bytes, the ways the game takes one: the checker's frame walk and
// whole decoding, the decoding a cue's play does, and the streaming of a music or an ambiance (twice
// over, as a loop does). Nothing may crash or leak.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Mp3Stream.h"
#include "platform/SoundCheck.h"

namespace {
const eng::SoundCheck* gCheck = nullptr;
}

// The mixer is opened once, before any input, and kept, as the game keeps its own open; SDL's error
// buffer is made then too. Neither is then taken for a leak of the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("none yet");
    gCheck = new eng::SoundCheck;
    std::atexit([] {
        delete gCheck;
        SDL_Quit();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const eng::SoundCheck& check = *gCheck;
    if (size > (1u << 16)) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string framesProblem = eng::mp3StreamProblem(bytes);
    const std::string problem = check.problemOfBytes(bytes);
    if (framesProblem.empty() != (problem.find("decode") != std::string::npos || problem.empty())) std::abort();
    if (Mix_Chunk* c = eng::decodeSound(bytes)) Mix_FreeChunk(c);
    if (auto stream = eng::Mp3Stream::open(std::string(bytes), 2, eng::OutputFormat{})) {
        std::uint8_t block[4096];
        // 64 KiB of MP3 is at most a few minutes of sound: far fewer blocks than this.
        for (int i = 0; i < 100000 && !stream->done(); ++i) stream->fill(block, sizeof block);
        if (!stream->done()) std::abort();
    }
    return 0;
}
