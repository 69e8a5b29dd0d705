#include "engine/SdlAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/SoundCheck.h"

namespace eng {

bool SdlAudio::open(const std::string& root, std::string& error) {
    root_ = root;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        return false;
    }
    channels_ = Mix_AllocateChannels(32);
    open_ = true;
    return true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [_, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::play(const std::string& rel, int plays) {
    if (!open_ || rel.empty() || rel[0] == '/' || rel.find("..") != std::string::npos) return;
    auto it = chunks_.find(rel);
    if (it == chunks_.end()) {
        // A file that is not there yet (the browser build fetches its sounds while the menus play) is
        // looked for again the next time; a missing file plays nothing.
        std::string bytes;
        Mix_Chunk* loaded = readSoundFile((std::filesystem::path(root_) / rel).string(), bytes) ? decodeSound(bytes) : nullptr;
        if (!loaded) return;
        it = chunks_.emplace(rel, loaded).first;
    }
    Mix_Chunk* c = it->second;
    const int loops = plays > 1 ? plays - 1 : 0;
    if (Mix_PlayChannel(-1, c, loops) < 0 && channels_ < kMaxChannels) {
        // Every channel is busy: grow, so that a new cue never cuts another one, up to a bound
        // that a burst of taps cannot push the mixer past.
        channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
        Mix_PlayChannel(-1, c, loops);
    }
}

void SdlAudio::stopAll() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::setVolume(float v) {
    if (!open_) return;
    const float level = v >= 0.0f ? std::min(v, 1.0f) : 0.0f;  // NaN too
    Mix_MasterVolume(static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

}  // namespace eng
