// Mp3Stream: a long sound (a music, an ambiance) decoded a block at a time while it plays, instead of
// whole before it starts. It holds the file's compressed bytes and the decoder's state, a few hundred
// kilobytes where the decoded sound would take megabytes, and starts at once. It plays the stream as
// many times in a row as asked, each play from the very start, then gives silence and says it is done.
//
// Only bytes that pass mp3StreamProblem are handed to the decoder. The decoder is the one the mixer
// itself uses on this platform; a build without it (the browser's) has no streams, and available()
// says so. fill runs on the audio thread and must not be called on a stream after `done` without a
// reason: it then only writes silence.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

struct _SDL_AudioStream;
struct mpg123_handle_struct;

namespace eng {

// What the device plays: SDL's format code, channels and rate.
struct OutputFormat {
    std::uint16_t format = 0x8010;  // signed 16-bit, this machine's byte order
    int channels = 2;
    int rate = 44100;
};

class Mp3Stream {
public:
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // Whether this build can stream at all.
    static bool available();
    // A stream over `bytes` (a whole file), or nullptr with the reason in `why` when given.
    static std::unique_ptr<Mp3Stream> open(std::string bytes, int plays, const OutputFormat& out, std::string* why = nullptr);

    // Writes the next `len` bytes of sound in the output format; silence past the last play.
    void fill(std::uint8_t* out, int len);
    bool done() const { return done_.load(std::memory_order_acquire); }
    // The plays begun so far (1 while the first plays), for tests.
    int playsBegun() const { return begun_; }

private:
    Mp3Stream() = default;
    bool restart();                        // back to the start of the bytes for the next play
    int decodeSome(std::uint8_t* out, int len);  // up to len converted bytes; 0 at the end of a play

    std::string bytes_;
    std::size_t fed_ = 0;
    int plays_ = 1, begun_ = 0;
    long playBytes_ = 0;  // given by the current play so far
    OutputFormat out_;
    [[maybe_unused]] mpg123_handle_struct* dec_ = nullptr;  // none where the build has no decoder
    _SDL_AudioStream* convert_ = nullptr;
    bool flushed_ = false;  // the converter was told this play is over
    std::atomic<bool> done_{false};
};

}  // namespace eng
