// A running game over small art for the level-complete screens, the pop-ups and the parental gate:
// a browser that records what it was asked to open, and the development log read back from the trace.
#pragma once

#include <nlohmann/json.hpp>

#include "shell/GameWorld.h"

// Takes the place of the real platform: a request to open an address is stored and nothing leaves
// the test. What it does not override comes from `FakePlatform`.
struct BrowserPlatform : FakePlatform {
    std::vector<std::string> opened;
    // The answer given to the game. Set it to false to play a device whose browser will not open.
    bool canOpen = true;
    bool openUrl(const std::string& url) override {
        // Stored before the answer is given, so tests can count failed attempts as well as
        // successful ones.
        opened.push_back(url);
        return canOpen;
    }
};

// Every language-framed symbol has the same fourteen frames: English on 1, the others labelled.
#define ZIBOU_LANGUAGE_FRAMES                                                                                    \
    "\"frames\": 14, \"stops\": [1,2,3,4,5,6,7,8,9,10,11,12,13,14], \"labels\": {\"de\": 2, \"es\": 3, \"fr\": 4, " \
    "\"it\": 5, \"ja\": 6, \"ko\": 7, \"zh-CN\": 8, \"hi\": 9, \"ms\": 10, \"nl\": 11, \"pt\": 12, \"ru\": 13, "      \
    "\"thai\": 14}"

