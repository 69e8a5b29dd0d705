// SdlAudio: the engine's sound output through SDL_mixer. Decoded files are kept, and every call starts
// its own playback; a missing or damaged file plays nothing, and is looked for again when next played.
// The channels play with headroom and the mix goes through a limiter (MixLimiter), so that many cues
// at once never clip.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Engine.h"
#include "platform/MixLimiter.h"

struct Mix_Chunk;

namespace eng {

// The mixer's left and right levels (0 to 255) for a pan from -1 (left) to 1 (right): the side the
// sound leans to stays full, the other one fades; a pan outside that range plays centred.
struct PanLevels {
    std::uint8_t left, right;
};
PanLevels panLevels(float pan);

class SdlAudio : public AudioBackend {
public:
    // False when no audio device could be opened; the mixer's message is then in `error`.
    bool open(const std::string& soundRoot, std::string& error);
    ~SdlAudio() override;
    void play(const std::string& rel, int plays, float pan) override;
    void stopAll() override;
    void setVolume(float v) override;
    // The limiter after the mixer, for measurements of the mix's peaks.
    const MixLimiter& limiter() const { return limiter_; }

private:
    static constexpr int kMaxChannels = 256;
    std::string root_;
    bool open_ = false;
    bool limited_ = false;
    int channels_ = 32;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    MixLimiter limiter_;
};

}  // namespace eng
