/*
 * Drives the game's screen flow by emptying display layers, creating a screen by its class name
 * and placing it in the layer it belongs to. The constructor makes the layers, but Start joins
 * them to the tree, after opening the store and loading the record, and then hooks up activation,
 * keys and the tick. Requests for a transition pass through mayStartTransition, which weighs the
 * running transition, the play time and the bonus level. Finds end in the celebration methods,
 * which share one completed flag per visit, cleared with the main layer. The play time counter is
 * fed by the tick and written into the record.
 */
#include "shell/Game.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "shell/GrownUpGate.h"
#include "shell/SoundControl.h"
#include "shell/Refreshable.h"
#include "shell/Transitions.h"

using eng::Clip;
using eng::Prop;
using eng::Value;

namespace {
// Whether a play time limit of so many minutes (none when 0) is reached. Half a millisecond of slack:
// a tick is a third of one, summed up again and again.
bool timeUp(double playedMs, int minutes) { return minutes > 0 && playedMs + 0.5 >= minutes * 60000.0; }

// A layer is a clip without a symbol: it draws nothing of its own and serves as a named parent.
std::shared_ptr<Clip> makeLayer(eng::Engine& e, const char* name) {
    auto c = std::make_shared<Clip>(e, nullptr);
    c->setName(name);
    c->setCreatedClass(name);
    return c;
}
}  // namespace

// The layers stay outside the tree until Start adds them, and the debug layer until
// ShowDebugOverlay does.
Game::Game(eng::Engine& e, Config cfg) : Clip(e, nullptr), cfg_(std::move(cfg)) {
    kioskLock_ = cfg_.kiosk;
    setCreatedClass("Game");
    setName("Game");
    // The platform tag is fixed when the app is built; this desktop build is neither of the two
    // tags the newsletter button tells apart.
    TypeOS = "Desktop";
    ContainerMain = makeLayer(e, "ContainerMain");
    ContainerInterface = makeLayer(e, "ContainerInterface");
    ContainerTransition = makeLayer(e, "ContainerTransition");
    ContainerPopUp = makeLayer(e, "ContainerPopUp");
    ContainerMask = makeLayer(e, "ContainerMask");
    ContainerDebug = makeLayer(e, "ContainerDebug");
}

Game::~Game() = default;

// Gives null when the engine has no root yet or its root is not a Game, so callers must check the
// result. The isA test is what makes the static_cast valid.
Game* Game::Of(const eng::DisplayObject& o) {
    eng::DisplayObject* r = o.engine().root();
    return r && r->isA("Game") ? static_cast<Game*>(r) : nullptr;
}

// The Game must already be held by a shared_ptr, because the tick is registered through
// shared_from_this; that is also why this cannot be done in the constructor.
void Game::Start(int startLevel) {
    eng::Engine& e = engine();
    // The store has to exist before Load, and the record has to be loaded before the quality,
    // sound and play time settings below are read from it.
    _cookie = std::make_unique<eng::LocalStore>(cfg_.dataDir, kStoreName);
    Load();
    // The quality saved from the options screen holds unless this run asked for another.
    e.platform().setQuality(cfg_.quality ? cfg_.quality : LoadQuality());
    // A saved time in the future, as after the clock was set back, gives a negative difference and
    // is ignored like one older than 600 seconds; the count then stays at 0.
    SoundControl::SetPositional(LoadPositionalSound());
    // The play time of a run that ended a short while ago goes on; a longer break starts afresh.
    if (const eng::Value* at = setting(kSlotPlayedAt); at && at->isNumber())
        if (const double since = e.platform().wallClockSeconds() - at->asNumber(); since >= 0 && since <= kKeepPlayTimeS)
            if (const eng::Value* ms = setting(kSlotPlayedMs); ms && ms->isNumber()) playedMs_ = ms->asNumber();
    // The order of these calls is the stacking order: each later layer lies over the earlier ones,
    // so pop-ups cover transitions and the mask covers both.
    addChild(ContainerMain);
    addChild(ContainerInterface);
    addChild(ContainerTransition);
    addChild(ContainerPopUp);
    addChild(ContainerMask);
    if (startLevel > 0) LoadLevel(startLevel);
    else LoadLogo();
    if (auto mask = e.create("Cadre_Mask")) place(*ContainerMask, mask);
    e.onActivate([this] { GameActivate(); });
    e.onDeactivate([this] { GameDeactivate(); });
    e.onKey([this](eng::KeyEvent& k) { KeyDownFromMenu(k); });
    e.scheduler().everyTick(std::static_pointer_cast<Game>(shared_from_this()), [this] { playTimeTick(); });
}