// The macro ends one raw string and starts the next, and the compiler joins the pieces into one
// JSON text, so commas around each use must still fit. Pop-up parts are placed relative to the
// pop-up's centre: a button at -100, 150 stands at 412, 534 on the stage. Moving a part means
// changing the matching stage constants and the points computed in the tests. On
// `Level_Completed`, the reload and next buttons have scale 0 until frames 10 and 12 and full size
// at 15 and 17, so a test has to wait before tapping them.
inline const char* kScreensArt = R"({"symbols":{
  "Cadre_Mask": {},
  "Bt_Options": {"hit": {"circle": [0, 0, 44]}},
  "MenuMain": {"frames": 50, "layers": [{"symbol": "Bt_Options", "name": "Bt_Options", "keys": [{"f": 1, "x": 924, "y": 98}]},
     {"symbol": "Icon", "name": "cadre_Gold"}]},
  "MenuOptions": {)" ZIBOU_LANGUAGE_FRAMES R"(},
  "Bt_Level": {"hit": {"circle": [0, 0, 40]}, "layers": [{"symbol": "Icon", "name": "Zibou"}]},
  "Bt_Level16": {"class": "Bt_LevelBonus", "hit": {"circle": [0, 0, 40]}},
  "MenuSelection": {"frames": 21, "layers": [
     {"symbol": "Bt_Level", "name": "Bt_Level3", "keys": [{"f": 1, "x": 200, "y": 200}]},
     {"symbol": "Bt_Level16", "name": "Bt_Level_Bonus", "keys": [{"f": 1, "x": 800, "y": 600}]},
     {"text": {"dynamic": "0/15"}, "name": "ZibouCount"}]},
  "Debug_Button": {"hit": {"circle": [0, 0, 20]}},
  "Debug": {"layers": [
     {"symbol": "Debug_Button", "name": "AllZibous", "keys": [{"f": 1, "x": 560, "y": 30}]},
     {"symbol": "Debug_Button", "name": "AllBonus", "keys": [{"f": 1, "x": 612, "y": 30}]}]},
  "Icon": {"frames": 2, "stops": [1, 2]},
  "GUI_Level": {"layers": [
     {"symbol": "Icon", "name": "BonusCoeur"}, {"symbol": "Icon", "name": "BonusTrefle"}, {"symbol": "Icon", "name": "BonusClef"}]},
  "GUI_Level_Bonus": {},
  "Level3": {}, "Level4": {}, "Level14": {}, "Level15": {}, "Level16": {},
  "FX_Zibou_Complete": {"frames": 20},
  "LevelTransition": {"frames": 36}, "NextLevelTransition": {"frames": 36}, "MenuSelectionTransition": {"frames": 31},
  "Round": {"hit": {"circle": [0, 0, 40]}},
  "Bt_Sleep_GrownUp": {"hit": {"circle": [0, 0, 40]}},
  "Menu_Sleep": {"frames": 90, "labels": {"Yawn": 21, "Asleep": 51}, "hit": {"rect": [0, 0, 1024, 768]}, "layers": [
     {"symbol": "Bt_Sleep_GrownUp", "name": "Bt_Sleep_GrownUp", "keys": [{"f": 1, "x": 930, "y": 672}]}]},
  "Bt_NextLevel": {"frames": 36, "hit": {"circle": [0, 0, 40]}},
  "Bt_ReloadCurrentLevel": {"hit": {"circle": [0, 0, 40]}},
  "Bt_ToMenuSelection2": {"hit": {"circle": [0, 0, 40]}},
  "Level_Completed_Txt": {)" ZIBOU_LANGUAGE_FRAMES R"(},
  "Level_Completed": {"frames": 52, "labels": {"Bonus2": 36, "Bonus3": 41, "End": 46}, "stops": [52], "layers": [
     {"symbol": "Level_Completed_Txt", "keys": [{"f": 1, "x": 512, "y": 150}]},
     {"symbol": "Icon", "name": "BonusCoeur", "keys": [{"f": 1, "x": 350, "y": 380}]},
     {"symbol": "Icon", "name": "BonusTrefle", "keys": [{"f": 1, "x": 512, "y": 380}]},
     {"symbol": "Icon", "name": "BonusClef", "keys": [{"f": 1, "x": 670, "y": 380}]},
     {"symbol": "Bt_ReloadCurrentLevel", "keys": [
        {"f": 1, "x": 352, "y": 550, "sx": 0, "sy": 0, "ease": "hold"}, {"f": 10, "sx": 0, "sy": 0}, {"f": 15, "sx": 1, "sy": 1}]},
     {"symbol": "Bt_ToMenuSelection2", "keys": [{"f": 1, "x": 512, "y": 550}]},
     {"symbol": "Bt_NextLevel", "name": "BT_NextLevel", "keys": [
        {"f": 1, "x": 672, "y": 550, "sx": 0, "sy": 0, "ease": "hold"}, {"f": 12, "sx": 0, "sy": 0}, {"f": 17, "sx": 1, "sy": 1}]}]},
  "Level_Bonus_Completed": {"frames": 52, "labels": {"Bonus2": 36, "Bonus3": 41, "Bonus4": 46, "End": 51}, "stops": [52],
   "layers": [
     {"symbol": "Level_Completed_Txt", "keys": [{"f": 1, "x": 512, "y": 150}]},
     {"symbol": "Icon", "name": "BonusCochon"}, {"symbol": "Icon", "name": "BonusEcureuil"},
     {"symbol": "Icon", "name": "BonusLapin"}, {"symbol": "Icon", "name": "BonusRenard"},
     {"symbol": "Bt_ReloadCurrentLevel", "keys": [{"f": 1, "x": 430, "y": 550}]},
     {"symbol": "Bt_ToMenuSelection2", "keys": [{"f": 1, "x": 590, "y": 550}]}]},
  "PopUp_Zone": {"hit": {"rect": [-600, -450, 1200, 900]}},
  "PopUp_Window": {"hit": {"rect": [-250, -200, 500, 400]}},
  "Bt_Quit_YES": {"hit": {"circle": [0, 0, 40]}},
  "Bt_Quit_SupprDatas": {"hit": {"circle": [0, 0, 40]}},
  "Bt_YES_NewsLetter": {"hit": {"circle": [0, 0, 40]}},
  "Bt_Close_PopUp": {"hit": {"circle": [0, 0, 40]}},
  "PopUpQuit": {)" ZIBOU_LANGUAGE_FRAMES R"(, "layers": [
     {"symbol": "PopUp_Zone", "name": "zone"}, {"symbol": "PopUp_Window"},
     {"symbol": "Bt_Quit_YES", "name": "Bt_Quit_YES", "keys": [{"f": 1, "x": -100, "y": 150}]},
     {"symbol": "Bt_Close_PopUp", "name": "Bt_Close_PopUp", "keys": [{"f": 1, "x": 100, "y": 150}]}]},
  "PopUpResetDatas": {)" ZIBOU_LANGUAGE_FRAMES R"(, "layers": [
     {"symbol": "PopUp_Zone", "name": "zone"}, {"symbol": "PopUp_Window"},
     {"symbol": "Bt_Quit_SupprDatas", "name": "Bt_Quit_SupprDatas", "keys": [{"f": 1, "x": -100, "y": 150}]},
     {"symbol": "Bt_Close_PopUp", "name": "Bt_Close_PopUp", "keys": [{"f": 1, "x": 100, "y": 150}]}]},
  "PopUpNewsletter": {)" ZIBOU_LANGUAGE_FRAMES R"(, "layers": [
     {"symbol": "PopUp_Zone", "name": "zone"}, {"symbol": "PopUp_Window"},
     {"symbol": "Bt_YES_NewsLetter", "name": "Bt_YES_NewsLetter", "keys": [{"f": 1, "x": -100, "y": 150}]},
     {"symbol": "Bt_Close_PopUp", "name": "Bt_Close_PopUp", "keys": [{"f": 1, "x": 100, "y": 150}]}]},
  "Bt_ParentalControl_Key": {"hit": {"rect": [-40, -40, 80, 80]}, "layers": [{"text": {"dynamic": "0"}, "name": "Txt"}]},
  "Bt_ParentalControl_OK": {"hit": {"rect": [-60, -85, 120, 170]}},
  "ParentalControl": {)" ZIBOU_LANGUAGE_FRAMES R"(, "layers": [
     {"symbol": "PopUp_Zone", "name": "zone"}, {"symbol": "PopUp_Window"},
     {"text": {"dynamic": "?"}, "name": "QuestionTxt"},
     {"symbol": "Bt_ParentalControl_Key", "name": "Key1", "keys": [{"f": 1, "x": -250, "y": 52}]},
     {"symbol": "Bt_ParentalControl_Key", "name": "Key2", "keys": [{"f": 1, "x": -160, "y": 52}]},
     {"symbol": "Bt_ParentalControl_Key", "name": "Key3", "keys": [{"f": 1, "x": -70, "y": 52}]},
     {"symbol": "Bt_ParentalControl_Key", "name": "Key4", "keys": [{"f": 1, "x": 20, "y": 52}]},
     {"symbol": "Bt_ParentalControl_Key", "name": "Key5", "keys": [{"f": 1, "x": 110, "y": 52}]},
     {"symbol": "Bt_ParentalControl_Key", "name": "Key6", "keys": [{"f": 1, "x": -250, "y": 152}]},
     {"symbol": "Bt_ParentalControl_Key", "name": "Key7", "keys": [{"f": 1, "x": -160, "y": 152}]},
     {"symbol": "Bt_ParentalControl_Key", "name": "Key8", "keys": [{"f": 1, "x": -70, "y": 152}]},
     {"symbol": "Bt_ParentalControl_Key", "name": "Key9", "keys": [{"f": 1, "x": 20, "y": 152}]},
     {"symbol": "Bt_ParentalControl_Key", "name": "Key0", "keys": [{"f": 1, "x": 110, "y": 152}]},
     {"symbol": "Bt_ParentalControl_OK", "name": "KeyOK", "keys": [{"f": 1, "x": 230, "y": 102}]}]}
}})";

