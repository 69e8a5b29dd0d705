// Game: the root of the display tree and the one service object. It stacks the five display layers,
// owns the progress record in the local store, swaps screens, opens pop-ups, starts transitions,
// plays the celebrations of a find and answers the lifecycle and the device keys.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Clip.h"
#include "engine/Store.h"

namespace eng {
class Engine;
}

class Game : public eng::Clip {
public:
    static constexpr const char* kStoreName = "PeekwoodMemory";
    static constexpr const char* kRecordKey = "SavedData";
    static constexpr int kLevels = 16;

    struct Config {
        std::string dataDir;     // where the local store lives
        std::string stringsDir;  // folder of the string tables ("<code>/Peekwood_<code>.xml")
    };

    Game(eng::Engine& e, Config cfg);
    ~Game() override;

    // The game reached from any display object: the root of its tree.
    static Game* Of(const eng::DisplayObject& o);

    // Runs the start-up steps; the engine's root must already be this object. A start level other
    // than 0 opens that level in place of the logo (for tests and bug reports).
    void Start(int startLevel = 0);

    // Fields.
    int NumCurrentLevel = 1;
    std::string TypeOS;
    std::shared_ptr<eng::Clip> ContainerMain, ContainerInterface, ContainerTransition, ContainerPopUp,
        ContainerMask, ContainerDebug;
    std::unique_ptr<eng::LocalStore> _cookie;

    // Screen flow.
    void LoadLogo();
    void LoadMenuMain();
    void LoadMenuOptions();
    void LoadMenuSelection();
    void LoadLevel(int n);
    void LoadLevelInterface();
    void LoadLevelBonusInterface();
    void LoadTransitionFromMain(float x, float y);
    void LoadTransitionBackToMain();
    void LoadTransitionToLevel(float x, float y, int n);
    void LoadTransitionToNextLevel(int n);
    void LoadTransitionToMenuSelection();
    // A transition that has still to swap the screen: while one plays, no other is started. One that
    // waits for its level's data does not count, and gives way to the next one asked.
    bool TransitionPending() const;
    // The level that a transition waits to enter until its data is there, or 0.
    int LevelWaitedFor() const;
    // Whether level n's data is at hand; unset, every level's is (the desktop's files). A browser
    // fetches it while the game plays: a transition into the level waits for it.
    std::function<bool(int)> LevelDataReady;
    // The bonus level opens once Zibou has been found in all fifteen levels; no transition leads
    // there before (the start-up option that opens a level directly is for tests and bug reports).
    bool BonusLevelOpen() const;
    void LoadPopUp(std::string_view name);
    void ClearMainContainer();
    void ClearInterfaceContainer();
    void ClearTransitionContainer();
    void ClearPopUpContainer();

    // Celebrations.
    void LevelComplete(float x, float y);
    void LevelBonusComplete(float x, float y);
    void BonusComplete(float x, float y, int type);
    void BonusPersoComplete(float x, float y, int perso);

    // The developer overlay: stacks ContainerDebug above every other layer and places `Debug` in
    // it. Its frame rate is measured against `clockMs` (the wall clock in play), or against the
    // engine's own clock when none is given.
    void ShowDebugOverlay(double (*clockMs)() = nullptr);
    double DebugClockMs() const;

    void QuitGame();
    std::string CheckOS() const { return TypeOS; }
    void GameActivate();
    void GameDeactivate();
    void KeyDownFromMenu(eng::KeyEvent& e);

    // The progress record.
    void Load();
    void CreateDatas();
    void ResetDatas();
    bool LoadData(int level, int slot) const;
    bool LoadZibou(int level) const { return LoadData(level, 0); }
    bool LoadBonusCoeur(int level) const { return LoadData(level, 1); }
    bool LoadBonusTrefle(int level) const { return LoadData(level, 2); }
    bool LoadBonusClef(int level) const { return LoadData(level, 3); }
    std::string LoadLanguage() const;
    int LoadQuality() const;
    double LoadZibouCount() const;
    void Save(int level, int slot, bool value);
    void SaveZibou(int level, bool v) { Save(level, 0, v); }
    void SaveBonusCoeur(int level, bool v) { Save(level, 1, v); }
    void SaveBonusTrefle(int level, bool v) { Save(level, 2, v); }
    void SaveBonusClef(int level, bool v) { Save(level, 3, v); }
    void SaveLanguage(const std::string& code);
    void ChangeLanguage(const std::string& code) { SaveLanguage(code); }
    void SaveQuality(int q);
    void AddZibouCount();

    // Loads the string table of a language; a code outside the game's fourteen loads nothing.
    void LoadLanguageTexts(const std::string& code);
    static bool IsLanguageCode(std::string_view code);

private:
    // Whether a transition may start now, to level `level` when it leads to one.
    bool mayStartTransition(int level = 0);
    void clearLayer(eng::Clip& layer);
    void place(eng::Clip& layer, const std::shared_ptr<eng::Clip>& obj, float x = 0, float y = 0);
    eng::Value::List* record();
    const eng::Value::List* record() const;
    eng::Value::List freshRecord();
    // Brings a stored record of another shape back to the reset shape, keeping every valid value.
    bool repair(const eng::Value& stored, eng::Value::List& out);
    void flush();
    // An effect clip at a point, turned at random, over the screen.
    void burst(const char* effect, float x, float y);
    void completeLevel(float x, float y, const char* screen);
    void iconPop(const char* guiClass, const char* iconName, float from, float to);

    Config cfg_;
    double (*debugClock_)() = nullptr;
};
