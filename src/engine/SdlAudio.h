// SdlAudio: the engine's sound output through SDL_mixer. Decoded files are kept, and every call starts
// its own playback; a missing or damaged file plays nothing, and is looked for again when next played.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/Engine.h"

struct Mix_Chunk;

namespace eng {

class SdlAudio : public AudioBackend {
public:
    // False when no audio device could be opened; the mixer's message is then in `error`.
    bool open(const std::string& soundRoot, std::string& error);
    ~SdlAudio() override;
    void play(const std::string& rel, int plays) override;
    void stopAll() override;
    void setVolume(float v) override;

private:
    static constexpr int kMaxChannels = 256;
    std::string root_;
    bool open_ = false;
    int channels_ = 32;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace eng
