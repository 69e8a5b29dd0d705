// The seams between the engine and the machine: audio output, lifecycle services and the trace.
// The SDL back end implements them for play; the headless back end records instead, so game code
// cannot tell which one it runs on.
#pragma once

#include <cstdio>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Plays files by path relative to the sound folder ("Sound/Pok_1.mp3"). Every call is a new,
// independent playback; nothing keeps a handle.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // plays = 1 for once; 9999 for an ambiance. `pan` from -1 (all left) to 1 (all right), 0 centred.
    virtual void play(const std::string& relPath, int plays, float pan) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(float v) = 0;
    // The files the screens now shown may play: a back end that keeps sounds decoded may prepare
    // these and let go of the others. Nothing that plays is cut by it.
    virtual void keepSounds(const std::vector<std::string>&) {}
};

class NullAudio : public AudioBackend {
public:
    void play(const std::string&, int, float) override {}
    void stopAll() override {}
    void setVolume(float) override {}
};

// Keeps what was played, for headless runs and tests.
class RecordingAudio : public AudioBackend {
public:
    struct Entry {
        std::string path;
        int plays;
        float pan;
    };
    void play(const std::string& p, int plays, float pan) override { played.push_back({p, plays, pan}); }
    void stopAll() override { ++stops; }
    void setVolume(float v) override { volume = v; }
    void keepSounds(const std::vector<std::string>& files) override { kept = files; }
    std::vector<Entry> played;
    std::vector<std::string> kept;  // as last told
    int stops = 0;
    float volume = 1.0f;
};

// What the program asks of its host besides drawing and sound.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    virtual void setKeepAwake(bool) {}
    // The drawing quality: 1 low, 2 medium, anything else high. Pictures are drawn again at it.
    virtual void setQuality(int) {}
    virtual void quit() {}
    // Opens a web page in the system browser. Returns false when it could not be handed over.
    virtual bool openUrl(const std::string&) { return false; }
    // The calendar time in seconds, for what must outlast a run (the play time kept across a restart).
    virtual double wallClockSeconds() {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    // The window in full screen, where the platform has windows.
    virtual bool fullscreen() const { return false; }
    virtual void setFullscreen(bool) {}
    // The interface language as the host reports it, already mapped to one of the game's codes
    // when it is one of them ("de", "zh-CN", "thai", ...), else the host's own code.
    virtual std::string deviceLanguage() { return "en"; }
};

// One JSON line per event, for tests and bug reports.
class Trace {
public:
    ~Trace();
    bool open(const std::string& path);
    bool active() const { return file_ != nullptr; }
    void setFrame(long f) { frame_ = f; }
    // {"frame":F,"type":TYPE,KEY:VALUE}
    void event(std::string_view type, std::string_view key, std::string_view value);
    // The same with a number after it: {"frame":F,"type":TYPE,KEY:VALUE,NUMKEY:NUMBER}
    void event(std::string_view type, std::string_view key, std::string_view value, std::string_view numKey, double number);

private:
    std::FILE* file_ = nullptr;
    long frame_ = 0;
};

std::string jsonEscape(std::string_view s);

}  // namespace eng
