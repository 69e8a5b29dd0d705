// Game: the root of the display tree and the one service object. It stacks the five display layers,
// owns the progress record in the local store, swaps screens, opens pop-ups, starts transitions,
// plays the celebrations of a find and answers the lifecycle and the device keys.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Clip.h"
#include "platform/Store.h"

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
        int quality = 0;         // the drawing quality of this run (1 low, 2 medium, 3 best); 0: the saved one
        // Whether the platform has a way out of the game for a child to stumble on (the desktop's
        // Escape and full-screen keys): only there is the child lock offered.
        bool childLockAvailable = true;
        bool kiosk = false;  // the child lock on for this run, whatever the record says
    };

    // The settings entry: the four first slots, then the parents' settings and the play time.
    static constexpr std::size_t kSlotHint = 4, kSlotPan = 5, kSlotPlayTime = 6, kSlotChildLock = 7,
                                 kSlotPlayedMs = 8, kSlotPlayedAt = 9, kSettingsSlots = 10;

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
    // The options' second page, for the parents' settings; like the options, without a transition.
    void LoadMenuParents();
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

    // Celebrations. A level is completed at most once a visit, however many finds reach here (two
    // fingers on two spots in one tick, a swimmer touched again): each returns whether this call
    // completed it, and only that find goes on to write the record.
    bool LevelComplete(float x, float y);
    bool LevelBonusComplete(float x, float y);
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
    // Whether the game is in front (between an activation and a deactivation).
    bool Shown() const { return shown_; }
    void KeyDownFromMenu(eng::KeyEvent& e);

    // Opens the parental gate; a right answer then does `then`: "MenuOptions" opens the options,
    // "PopUpQuit" the quit pop-up, "Windowed" leaves full screen. Any other goes nowhere.
    void AskGrownUp(const std::string& then);
    void GrownUpPassed(const std::string& then);
    static constexpr const char* kThenQuit = "PopUpQuit";
    static constexpr const char* kThenWindowed = "Windowed";
    static constexpr const char* kThenWakeUp = "WakeUp";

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

    // Why the last save failed (None once one succeeds); the options screen tells a grown-up.
    eng::WriteProblem SaveProblem() const;
    // A record that could not be written is written again: at each screen change, when the game goes
    // to the background, and at exit.
    void RetryPendingSave();
    // The parents' settings (entry 0, slots 4 to 7), behind the parental gate.
    bool LoadHint() const;
    bool LoadPositionalSound() const;
    int LoadPlayTime() const;  // minutes: 0 (no end), 10, 20 or 30
    bool LoadChildLock() const;
    void SaveHint(bool on);
    void SavePositionalSound(bool on);
    void SavePlayTime(int minutes);
    void SaveChildLock(bool on);
    // Play time: counted while the game is in front and a limit is chosen, kept in the record (slots 8
    // and 9) so that a restart within kKeepPlayTimeS goes on counting. Once it is up, no level
    // opens, and the level selection shows Zibou asleep until a grown-up passes the gate.
    double PlayedMs() const { return playedMs_; }
    bool PlayTimeUp() const;
    void ResetPlayTime();
    static constexpr double kKeepPlayTimeS = 600;
    // The limits the parents can choose, in minutes, in the order of their buttons; 0 is none.
    static constexpr std::array<int, 4> kPlayTimeChoices = {0, 10, 20, 30};
    static constexpr double kSavePlayTimeEveryMs = 10000;
    // The lock in force: the saved switch or the command line's, where the platform has one.
    bool ChildLockOn() const;
    bool ChildLockAvailable() const { return cfg_.childLockAvailable; }

    // Loads the string table of a language; a code outside the game's fourteen loads nothing.
    void LoadLanguageTexts(const std::string& code);
    static bool IsLanguageCode(std::string_view code);

private:
    // Whether a transition may start now, to level `level` when it leads to one.
    bool mayStartTransition(int level = 0);
    void clearLayer(eng::Clip& layer);
    void place(eng::Clip& layer, const std::shared_ptr<eng::Clip>& obj, float x = 0, float y = 0);
    // Tells the sound output which cues the screens now shown may play: the interface's and those
    // that the objects in the tree name; the others can be let go.
    void KeepScreenSounds();
    eng::Value::List* record();
    const eng::Value::List* record() const;
    eng::Value::List freshRecord();
    // Brings a stored record of another shape back to the reset shape, keeping every valid value.
    // Grown: a record of the time before the parents' settings, which only lacks them.
    enum class Mend { Same, Grown, Damaged };
    Mend repair(const eng::Value& stored, eng::Value::List& out);
    const eng::Value* setting(std::size_t slot) const;
    void saveSetting(std::size_t slot, eng::Value v);
    void flush();
    // An effect clip at a point, turned at random, over the screen.
    void burst(const char* effect, float x, float y);
    bool completeLevel(float x, float y, const char* screen);
    void iconPop(const char* guiClass, const char* iconName, float from, float to);

    Config cfg_;
    bool kioskLock_ = false;
    bool shown_ = true;
    bool levelCompleted_ = false;  // in this visit of the screen in ContainerMain
    double playedMs_ = 0, unsavedMs_ = 0;
    void playTimeTick();
    void savePlayTime();
    double (*debugClock_)() = nullptr;
};