// Adds one tick to the play time. Nothing is counted in the background or while no limit is
// chosen.
void Game::playTimeTick() {
    if (!shown_) return;
    // The limit is read from the record once a tick, not once for each question asked of it.
    const int minutes = LoadPlayTime();
    if (minutes <= 0) return;
    // Taken before the tick is added, so that the tick which crosses the limit can be told apart.
    // With a limit of 10 minutes the answer turns true from 599999.5 ms on.
    const bool wasUp = timeUp(playedMs_, minutes);
    const double dt = 1000.0 / eng::Engine::kFps;
    playedMs_ += dt;
    unsavedMs_ += dt;
    // Writing on every tick would be wasteful, so the time is saved after 10000 unsaved ms, and at
    // once when the limit is crossed so that a quick restart does not win time back.
    if (unsavedMs_ >= kSavePlayTimeEveryMs || timeUp(playedMs_, minutes) != wasUp) savePlayTime();
}

void Game::savePlayTime() {
    unsavedMs_ = 0;
    // Both slots are written by index, so entry 0 must already hold at least ten values; a shorter
    // or absent record is left as it is.
    if (Value::List* r = record(); r && !r->empty() && (*r)[0].asList().size() > kSlotPlayedAt) {
        Value::List& s = (*r)[0].list();
        // The record gets whole milliseconds, while playedMs_ keeps its fraction and goes on
        // summing exactly.
        s[kSlotPlayedMs] = Value(std::round(playedMs_));
        s[kSlotPlayedAt] = Value(engine().platform().wallClockSeconds());
    }
    flush();
}

// With a limit of 0 this is false however long the game has been played.
bool Game::PlayTimeUp() const { return timeUp(playedMs_, LoadPlayTime()); }

void Game::ResetPlayTime() {
    playedMs_ = 0;
    savePlayTime();
    // Zibou wakes up: the screen under him opens again.
    for (std::size_t i = ContainerMain->numChildren(); i-- > 0;)
        if (ContainerMain->childAt(i)->isA("Menu_Sleep")) ContainerMain->removeChildAt(i);
}

void Game::clearLayer(Clip& layer) {
    while (layer.numChildren() > 0) layer.removeChildAt(0);
}

// Accepts null and does nothing, so the result of create can be passed straight in even when the
// object could not be made.
void Game::place(Clip& layer, const std::shared_ptr<Clip>& obj, float x, float y) {
    if (!obj) return;
    // A screen carries its class name as instance name, so scripts can reach it by path.
    if (obj->name().empty()) obj->setName(obj->className());
    layer.addChild(obj);
    // The default 0, 0 means "leave the position alone": burst and BonusComplete set theirs
    // beforehand and rely on it surviving.
    if (x != 0 || y != 0) obj->setPosition(x, y);
}

// Every screen change that goes through here also retries an unsaved record and opens a new visit,
// in which a level can be completed again.
void Game::ClearMainContainer() {
    RetryPendingSave();
    clearLayer(*ContainerMain);
    levelCompleted_ = false;
    engine().noteScreenChange();
}
void Game::ClearInterfaceContainer() { clearLayer(*ContainerInterface); }
void Game::ClearTransitionContainer() { clearLayer(*ContainerTransition); }
void Game::ClearPopUpContainer() { clearLayer(*ContainerPopUp); }

