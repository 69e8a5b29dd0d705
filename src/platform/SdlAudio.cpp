#include "platform/SdlAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/SoundCheck.h"

namespace eng {

bool SdlAudio::open(const std::string& root, std::string& error) {
    root_ = root;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        return false;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    channels_ = Mix_AllocateChannels(32);
    open_ = true;
    // The limiter reads signed 16-bit samples; a device that took another format plays unlimited,
    // at full channel volume, as the mixer alone would.
    if (format == AUDIO_S16SYS) {
        limiter_.configure(rate, channels);
        limited_ = true;
        Mix_Volume(-1, MIX_MAX_VOLUME / MixLimiter::kHeadroom);
        Mix_SetPostMix(
            [](void* self, Uint8* stream, int len) {
                static_cast<SdlAudio*>(self)->limiter_.process(reinterpret_cast<std::int16_t*>(stream),
                                                               static_cast<std::size_t>(len) / sizeof(std::int16_t));
            },
            this);
    }
    return true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [_, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::play(const std::string& rel, int plays, float pan) {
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
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && channels_ < kMaxChannels) {
        // Every channel is busy: grow, so that a new cue never cuts another one, up to a bound
        // that a burst of taps cannot push the mixer past.
        channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
        if (limited_) Mix_Volume(-1, MIX_MAX_VOLUME / MixLimiter::kHeadroom);  // the new channels too
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0) return;
    // The channel is set before it starts, and every time: it may have played a panned cue before.
    const PanLevels lv = panLevels(pan);
    Mix_SetPanning(channel, lv.left, lv.right);
    Mix_PlayChannel(channel, c, loops);
}

PanLevels panLevels(float pan) {
    const float p = pan >= -1.0f && pan <= 1.0f ? pan : 0.0f;  // NaN too
    const auto level = [](float k) { return static_cast<std::uint8_t>(std::lround(255.0f * k)); };
    return {level(p > 0 ? 1.0f - p : 1.0f), level(p < 0 ? 1.0f + p : 1.0f)};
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
