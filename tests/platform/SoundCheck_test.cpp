// The sound checker decodes each file as the game plays it and names what is wrong: the damage a copy,
// a download or a disk does to an MP3, each from one small tone (tone.mp3, made here: 0.2 s of a
// 440 Hz sine from sox, coded by lame at 32 kbit/s).
#include <gtest/gtest.h>

#include <string_view>

#include "platform/SoundCheck.h"
#include "platform/ToneFile.h"

TEST(SoundCheck, NamesEachKindOfDamage) {
    const std::string whole = toneMp3();
    ASSERT_GT(whole.size(), 800u);
    const std::string id3v2 = std::string("ID3\x03\x00\x00\x00\x00\x00\x05", 10) + "TIT2x" + whole;
    std::string random(whole.size(), '\0');
    unsigned seed = 7;
    for (char& c : random) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;  // a piece of the message; "" for none
    };
    const Case cases[] = {
        {"whole", whole, ""},
        {"behind an ID3v2 tag", id3v2, ""},
        {"before an ID3v1 tag", whole + "TAG" + std::string(125, ' '), ""},
        {"empty", "", "empty"},
        {"cut off inside a frame", whole.substr(0, whole.size() - 50), "cut off"},
        {"cut off inside its tag", id3v2.substr(0, 12), "ID3 tag"},
        {"random bytes", random, "not an MP3"},
        {"bytes between frames", whole.substr(0, 400) + std::string(64, '\0') + whole.substr(400), "something other"},
        {"text", "hello, this is no sound", "not an MP3"},
        // Whole frames of a layer the game's sounds never use, which the decoder reads outside its buffers.
        {"a layer I frame", std::string("\xff\xff\x31\x99", 4) + std::string(100, '\0'), "not an MP3"},
        // A tag that other programs put at a file's end, which the mixer reads (and leaks on some).
        {"a Lyrics3 tag", whole.substr(0, whole.size() - 20) + "LYRICS200" + whole.substr(whole.size() - 11), "tag"},
        // Frames that are whole but hold no sound: lame's first frame only describes the stream.
        {"only the stream's description", whole.substr(0, 104), "decode"},
    };
    const eng::SoundCheck check;
    for (const Case& c : cases) {
        if (std::string_view(c.problem) == "decode" && !check.decodes()) continue;  // whole frames, found out by decoding
        const std::string got = check.problemOfBytes(c.bytes);
        if (!*c.problem) EXPECT_EQ(got, "") << c.what;
        else EXPECT_NE(got.find(c.problem), std::string::npos) << c.what << ": " << got;
    }
}
