// What the sound output holds, on a mixer opened on a device that plays nothing: musics and
// ambiances stream while they play and go at the stop, cues follow the screens that use them, and a
// cue asked while its screen's sounds are still being decoded plays once it is ready. The files are
// copies of the sound checker's small tone.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <filesystem>

#include "platform/SdlAudio.h"
#include "shell/GameWorld.h"

namespace {

namespace fs = std::filesystem;

struct AudioWorld {
    TempFolder root;
    eng::SdlAudio audio;
    bool opened = false;
    AudioWorld() {
        for (const char* f : {"Music/Tune.mp3", "Ambiance/Amb_1.mp3", "Sound/Pok_1.mp3", "Sound/Pok_2.mp3", "Sound/Ding_3.mp3"}) {
            fs::create_directories((root.path / f).parent_path());
            fs::copy_file(ZIBOU_SOURCE_DIR "/tests/fuzz/corpus/sound/tone.mp3", root.path / f);
        }
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        std::string why;
        opened = audio.open(root.path.string(), why);
    }
};

}  // namespace

TEST(SdlAudio, MusicAndAmbianceStreamTogetherUntilEverythingStops) {
    AudioWorld w;
    if (!w.opened || !eng::Mp3Stream::available()) GTEST_SKIP() << "no mixer or no streaming here";
    w.audio.play("Music/Tune.mp3", 9999, 0);
    w.audio.play("Music/Tune.mp3", 9999, 0.3f);  // a music over a music: both heard
    w.audio.play("Ambiance/Amb_1.mp3", 9999, 0);
    EXPECT_EQ(w.audio.streamsPlaying(), 3);
    EXPECT_EQ(w.audio.bank().decodedCount(), 0u) << "nothing of them kept decoded";
    w.audio.play("Sound/Pok_1.mp3", 1, 0);
    w.audio.stopAll();
    EXPECT_EQ(w.audio.streamsPlaying(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlAudio, CuesFollowTheScreensAndOneAskedDuringTheLoadStillPlays) {
    AudioWorld w;
    if (!w.opened) GTEST_SKIP() << "no mixer here";
    eng::SoundBank& bank = w.audio.bank();
    // A screen loads and plays one of its cues at once, while they may still be decoding.
    w.audio.keepSounds({"Sound/Ding_3.mp3", "Sound/Pok_1.mp3", "Sound/Pok_2.mp3"});
    w.audio.play("Sound/Pok_2.mp3", 9999, 0);
    bank.waitIdle();
    EXPECT_EQ(Mix_Playing(-1), 1) << "played as soon as it was ready";
    EXPECT_EQ(bank.decodedCount(), bank.threaded() ? 3u : 1u);
    // The next screen uses only the bell: the others are let go, the one still playing plays on.
    w.audio.keepSounds({"Sound/Ding_3.mp3"});
    EXPECT_FALSE(bank.isDecoded("Sound/Pok_1.mp3"));
    EXPECT_FALSE(bank.isDecoded("Sound/Pok_2.mp3"));
    EXPECT_EQ(Mix_Playing(-1), 1);
    w.audio.stopAll();
    w.audio.keepSounds({"Sound/Ding_3.mp3"});
    EXPECT_EQ(bank.decodedCount(), bank.threaded() ? 1u : 0u);
}