void Game::LoadLogo() {
    auto logo = engine().create("Logo");
    SoundControl::PlayMusic("Logo");
    place(*ContainerMain, logo);
    engine().trace().event("load", "screen", "Logo");
    KeepScreenSounds();
}

void Game::LoadMenuMain() {
    ClearMainContainer();
    ClearInterfaceContainer();
    ClearPopUpContainer();
    SoundControl::StopAllSound();
    SoundControl::PlayMusic("Theme_Main");
    place(*ContainerMain, engine().create("MenuMain"));
    engine().trace().event("load", "screen", "MenuMain");
    KeepScreenSounds();
}

// Unlike the main menu and the level selection, this leaves the sound untouched, so music already
// playing is not restarted.
void Game::LoadMenuOptions() {
    ClearMainContainer();
    ClearInterfaceContainer();
    ClearPopUpContainer();
    place(*ContainerMain, engine().create("MenuOptions"));
    engine().trace().event("load", "screen", "MenuOptions");
    KeepScreenSounds();
}

void Game::LoadMenuParents() {
    ClearMainContainer();
    ClearInterfaceContainer();
    ClearPopUpContainer();
    place(*ContainerMain, engine().create("MenuParents"));
    engine().trace().event("load", "screen", "MenuParents");
    KeepScreenSounds();
}

// Rebuilds the level selection and then refreshes its buttons from the record; with no screen
// created it stops before both that and the sleeping Zibou.
void Game::LoadMenuSelection() {
    ClearMainContainer();
    ClearInterfaceContainer();
    ClearPopUpContainer();
    SoundControl::StopAllSound();
    SoundControl::PlayMusic("Theme_Select_Level");
    auto screen = engine().create("MenuSelection");
    place(*ContainerMain, screen);
    engine().trace().event("load", "screen", "MenuSelection");
    KeepScreenSounds();
    if (!screen) return;
    // The level buttons show the record once the screen is in place.
    for (std::size_t i = 0; i < screen->numChildren(); ++i) {
        // Only direct children of the screen are looked at, so a level button nested deeper would
        // not be refreshed.
        eng::DisplayObject* c = screen->childAt(i);
        if (c && (c->isA("Bt_Level") || c->isA("Bt_LevelBonus")))
            if (auto* r = dynamic_cast<Refreshable*>(c)) r->Refresh();
    }
    // Play time is up: Zibou falls asleep over the levels, and none opens until a grown-up says so.
    if (PlayTimeUp()) place(*ContainerMain, engine().create("Menu_Sleep"));
}

void Game::LoadLevel(int n) {
    const std::string cls = "Level" + std::to_string(n);
    // Checked before anything is cleared, so a bad number leaves the current screen standing. A
    // level may exist as a registered class or merely as a symbol in the art.
    if (n < 1 || n > kLevels || (!engine().registry().has(cls) && !engine().art().find(cls))) {
        engine().log("LoadLevel: pas de niveau " + std::to_string(n));
        return;
    }
    ClearMainContainer();
    ClearInterfaceContainer();
    ClearPopUpContainer();
    // Level 16 is the bonus level and has its own interface, with animals in place of the heart,
    // clover and key.
    if (n == 16) LoadLevelBonusInterface();
    else LoadLevelInterface();
    // The number is set before the scene exists, so that its set-up already sees its own level.
    NumCurrentLevel = n;
    place(*ContainerMain, engine().create(cls));
    engine().log("Level " + std::to_string(n) + " Chargé");
    engine().trace().event("load", "screen", cls);
    // The stop has to come before the jingle and the ambiance, or it would silence them as well.
    SoundControl::StopAllSound();
    SoundControl::PlayMusic("Jingle_Level_Start");
    SoundControl::PlayAmbiance(n);
    KeepScreenSounds();
}

