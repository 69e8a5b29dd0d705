// SdlAudio: the engine's sound output through SDL_mixer. Every call starts its own playback; a missing
// or damaged file plays nothing, and is looked for again when next played.
//
// What it holds, and for how long: musics and ambiances are streamed (Mp3Stream), decoded block by
// block on a mixer channel of their own while they play, and let go when they end or are stopped.
// Cues are decoded when a screen that uses them loads (keepSounds), in the background (SoundBank), and
// let go when no screen shown uses them; a cue asked before it is decoded plays as soon as it is, when
// that is within kLateMs of the asking and nothing was stopped since, and not at all otherwise. Where
// streaming is not built (the browser), a music or ambiance is decoded whole when played, and let go
// when it ends.
//
// The channels play with headroom and the mix goes through a limiter (MixLimiter), so that many cues
// at once never clip.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/LateCues.h"
#include "platform/MixLimiter.h"
#include "platform/Mp3Stream.h"
#include "platform/SoundBank.h"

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
    // A cue that becomes ready later than this after it was asked is not played: a tap's answer that
    // much behind the tap no longer sounds like its answer. Three ticks.
    static constexpr int kLateMs = 100;

    // False when no audio device could be opened; the mixer's message is then in `error`.
    bool open(const std::string& soundRoot, std::string& error);
    ~SdlAudio() override;
    void play(const std::string& rel, int plays, float pan) override;
    void stopAll() override;
    void setVolume(float v) override;
    void keepSounds(const std::vector<std::string>& relPaths) override;
    // The limiter after the mixer, for measurements of the mix's peaks.
    const MixLimiter& limiter() const { return limiter_; }
    // What is held now, for tests and measurements: the cues' bank, and the streams still playing.
    SoundBank& bank() { return *bank_; }
    int streamsPlaying();
    // Cues played so far, those of them asked before they were decoded, and those of these that
    // came too late to play.
    struct CueCounts {
        std::size_t played, late, dropped;
    };
    CueCounts cueCounts();

private:
    // Whatever keeps a channel's sound alive while it plays.
    struct Playing {
        SoundBank::Sound chunk;
        std::unique_ptr<Mp3Stream> stream;
    };
    static constexpr int kMaxChannels = 256;
    void holdSounds(int rate, std::uint16_t format, int channels);
    bool isStreamed(const std::string& rel) const;
    void playStreamed(const std::string& rel, int plays, float pan);
    void start(const SoundBank::Sound& chunk, int plays, float pan);
    int freeChannel();
    void reap();
    void ready(const std::string& rel, const SoundBank::Sound& sound);

    std::string root_;
    bool open_ = false;
    bool limited_ = false;
    int channels_ = 32;
    OutputFormat format_;
    std::mutex mutex_;  // the channels and what plays on them: the game's thread and the bank's loader start sounds
    std::vector<Playing> playing_;  // by channel
    LateCues late_{std::chrono::milliseconds(kLateMs)};
    std::size_t cuesPlayed_ = 0, cuesLate_ = 0;
    std::vector<std::uint8_t> silence_;
    Mix_Chunk* carrier_ = nullptr;  // a silent loop that a stream's channel plays and the stream writes over
    std::unique_ptr<SoundBank> bank_;
    MixLimiter limiter_;
};

}  // namespace eng
