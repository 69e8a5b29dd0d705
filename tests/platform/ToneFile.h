// The sound tests' small tone (tests/fuzz/corpus/sound/tone.mp3, made here: 0.2 s of a 440 Hz sine from
// sox, coded by lame at 32 kbit/s), as bytes.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string toneMp3() {
    std::ifstream in(ZIBOU_SOURCE_DIR "/tests/fuzz/corpus/sound/tone.mp3", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