// Walks the whole tree from the Game down with its own stack and gathers the sound files the
// objects name. It has to run after the new screen is placed, since an object outside the tree is
// not asked.
void Game::KeepScreenSounds() {
    std::vector<std::string> files;
    for (const std::string& c : SoundControl::InterfaceCues()) files.push_back(SoundControl::SoundPath(c));
    std::vector<const eng::DisplayObject*> todo = {this};
    while (!todo.empty()) {
        const eng::DisplayObject* o = todo.back();
        todo.pop_back();
        o->soundsItMayPlay(files);
        for (std::size_t i = 0; i < o->numChildren(); ++i)
            if (const eng::DisplayObject* c = o->childAt(i)) todo.push_back(c);
    }
    // Sorting comes first because std::unique drops only neighbouring duplicates, and several
    // objects may name the same file.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    engine().keepSounds(files);
}

void Game::LoadLevelInterface() {
    ClearInterfaceContainer();
    place(*ContainerInterface, engine().create("GUI_Level"));
}

void Game::LoadLevelBonusInterface() {
    ClearInterfaceContainer();
    place(*ContainerInterface, engine().create("GUI_Level_Bonus"));
}

// Transitions waiting for level data are passed over here and reported by LevelWaitedFor instead,
// so waiting does not block another request.
bool Game::TransitionPending() const {
    for (auto& c : ContainerTransition->children())
        if (auto* t = dynamic_cast<const Transition*>(c.get()); t && t->Pending() && !t->Waiting()) return true;
    return false;
}

int Game::LevelWaitedFor() const {
    for (auto& c : ContainerTransition->children())
        if (auto* t = dynamic_cast<const Transition*>(c.get()); t && t->Waiting()) return t->LevelAhead();
    return 0;
}

bool Game::BonusLevelOpen() const {
    for (int level = 1; level <= 15; ++level)
        if (!LoadZibou(level)) return false;
    return true;
}

// Besides answering, this has side effects: it may send the player to the level selection, and on
// success it retires transitions that still wait. Call it just before creating the transition.
bool Game::mayStartTransition(int level) {
    // A second or third tap of an impatient finger would load the same screen again, each time afresh.
    if (TransitionPending()) return false;
    // Only requests for a level are held back by the play time. The menu selection asks with level
    // 0, so the nested call does not come back into this branch.
    if (level > 0 && PlayTimeUp()) {
        // The level just played has finished; the next one waits for another day.
        LoadTransitionToMenuSelection();
        return false;
    }
    if (level == kLevels && !BonusLevelOpen()) {
        engine().log("le niveau bonus est encore fermé");
        return false;
    }
    // A child who asks for something else while a level's data is still on its way is not kept waiting.
    for (std::size_t i = ContainerTransition->numChildren(); i-- > 0;)
        if (auto* t = dynamic_cast<Transition*>(ContainerTransition->childAt(i)); t && t->Waiting()) t->retire();
    return true;
}

void Game::LoadTransitionFromMain(float x, float y) {
    if (!mayStartTransition()) return;
    auto t = engine().create("MainTransition");
    place(*ContainerTransition, t);
    // Set directly rather than through place, which would skip a tap at exactly 0, 0.
    if (t) t->setPosition(x, y);
}

void Game::LoadTransitionBackToMain() {
    if (!mayStartTransition()) return;
    place(*ContainerTransition, engine().create("BackToMainTransition"));
}

void Game::LoadTransitionToLevel(float x, float y, int n) {
    if (!mayStartTransition(n)) return;
    auto t = engine().create("LevelTransition");
    // The target level is handed over before the transition enters the tree, so it is known there
    // from the start.
    if (auto* lt = dynamic_cast<LevelTransition*>(t.get())) lt->Refresh(x, y, n);
    place(*ContainerTransition, t);
}

void Game::LoadTransitionToNextLevel(int n) {
    if (!mayStartTransition(n)) return;
    auto t = engine().create("NextLevelTransition");
    if (auto* nt = dynamic_cast<NextLevelTransition*>(t.get())) nt->Refresh(n);
    place(*ContainerTransition, t);
}