// Stage points of the fixture's pop-up parts (the pop-up stands at the stage centre).
constexpr float kPopUpLeftButtonX = 412, kPopUpRightButtonX = 612, kPopUpButtonY = 534;
// `zone` reaches from -88, -66 to 1112, 834 on the stage, so it covers this point, while the
// window starts only at 262, 184.
constexpr float kOutsideX = 30, kOutsideY = 30;  // on `zone`, outside the window

// Adds a temporary folder, a trace file and the recording browser to `GameWorld`. Each instance
// has its own folder, so stored progress does not pass from one test to another.
struct ScreenWorld : GameWorld {
    // Declared before `tracePath`, whose initialiser reads it: members are built in the order of
    // their declaration. It holds both the trace and the game's store.
    TempFolder dir;
    std::string tracePath = (dir.path / "trace.jsonl").string();
    BrowserPlatform browser;

    // Sets everything up before `start`, then hands the engine the browser. A test that needs
    // other stored data or another device language changes them afterwards through `game` and
    // `browser`.
    explicit ScreenWorld(const std::string& language = "en", int startLevel = 3, bool kioskRun = false)
        : GameWorld(kScreensArt) {
        // Set before `start`, so the game already begins in the chosen mode.
        kiosk = kioskRun;
        // Opened before `start`, so that what the game logs and loads while starting is in the
        // file too.
        w.e.trace().open(tracePath);
        // The device's language, kept apart from the one passed to `start`: a test may change it
        // later to play a device that was switched after the record was made.
        browser.language = language;
        start(dir.path.string(), language, startLevel);
        w.e.setPlatform(&browser);
    }
    ~ScreenWorld() {
        // The game goes before its folder does.
        w.e.setRoot(nullptr);
        // `game` belongs to the base, which is destroyed after this struct's own members. Without
        // this explicit release the game would outlive both `dir` and `browser`.
        game.reset();
    }
    // Reads the whole trace again at each call, so the result is a snapshot in file order. A trace
    // that cannot be opened gives an empty list.
    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        std::ifstream in(tracePath);
        for (std::string line; std::getline(in, line);) {
            // With exceptions switched off, a line that is not valid JSON, such as one cut short,
            // comes back as discarded and is skipped instead of ending the test.
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j["type"] == "log") out.push_back(j["text"].get<std::string>());
        }
        return out;
    }
    // The store as raw text, so a test can keep a copy and later show that an action left the
    // record unchanged to the byte.
    std::string storeFile() const { return readFile(dir.path / (std::string(Game::kStoreName) + ".json")); }
    // How many times the screen or scene of that class was loaded.
    int loads(const std::string& screen) const {
        // Starts over from the top of the trace, so the count covers the whole run, including
        // loads made by `start`. To count one action, subtract the value read before it.
        int n = 0;
        std::ifstream in(tracePath);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            // Adds 0 or 1 per line. The discarded check must stay first, because `value` throws on
            // anything but an object. The name is compared whole, so asking for "Level1" does not
            // count "Level16", and an entry without a screen counts only for an empty name.
            n += !j.is_discarded() && j["type"] == "load" && j.value("screen", "") == screen;
        }
        return n;
    }
    // Matches a complete log text, not a part of it, so a message with a number or suffix added no
    // longer matches.
    bool logged(const std::string& text) const {
        for (auto& l : logLines())
            if (l == text) return true;
        return false;
    }
    // Looks at the first child of the container only. Null means that nothing is shown, which is
    // how tests see that a pop-up has closed. The pointer does not own the clip: a test that reads
    // it after the closing must hold a shared pointer.
    eng::Clip* popUp() const {
        return game->ContainerPopUp->numChildren() ? game->ContainerPopUp->childAt(0)->asClip() : nullptr;
    }
    // Opens a pop-up and lets its pop-in settle, so that its parts stand where the art puts them.
    eng::Clip* open(const char* name) {
        // Goes through the game's own loading. The 25 ticks afterwards matter to every tap at a
        // fixed point, since parts still moving or growing could be missed.
        game->LoadPopUp(name);
        w.ticks(25);
        // Asks the container again instead of trusting the load, so a pop-up that did not appear,
        // or closed during the wait, gives null.
        return popUp();
    }
};
