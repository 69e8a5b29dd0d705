// mix_peak: the peak of the real mix, read after the mixer by the limiter that stands there. The
// music and an ambiance play, then rounds of one cue alone and of twelve cues started at once; for
// each round it prints the highest peak the mix reached (raised back from the channels' headroom:
// above 1.0 is what the mixer alone would have clipped) and the peak that was played.
//
//   bench/mix_peak [DATA_DIR]      (default: the build's data folder; SDL_AUDIODRIVER=dummy if unset)
//
// It plays in real time, about half a minute.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/SdlAudio.h"

int main(int argc, char** argv) {
    const std::string data = argc > 1 ? argv[1] : ZIBOU_BENCH_DATA;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "mix_peak: no audio: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<std::string> cues;
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(data) / "Sound"))
        if (f.path().extension() == ".mp3") cues.push_back("Sound/" + f.path().filename().string());
    std::sort(cues.begin(), cues.end());
    if (cues.size() < 12) {
        std::fprintf(stderr, "mix_peak: fewer than twelve cues in %s/Sound\n", data.c_str());
        return 1;
    }
    eng::SdlAudio audio;
    std::string error;
    if (!audio.open(data, error)) {
        std::fprintf(stderr, "mix_peak: %s\n", error.c_str());
        return 1;
    }
    audio.setVolume(1.0f);
    // Every cue decoded before the rounds, as a screen's are when it loads, so that twelve asked at
    // once start at once.
    audio.keepSounds(cues);
    audio.bank().waitIdle();
    audio.play("Music/Theme_Main.mp3", 99, 0.0f);
    audio.play("Ambiance/Amb_1.mp3", 99, 0.0f);
    SDL_Delay(1500);
    auto& lim = const_cast<eng::MixLimiter&>(audio.limiter());
    std::printf("%-28s %10s %10s\n", "round", "mix peak", "played");
    lim.resetPeaks();
    SDL_Delay(1500);
    std::printf("%-28s %10.3f %10.3f\n", "music and ambiance", lim.peakIn(), lim.peakOut());
    float worstIn = 0, worstOut = 0;
    for (int round = 0; round < 10; ++round) {
        lim.resetPeaks();
        const std::size_t first = (static_cast<std::size_t>(round) * 37) % cues.size();
        audio.play(cues[first], 1, 0.0f);
        SDL_Delay(900);
        std::printf("%-28s %10.3f %10.3f\n", (std::string("one: ") + cues[first].substr(6)).c_str(), lim.peakIn(), lim.peakOut());
        lim.resetPeaks();
        for (std::size_t k = 0; k < 12; ++k) audio.play(cues[(first + k * 19) % cues.size()], 1, 0.0f);
        SDL_Delay(1500);
        std::printf("%-28s %10.3f %10.3f\n", "twelve at once", lim.peakIn(), lim.peakOut());
        worstIn = std::max(worstIn, lim.peakIn()), worstOut = std::max(worstOut, lim.peakOut());
    }
    std::printf("twelve cues, worst: mix %.3f (%s without the limiter), played %.3f (ceiling %.3f)\n", worstIn,
                worstIn > 1.0f ? "clipped" : "no clip", worstOut, eng::MixLimiter::kCeiling);
    audio.stopAll();
    SDL_Quit();
    return 0;
}