void Game::LoadTransitionToMenuSelection() {
    if (!mayStartTransition()) return;
    place(*ContainerTransition, engine().create("MenuSelectionTransition"));
}

// An unknown name is refused before the layer is cleared, so the open pop-up stays. Otherwise the
// new one replaces it: at most one stands in the layer.
void Game::LoadPopUp(std::string_view name) {
    if (!engine().registry().has(name) && !engine().art().find(name)) {
        engine().log("LoadPopUp: pas de pop-up " + std::string(name));
        return;
    }
    ClearPopUpContainer();
    auto p = engine().create(name);
    if (!p) return;
    place(*ContainerPopUp, p);
    // Pop-ups are centred on the stage, so their symbols are expected to be drawn around their own
    // origin.
    p->setPosition(engine().stageWidth() / 2, engine().stageHeight() / 2);
    engine().tween(*p, Prop::ScaleX, 1.1f, 1.0f, 0.7f, eng::ease::elasticOut);
    engine().tween(*p, Prop::ScaleY, 1.1f, 1.0f, 0.7f, eng::ease::elasticOut);
    engine().log("PopUp Chargé " + std::string(name));
    engine().trace().event("load", "popup", name);
}

void Game::burst(const char* effect, float x, float y) {
    auto fx = engine().create(effect);
    if (!fx) return;
    fx->setPosition(x, y);
    fx->setRotation(static_cast<float>(engine().random().next() * 360.0));
    place(*ContainerMain, fx);
}

bool Game::completeLevel(float x, float y, const char* screen) {
    if (levelCompleted_) return false;
    // Set before the effects, so a second find in the same visit returns false at the top and
    // neither replays the jingle nor stacks another screen.
    levelCompleted_ = true;
    burst("FX_Zibou_Complete", x, y);
    ClearInterfaceContainer();
    SoundControl::PlayMusic("Jingle_Zibou_Found");
    // The main layer is not cleared: the completion screen lies over the level and the burst.
    place(*ContainerMain, engine().create(screen));
    engine().trace().event("load", "screen", screen);
    return true;
}

bool Game::LevelComplete(float x, float y) { return completeLevel(x, y, "Level_Completed"); }

bool Game::LevelBonusComplete(float x, float y) { return completeLevel(x, y, "Level_Bonus_Completed"); }

// Pops an icon in the interface now shown. If that interface is of another class, or was already
// cleared by a completed level, nothing happens.
void Game::iconPop(const char* guiClass, const char* iconName, float from, float to) {
    for (std::size_t i = 0; i < ContainerInterface->numChildren(); ++i) {
        eng::DisplayObject* gui = ContainerInterface->childAt(i);
        if (!gui || !gui->isA(guiClass)) continue;
        eng::DisplayObject* icon = gui->childByName(iconName);
        if (!icon) continue;
        engine().tween(*icon, Prop::ScaleX, from, to, 0.6f, eng::ease::elasticOut);
        engine().tween(*icon, Prop::ScaleY, from, to, 0.6f, eng::ease::elasticOut);
        // Frame 2 stays shown after the pop; an icon that is not a clip is scaled but has no frame
        // to change.
        if (Clip* c = icon->asClip()) c->gotoAndStop(2);
    }
}

// The type picks both the frame of the flying item and the interface icon: type 2 shows frame 2
// and pops BonusTrefle, and anything other than 1 or 2 pops BonusClef.
void Game::BonusComplete(float x, float y, int type) {
    eng::Engine& e = engine();
    burst("FX_Bonus_Complete", x, y);
    SoundControl::PlayMusic("Jingle_Bonus_Found");
    if (auto loader = e.create("Bonus_Complete_Loader")) {
        // Its frame 1 stops it: it is set going once that frame's actions have run.
        Clip* l = loader.get();
        e.afterQueuedFrames(*loader, [l, type] {
            if (eng::DisplayObject* b = l->childByName("Bonus"))
                if (Clip* bc = b->asClip()) bc->gotoAndStop(type);
            l->play();
        });
        loader->setPosition(x, y);
        // Growth and fading share the same length, so the item reaches double size just as it
        // becomes invisible.
        e.tween(*loader, Prop::ScaleX, 1, 2, 1, eng::ease::elasticOut);
        e.tween(*loader, Prop::ScaleY, 1, 2, 1, eng::ease::elasticOut);
        e.tween(*loader, Prop::Alpha, 1, 0, 1, eng::ease::regularIn);
        place(*ContainerMain, loader);
    }
    iconPop("GUI_Level", type == 1 ? "BonusCoeur" : type == 2 ? "BonusTrefle" : "BonusClef", 0.5f, 1.5f);
}

