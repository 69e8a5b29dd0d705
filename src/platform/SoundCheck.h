// Checking sound files as the game will play them: each MP3 is decoded whole by the game's own decoder
// (SDL_mixer, on a device that plays nothing), and its frames are walked to the end, because the
// decoder drops a cut-off last frame without a word. Needs no sound card.
#pragma once

#include <string>
#include <string_view>

struct Mix_Chunk;

namespace eng {

// Decodes a sound whose bytes are a whole MP3 stream (mp3StreamProblem finds nothing); nullptr, with
// the reason in `why` when given, otherwise. The decoder is handed nothing else: on damaged streams it
// reads outside its buffers, and it leaves its source open on some failures.
Mix_Chunk* decodeSound(std::string_view bytes, std::string* why = nullptr);
// A sound file's bytes, at most kMaxSoundBytes; false when it cannot be read or is larger.
bool readSoundFile(const std::string& path, std::string& bytes, std::string* why = nullptr);
inline constexpr std::size_t kMaxSoundBytes = 16u << 20;

// Why the bytes are not a whole MP3 stream of Layer III frames ("" when they are): empty, not MP3, cut
// off inside a frame, or something else between frames. An ID3v2 tag before and an ID3v1 tag after
// are allowed. When there is none and `span` is given, it is set to the frames between the tags.
std::string mp3StreamProblem(std::string_view bytes, std::string_view* span = nullptr);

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
    // Whether the decoder could be opened (not in a browser run under node): without it only the
    // frames are checked.
    bool decodes() const { return open_; }

private:
    bool open_ = false;
    bool sdl_ = false;
};

}  // namespace eng
