#include "menus/ParentalControl.h"

#include "engine/Engine.h"
#include "menus/LanguageFrames.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

namespace {
void setText(eng::DisplayObject* o, const std::string& text) {
    if (o && o->kind() == eng::NodeKind::Text) static_cast<eng::TextField*>(o)->setText(text);
}

int pick(double r, int n) { return static_cast<int>(r * n); }
}  // namespace

ParentalControl::ParentalControl(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(1, [this] {
        // Frame 1 is entered once: the pop-up stops on its language frame.
        if (TheTimer == 0) {
            TheTimer = engine().scheduler().createTimer(shared_from_this(), kHoldMs, [this] { SetTimeOK(); });
            ParentalControlQuestionQuerry();
            subscribe();
        }
        PickLanguageFrame(*this);
    });
}

void ParentalControl::subscribe() {
    // A press outside the window closes the gate, as it closes every pop-up. The release of the press
    // that opened the gate lands here too, and is let go.
    if (eng::DisplayObject* zone = childByName("zone"))
        zone->on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { ParentalControlQuit(); });
    for (int d = 0; d <= 9; ++d)
        if (eng::DisplayObject* k = childByName("Key" + std::to_string(d))) {
            setText(k->childByName("Txt"), std::to_string(d));
            k->on(eng::EventType::TouchBegin, [this, d](const eng::InputEvent&) { TypeDigit(d); });
        }
    eng::DisplayObject* ok = childByName("KeyOK");
    if (!ok) return;
    ok->on(eng::EventType::TouchBegin, [this](const eng::InputEvent& ev) {
        if (okTouch_ >= 0) return;  // held already: a second finger changes nothing
        okTouch_ = ev.touchId;
        TimerStart();
    });
    // Only the finger that pressed KeyOK gives the answer, and only by letting go on it: sliding off
    // takes the press back. Let go too soon, nothing is judged and the typed digits stay.
    engine().onStageEvent(shared_from_this(), eng::EventType::TouchEnd, [this](const eng::InputEvent& ev) {
        if (ev.touchId != okTouch_) return;
        okTouch_ = -1;
        engine().scheduler().stopTimer(TheTimer);
        bool onKey = false;
        for (const eng::DisplayObject* n = ev.target; n && !onKey; n = n->parent())
            onKey = n->name() == "KeyOK" && n->parent() == this;
        if (onKey && TimeOK) ParentalControlActionButton();
        TimeOK = false;
    });
}

ParentalControl::Drawn ParentalControl::Draw(double kind, double a, double b) {
    Drawn d;
    // Three digits, so that a child's random taps must spell three keys in order. The signs are plain
    // ASCII and the multiplication sign is in every Latin font: the question holds no letter, so it is
    // drawn with the Latin face whatever the language (the Thai face has no digits).
    if (kind < 0.5) {
        const int x = 51 + pick(a, 49), y = 51 + pick(b, 49);  // 51 to 99
        d.answer = x + y;
        d.question = std::to_string(x) + " + " + std::to_string(y) + " = ?";
    } else {
        const int x = 21 + pick(a, 19), y = 5 + pick(b, 5);  // 21 to 39, times 5 to 9
        d.answer = x * y;
        d.question = std::to_string(x) + " \u00d7 " + std::to_string(y) + " = ?";
    }
    return d;
}

void ParentalControl::ParentalControlQuestionQuerry() {
    eng::Random& r = engine().random();
    const double kind = r.next(), a = r.next(), b = r.next();
    const Drawn d = Draw(kind, a, b);
    Question = d.question;
    Answer = std::to_string(d.answer);
    Typed.clear();
    showTyped();
}

void ParentalControl::showTyped() {
    // The typed digits take the place of the question's "?".
    std::string shown = Question;
    if (!Typed.empty() && !shown.empty() && shown.back() == '?') shown.replace(shown.size() - 1, 1, Typed);
    setText(childByName("QuestionTxt"), shown);
}

void ParentalControl::TypeDigit(int digit) {
    if (Typed.size() >= kMaxDigits || digit < 0 || digit > 9) return;
    Typed += static_cast<char>('0' + digit);
    showTyped();
}

void ParentalControl::TimerStart() {
    TimeOK = false;
    engine().scheduler().resetTimer(TheTimer);
    engine().scheduler().startTimer(TheTimer, engine().nowMs());
}

void ParentalControl::SetTimeOK() {
    TimeOK = true;
    engine().log("Control Parental Timer OK");
    engine().scheduler().stopTimer(TheTimer);
    // The grown-up holding the key hears that it may let go.
    SoundControl::PlaySound("Menu_Button_Click");
}

void ParentalControl::ParentalControlActionButton() {
    engine().log("KeyOK " + Typed + " " + Answer + " " + (TimeOK ? "true" : "false"));
    if (TimeOK && Typed == Answer) ParentalControlSuccess();
    else ParentalControlFail();
}

void ParentalControl::ParentalControlSuccess() {
    success = true;
    // Closing the gate disposes it: what it opens is read first.
    const std::string opens = ParentalControlActionType;
    Game* g = onStage() ? Game::Of(*this) : nullptr;
    ParentalControlQuit();
    if (g) g->GrownUpPassed(opens);
}

void ParentalControl::ParentalControlFail() {
    ParentalControlActionType.clear();
    engine().log("ParentalControl FAIL!");
    ParentalControlQuit();
}

void ParentalControl::ParentalControlQuit() {
    if (!onStage()) return;
    if (Game* g = Game::Of(*this)) g->ClearPopUpContainer();
}