// Works like BonusComplete but without the flying item. Numbers outside 1 to 3 fall to
// BonusRenard, and the icon settles at scale 1.0 rather than 1.5.
void Game::BonusPersoComplete(float x, float y, int perso) {
    burst("FX_Bonus_Complete", x, y);
    SoundControl::PlayMusic("Jingle_Bonus_Found");
    iconPop("GUI_Level_Bonus",
            perso == 1 ? "BonusCochon" : perso == 2 ? "BonusEcureuil" : perso == 3 ? "BonusLapin" : "BonusRenard", 0.5f,
            1.0f);
}

// May be called again: the clock is replaced each time, while the layer and its overlay are added
// once.
void Game::ShowDebugOverlay(double (*clockMs)()) {
    debugClock_ = clockMs;
    if (ContainerDebug->parent()) return;
    addChild(ContainerDebug);
    place(*ContainerDebug, engine().create("Debug"));
}

double Game::DebugClockMs() const { return debugClock_ ? debugClock_() : engine().nowMs(); }

void Game::QuitGame() { engine().platform().quit(); }

void Game::GameActivate() {
    shown_ = true;
    engine().platform().setKeepAwake(true);
    engine().setVolume(1.0f);
}

// Once shown_ is false the tick stops counting, so time in the background does not use up the
// limit.
void Game::GameDeactivate() {
    engine().setVolume(0.0f);
    RetryPendingSave();
    shown_ = false;
    // Going to the background is often the last moment of a run: the time is kept with when it was.
    if (LoadPlayTime() > 0) savePlayTime();
}

// Going to full screen is open to anyone; leaving it asks a grown-up when the child lock is on. A
// key other than these two stops the sound.
void Game::KeyDownFromMenu(eng::KeyEvent& k) {
    if (k.key == eng::Key::Back) {
        k.preventDefault();
        // A child at the keyboard finds Escape and then the big yes of the quit pop-up.
        if (ChildLockOn()) AskGrownUp(kThenQuit);
        else LoadPopUp("PopUpQuit");
    } else if (k.key == eng::Key::FullScreen) {
        eng::PlatformServices& p = engine().platform();
        if (p.fullscreen() && ChildLockOn()) AskGrownUp(kThenWindowed);
        else p.setFullscreen(!p.fullscreen());
    } else {
        SoundControl::StopAllSound();
    }
}

void Game::AskGrownUp(const std::string& then) {
    LoadPopUp("ParentalControl");
    // LoadPopUp empties the layer first, so the new gate is child 0. If it could not be opened,
    // this is null or another pop-up, and the cast below gives null.
    eng::DisplayObject* p = ContainerPopUp->numChildren() ? ContainerPopUp->childAt(0) : nullptr;
    if (auto* gate = dynamic_cast<GrownUpGate*>(p)) gate->ParentalControlActionType = then;
}

// Opening the options or the quit pop-up clears the gate from its layer on the way; the other two
// answers do not touch that layer here.
void Game::GrownUpPassed(const std::string& then) {
    if (then == GrownUpGate::kOpensOptions) LoadMenuOptions();
    else if (then == kThenQuit) LoadPopUp("PopUpQuit");
    else if (then == kThenWindowed) engine().platform().setFullscreen(false);
    else if (then == kThenWakeUp) ResetPlayTime();
}
