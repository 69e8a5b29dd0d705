// SoundControl: the one place where sound files are played. Static operations: every call starts a
// new, independent playback by file name, and the only stop is StopAllSound. A cue played by a thing
// of a level scene (scenery, a friend, Zibou) leans gently towards that thing's side of the stage, so
// that a child hears where it is; music, ambiances and the menus' cues stay centred. The one piece of
// state is the parents' switch that turns the leaning off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class DisplayObject;
class Engine;
}

class SoundControl {
public:
    // The engine whose audio plays the files; set once at start-up (and by tests).
    static void Bind(eng::Engine* engine);

    static void PlaySound(std::string_view cue);                       // "Sound/<cue>.mp3", once
    static void PlayRandomSound(const std::vector<std::string_view>& cues);  // one of them, uniformly
    static void PlayMusic(std::string_view name);                      // "Music/<name>.mp3", once
    static void PlayAmbiance(int number);                              // "Ambiance/Amb_<n>.mp3", 9999 plays
    static void StopAllSound();

    // The parents' switch: whether cues lean towards where their thing stands (on unless turned off).
    static void SetPositional(bool on);
    // At most this far to one side, at the stage's edges; centred in the middle.
    static constexpr float kMaxPan = 0.35f;
    // The pan of a cue played by `actor`'s code: by the stage x of its middle when it is a thing of a
    // level scene, else 0. The switch is not looked at here.
    static float PanOf(const eng::DisplayObject* actor);

    static std::string SoundPath(std::string_view cue);
    static std::string MusicPath(std::string_view name);
    static std::string AmbiancePath(int number);

    // Every file the game may play, relative to the sound folder: 312 cues, 6 musics, 17 ambiances.
    static std::vector<std::string> ExpectedFiles();
    static std::vector<std::string> CueNames();
    // The cues of the menus' buttons and pop-ups, which any screen may play: always kept ready.
    static const std::vector<std::string>& InterfaceCues();
    static const std::vector<std::string>& MusicNames();
    static constexpr int kAmbiances = 17;
    static constexpr int kAmbianceLoops = 9999;
};
