// Checking sound files as the game will play them: each MP3 is decoded whole by the game's own decoder
// (SDL_mixer, on a device that plays nothing), and its frames are walked to the end, because the
// decoder drops a cut-off last frame without a word. Needs no sound card.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// Why the bytes are not a whole MP3 stream ("" when they are): empty, not MP3, cut off inside a frame,
// or something else between frames. An ID3v2 tag before and an ID3v1 tag after are allowed.
std::string mp3StreamProblem(std::string_view bytes);

class SoundCheck {
public:
    SoundCheck();
    ~SoundCheck();
    SoundCheck(const SoundCheck&) = delete;
    SoundCheck& operator=(const SoundCheck&) = delete;

    // Why the file would not play whole ("" when it would). Files above kMaxSoundBytes are refused.
    std::string problem(const std::string& path) const;
    // The same for bytes already read.
    std::string problemOfBytes(std::string_view bytes) const;

    static constexpr std::size_t kMaxSoundBytes = 16u << 20;

private:
    bool open_ = false;
    bool sdl_ = false;
};

}  // namespace eng
