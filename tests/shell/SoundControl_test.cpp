/*
 * Checks which file each sound call asks for and how often it is to play. The calls are static and
 * reach the audio of the TestWorld alive at that moment, which keeps a list of playbacks and a
 * count of stops.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestWorld.h"

TEST(SoundControl, NamesResolveToTheirFolders) {
    EXPECT_EQ(SoundControl::SoundPath("Pok_1"), "Sound/Pok_1.mp3");
    EXPECT_EQ(SoundControl::SoundPath("Voix/Zibou/Salut"), "Sound/Voix/Zibou/Salut.mp3");
    EXPECT_EQ(SoundControl::MusicPath("Theme_Main"), "Music/Theme_Main.mp3");
    EXPECT_EQ(SoundControl::AmbiancePath(7), "Ambiance/Amb_7.mp3");
}

TEST(SoundControl, EveryCallIsANewPlaybackAndAmbiancesLoop) {
    TestWorld w;
    SoundControl::PlaySound("Pok_1");
    SoundControl::PlaySound("Pok_1");
    SoundControl::PlayMusic("Logo");
    SoundControl::PlayAmbiance(12);
    SoundControl::StopAllSound();
    ASSERT_EQ(w.audio.played.size(), 4u);
    EXPECT_EQ(w.audio.played[1].path, "Sound/Pok_1.mp3");
    EXPECT_EQ(w.audio.played[2].plays, 1);
    EXPECT_EQ(w.audio.played[3].path, "Ambiance/Amb_12.mp3");
    // An ambiance loops by asking for 9999 plays, where music asks for one.
    EXPECT_EQ(w.audio.played[3].plays, 9999);
    EXPECT_EQ(w.audio.stops, 1);
}

TEST(SoundControl, RandomSoundTakesTheIntegerPartOfRTimesCount) {
    TestWorld w;
    const std::vector<std::string_view> six = {"Bongos_1", "Bongos_2", "Bongos_3", "Bongos_4", "Bongos_5", "Bongos_6"};
    // Times six, cut to whole numbers: 0.1666 gives 0.9996 and index 0, 0.1667 gives 1.0002 and
    // index 1, 0.99999 gives 5.99994 and index 5, the last name.
    for (double r : {0.0, 0.1666, 0.1667, 0.5, 0.99999}) w.e.random().queue(r);
    for (int i = 0; i < 5; ++i) SoundControl::PlayRandomSound(six);
    SoundControl::PlayRandomSound({"Boing_1"});
    SoundControl::PlayRandomSound({});  // an empty list plays nothing
    EXPECT_EQ(w.played(), (std::vector<std::string>{"Sound/Bongos_1.mp3", "Sound/Bongos_1.mp3", "Sound/Bongos_2.mp3",
                                                     "Sound/Bongos_4.mp3", "Sound/Bongos_6.mp3", "Sound/Boing_1.mp3"}));
}

TEST(SoundControl, TheExpectedSetHasEveryNameOnce) {
    const auto files = SoundControl::ExpectedFiles();
    EXPECT_EQ(files.size(), 347u);  // the 312 cues, 12 soft answers, 6 musics and 17 ambiances
    // A set drops repeats, so equal sizes mean that no file is listed twice.
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size());
    EXPECT_EQ(SoundControl::CueNames().size(), 324u);
}
