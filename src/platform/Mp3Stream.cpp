#include "platform/Mp3Stream.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/SoundCheck.h"

#ifdef ZIBOU_MPG123
#include <mpg123.h>
#endif

namespace eng {

#ifdef ZIBOU_MPG123
namespace {
// The compressed bytes are handed over in pieces of this size, so that the decoder holds little.
constexpr std::size_t kFeedBytes = 16u << 10;
}  // namespace
#endif

Mp3Stream::~Mp3Stream() {
#ifdef ZIBOU_MPG123
    if (dec_) mpg123_delete(dec_);
#endif
    if (convert_) SDL_FreeAudioStream(convert_);
}

bool Mp3Stream::available() {
#ifdef ZIBOU_MPG123
    return true;
#else
    return false;
#endif
}

std::unique_ptr<Mp3Stream> Mp3Stream::open(std::string bytes, int plays, const OutputFormat& out, std::string* why) {
    const auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    if (!available()) return fail("this build does not stream sounds");
    std::string_view frames;
    if (std::string fault = mp3StreamProblem(bytes, &frames); !fault.empty()) return fail(std::move(fault));
    // Only the frames are kept and fed, as to the mixer's own decoder: the tags around them are not read.
    const std::size_t first = static_cast<std::size_t>(frames.data() - bytes.data()), length = frames.size();
    bytes.erase(first + length).erase(0, first);
    std::unique_ptr<Mp3Stream> s(new Mp3Stream);
    s->bytes_ = std::move(bytes);
    s->plays_ = std::max(plays, 1);
    s->out_ = out;
#ifdef ZIBOU_MPG123
    int err = MPG123_OK;
    s->dec_ = mpg123_new(nullptr, &err);
    if (!s->dec_) return fail("the decoder could not start");
    mpg123_param(s->dec_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Whatever rate and channels the file has, as 16-bit samples; the converter does the rest.
    mpg123_format_none(s->dec_);
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i) mpg123_format(s->dec_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
#endif
    if (!s->restart()) return fail("the decoder could not start");
    return s;
}

bool Mp3Stream::restart() {
#ifdef ZIBOU_MPG123
    mpg123_close(dec_);
    if (mpg123_open_feed(dec_) != MPG123_OK) return false;
#endif
    if (convert_) SDL_AudioStreamClear(convert_);
    fed_ = 0;
    flushed_ = false;
    ++begun_;
    return true;
}

int Mp3Stream::decodeSome(std::uint8_t* out, int len) {
#ifdef ZIBOU_MPG123
    unsigned char pcm[8192];
    // A decoder that neither takes bytes nor gives sound for this long is stuck on damaged data.
    for (int idle = 0; idle < 64;) {
        if (convert_) {
            const int got = SDL_AudioStreamGet(convert_, out, len);
            if (got != 0) return std::max(got, 0);
            if (flushed_) return 0;
        }
        std::size_t done = 0;
        const int r = mpg123_read(dec_, pcm, sizeof pcm, &done);
        if (r == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(dec_, &rate, &channels, &encoding);
            if (convert_) SDL_FreeAudioStream(convert_);
            convert_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), static_cast<int>(rate), out_.format,
                                          static_cast<Uint8>(out_.channels), out_.rate);
            if (!convert_) return 0;
            continue;
        }
        if (done > 0 && convert_) {
            SDL_AudioStreamPut(convert_, pcm, static_cast<int>(done));
            idle = 0;
            continue;
        }
        if (r == MPG123_NEED_MORE && fed_ < bytes_.size()) {
            const std::size_t n = std::min(kFeedBytes, bytes_.size() - fed_);
            mpg123_feed(dec_, reinterpret_cast<const unsigned char*>(bytes_.data()) + fed_, n);
            fed_ += n;
            idle = 0;
            continue;
        }
        if (r == MPG123_OK) {
            ++idle;
            continue;
        }
        // Everything was fed and decoded (or the decoder gave up): what the converter holds is the end.
        if (!convert_) return 0;
        SDL_AudioStreamFlush(convert_);
        flushed_ = true;
    }
#else
    (void)out;
    (void)len;
#endif
    return 0;
}

void Mp3Stream::fill(std::uint8_t* out, int len) {
    int at = 0;
    while (at < len && !done()) {
        const int got = decodeSome(out + at, len - at);
        if (got > 0) {
            at += got;
            playBytes_ += got;
            continue;
        }
        // This play is over: the next one, unless it was the last or gave no sound at all (which
        // would make the next ones as empty, thousands of them within this one call).
        const bool empty = playBytes_ == 0;
        playBytes_ = 0;
        if (empty || begun_ >= plays_ || !restart()) done_.store(true, std::memory_order_release);
    }
    std::memset(out + at, out_.format == AUDIO_U8 ? 0x80 : 0, static_cast<std::size_t>(len - at));
}

}  // namespace eng
