// A running game over fixture art, with its store in a fresh folder and a chosen device language.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Classes.h"
#include "TestWorld.h"
#include "shell/Game.h"

struct FakePlatform : eng::PlatformServices {
    std::string language = "en";
    bool quitAsked = false, awake = false;
    std::string deviceLanguage() override { return language; }
    void quit() override { quitAsked = true; }
    void setKeepAwake(bool on) override { awake = on; }
    int quality = 0;  // the last quality asked for, 0 for none
    void setQuality(int q) override { quality = q; }
    double wall = 1.8e9;  // the calendar clock, in seconds
    double wallClockSeconds() override { return wall; }
    bool full = false;  // the window in full screen
    bool fullscreen() const override { return full; }
    void setFullscreen(bool on) override { full = on; }
};

inline const char* kShellArt = R"({"symbols":{
  "Logo": {"frames": 120, "labels": {"End_Logo": 90}, "hit": {"rect": [0, 0, 1024, 768]}},
  "MenuMain": {"frames": 50},
  "PopUpQuit": {"frames": 14, "hit": {"rect": [-200, -150, 400, 300]}},
  "Cadre_Mask": {},
  "GUI_Level": {"layers": [
     {"symbol": "Icon", "name": "BonusCoeur"}, {"symbol": "Icon", "name": "BonusTrefle"}, {"symbol": "Icon", "name": "BonusClef"}]},
  "Icon": {"frames": 2, "stops": [1, 2]},
  "Level3": {},
  "FX_Zibou_Complete": {"frames": 20},
  "Level_Completed": {}
}})";

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        // The process id keeps parallel test programs apart, and the counter keeps apart the
        // folders that one program makes in a loop.
        static int n = 0;
        path = std::filesystem::temp_directory_path() / ("zibou-game-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        // A process id can come round again, and a record left under the same name would turn a
        // first run into a second one.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

struct GameWorld {
    TestWorld w;
    FakePlatform platform;
    std::shared_ptr<Game> game;
    bool kiosk = false, childLockAvailable = true;  // read by start

    explicit GameWorld(const char* art = kShellArt) : w(art) {}

    int quality = 0;  // the quality the run asks for (0: the saved one), as the command line gives it

    void start(const std::string& dataDir, const std::string& language = "en", int startLevel = 0) {
        platform.language = language;
        w.e.setPlatform(&platform);
        RegisterAllClasses(w.e.registry());
        Game::Config cfg{dataDir, "", quality};
        cfg.kiosk = kiosk;
        cfg.childLockAvailable = childLockAvailable;
        game = std::make_shared<Game>(w.e, cfg);
        w.e.setRoot(game);
        game->Start(startLevel);
    }
    ~GameWorld() {
        w.e.setRoot(nullptr);
        game.reset();
    }
};

// Binary mode keeps the bytes exact for comparison. A file that can't be opened gives an empty
// string.
inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
