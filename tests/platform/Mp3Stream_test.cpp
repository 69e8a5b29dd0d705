// A streamed sound gives what decoding it whole gives, as many times in a row as asked and then
// silence; damaged bytes are refused as they are for a whole decode. Over the small tone of the sound
// checker's tests (tests/fuzz/corpus/sound/tone.mp3).
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include "platform/Mp3Stream.h"
#include "platform/SoundCheck.h"
#include "platform/ToneFile.h"

namespace {

// Everything the stream gives until it says it is done, in blocks of the mixer's usual size.
std::string drain(eng::Mp3Stream& s, int block = 4096) {
    std::string out;
    std::string buf(static_cast<std::size_t>(block), '\0');
    for (int guard = 0; !s.done() && guard < 100000; ++guard) {
        s.fill(reinterpret_cast<std::uint8_t*>(buf.data()), block);
        out += buf;
    }
    return out;
}

}  // namespace

TEST(Mp3Stream, PlaysTheWholeDecodeAsManyTimesAsAskedThenSilence) {
    if (!eng::Mp3Stream::available()) GTEST_SKIP() << "no streaming in this build";
    const eng::SoundCheck mixer;  // opens the mixer on a device that plays nothing, for the whole decode
    if (!mixer.decodes()) GTEST_SKIP() << "no decoder to compare with";
    const std::string bytes = toneMp3();
    Mix_Chunk* whole = eng::decodeSound(bytes);
    ASSERT_TRUE(whole);
    const std::string once(reinterpret_cast<const char*>(whole->abuf), whole->alen);
    Mix_FreeChunk(whole);
    ASSERT_GT(once.size(), 10000u);
    for (int plays : {1, 3}) {
        SCOPED_TRACE(plays);
        auto s = eng::Mp3Stream::open(bytes, plays, eng::OutputFormat{});
        ASSERT_TRUE(s);
        const std::string got = drain(*s);
        EXPECT_EQ(s->playsBegun(), plays);
        std::string expected;
        for (int i = 0; i < plays; ++i) expected += once;
        ASSERT_GE(got.size(), expected.size());
        EXPECT_TRUE(got.compare(0, expected.size(), expected) == 0) << "the plays, one after another, sample for sample";
        EXPECT_EQ(got.find_first_not_of('\0', expected.size()), std::string::npos) << "then silence";
        std::string after(1024, 'x');
        s->fill(reinterpret_cast<std::uint8_t*>(after.data()), 1024);
        EXPECT_EQ(after, std::string(1024, '\0'));
        EXPECT_TRUE(s->done());
    }
}

TEST(Mp3Stream, RefusesDamagedBytesAndEndsASoundlessStreamAtOnce) {
    if (!eng::Mp3Stream::available()) GTEST_SKIP() << "no streaming in this build";
    const std::string whole = toneMp3();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case refused[] = {
        {"empty", ""},
        {"cut off inside a frame", whole.substr(0, whole.size() - 50)},
        {"a layer I frame", std::string("\xff\xff\x31\x99", 4) + std::string(100, '\0')},
        {"text", "hello, this is no sound"},
    };
    for (const Case& c : refused) {
        std::string why;
        EXPECT_FALSE(eng::Mp3Stream::open(c.bytes, 1, eng::OutputFormat{}, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    // Whole frames with no sound in them (lame's first frame only describes the stream): thousands of
    // plays of nothing end within the first block instead of spinning through them.
    auto s = eng::Mp3Stream::open(whole.substr(0, 104), 9999, eng::OutputFormat{});
    ASSERT_TRUE(s);
    EXPECT_EQ(drain(*s).size(), 4096u);
    EXPECT_LE(s->playsBegun(), 2);
}
