#include "platform/SdlAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/SoundCheck.h"

namespace eng {

namespace {

// A decoded cue the bank or a channel holds, freed when the last of them lets go.
SoundBank::Sound held(Mix_Chunk* c) {
    if (!c) return nullptr;
    return SoundBank::Sound(c, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
}

}  // namespace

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
    holdSounds(rate, format, channels);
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

void SdlAudio::holdSounds(int rate, std::uint16_t format, int channels) {
    format_ = {format, channels, rate};
    playing_.resize(static_cast<std::size_t>(channels_));
    silence_.assign(4096, format == AUDIO_U8 ? 0x80 : 0);
    carrier_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
    const std::string root = root_;
    bank_ = std::make_unique<SoundBank>(
        [root](const std::string& rel) -> SoundBank::Sound {
            std::string bytes;
            return held(readSoundFile((std::filesystem::path(root) / rel).string(), bytes) ? decodeSound(bytes) : nullptr);
        },
        [this](const std::string& rel, const SoundBank::Sound& sound) { ready(rel, sound); });
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    bank_.reset();  // before the channels' sounds go: its loader may still hand one over
    playing_.clear();
    if (carrier_) Mix_FreeChunk(carrier_);
    Mix_CloseAudio();
    Mix_Quit();
}

bool SdlAudio::isStreamed(const std::string& rel) const { return rel.rfind("Music/", 0) == 0 || rel.rfind("Ambiance/", 0) == 0; }

void SdlAudio::play(const std::string& rel, int plays, float pan) {
    if (!open_ || rel.empty() || rel[0] == '/' || rel.find("..") != std::string::npos) return;
    std::lock_guard lock(mutex_);
    reap();
    if (isStreamed(rel)) return playStreamed(rel, plays, pan);
    // A file that is not there yet (the browser build fetches its sounds while the menus play) is
    // looked for again the next time; a missing file plays nothing.
    ++cuesPlayed_;
    if (SoundBank::Sound chunk = bank_->get(rel)) return start(chunk, plays, pan);
    if (!bank_->threaded()) return;
    late_.ask(rel, plays, pan, LateCues::Clock::now());
    ++cuesLate_;
}

void SdlAudio::ready(const std::string& rel, const SoundBank::Sound& sound) {
    std::lock_guard lock(mutex_);
    for (const LateCues::Cue& c : late_.ready(rel, sound != nullptr, LateCues::Clock::now())) start(sound, c.plays, c.pan);
}

void SdlAudio::playStreamed(const std::string& rel, int plays, float pan) {
    std::string bytes;
    if (!readSoundFile((std::filesystem::path(root_) / rel).string(), bytes)) return;
    if (!Mp3Stream::available()) {
        // No streaming here: decoded whole, and let go as soon as it has played.
        if (SoundBank::Sound c = held(decodeSound(bytes))) start(c, plays, pan);
        return;
    }
    std::unique_ptr<Mp3Stream> stream = Mp3Stream::open(std::move(bytes), plays, format_);
    const int channel = stream ? freeChannel() : -1;
    if (channel < 0) return;
    // The stream writes its sound over the carrier's silence, before the pan (registered after it)
    // and the channel's volume apply, as they do to any cue.
    Mix_RegisterEffect(
        channel, [](int, void* buf, int len, void* s) { static_cast<Mp3Stream*>(s)->fill(static_cast<std::uint8_t*>(buf), len); },
        nullptr, stream.get());
    const PanLevels lv = panLevels(pan);
    Mix_SetPanning(channel, lv.left, lv.right);
    if (Mix_PlayChannel(channel, carrier_, -1) < 0) {
        Mix_UnregisterAllEffects(channel);
        return;
    }
    playing_[static_cast<std::size_t>(channel)] = {nullptr, std::move(stream)};
}

void SdlAudio::start(const SoundBank::Sound& chunk, int plays, float pan) {
    const int channel = freeChannel();
    if (channel < 0) return;
    const int loops = plays > 1 ? plays - 1 : 0;
    // The channel is set before it starts, and every time: it may have played a panned cue before.
    const PanLevels lv = panLevels(pan);
    Mix_SetPanning(channel, lv.left, lv.right);
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(chunk.get()), loops) >= 0) playing_[static_cast<std::size_t>(channel)] = {chunk, nullptr};
}

int SdlAudio::freeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && channels_ < kMaxChannels) {
        // Every channel is busy: grow, so that a new cue never cuts another one, up to a bound
        // that a burst of taps cannot push the mixer past.
        channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
        playing_.resize(static_cast<std::size_t>(channels_));
        if (limited_) Mix_Volume(-1, MIX_MAX_VOLUME / MixLimiter::kHeadroom);  // the new channels too
        channel = Mix_GroupAvailable(-1);
    }
    return channel;
}

// Lets go of what the channels no longer play: a cue that ended, a stream past its last play.
void SdlAudio::reap() {
    for (std::size_t c = 0; c < playing_.size(); ++c) {
        Playing& p = playing_[c];
        if (!p.chunk && !p.stream) continue;
        const int ch = static_cast<int>(c);
        if (p.stream ? !p.stream->done() : Mix_Playing(ch) != 0) continue;
        if (p.stream) Mix_HaltChannel(ch);  // the stream's effect goes with the carrier
        p = {};
    }
}

int SdlAudio::streamsPlaying() {
    std::lock_guard lock(mutex_);
    reap();
    int n = 0;
    for (const Playing& p : playing_) n += p.stream ? 1 : 0;
    return n;
}

SdlAudio::CueCounts SdlAudio::cueCounts() {
    std::lock_guard lock(mutex_);
    return {cuesPlayed_, cuesLate_, late_.dropped()};
}

void SdlAudio::keepSounds(const std::vector<std::string>& relPaths) {
    if (!open_) return;
    std::lock_guard lock(mutex_);
    reap();
    bank_->want(relPaths);
}

PanLevels panLevels(float pan) {
    const float p = pan >= -1.0f && pan <= 1.0f ? pan : 0.0f;  // NaN too
    const auto level = [](float k) { return static_cast<std::uint8_t>(std::lround(255.0f * k)); };
    return {level(p > 0 ? 1.0f - p : 1.0f), level(p < 0 ? 1.0f + p : 1.0f)};
}

void SdlAudio::stopAll() {
    if (!open_) return;
    std::lock_guard lock(mutex_);
    Mix_HaltChannel(-1);
    for (Playing& p : playing_) p = {};
    late_.stopped();
}

void SdlAudio::setVolume(float v) {
    if (!open_) return;
    const float level = v >= 0.0f ? std::min(v, 1.0f) : 0.0f;  // NaN too
    Mix_MasterVolume(static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

}  // namespace eng
