#include "menus/ParentalControl.h"

#include "engine/Engine.h"
#include "menus/LanguageFrames.h"
#include "shell/Game.h"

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
    on(eng::EventType::PointerDown, [this](const eng::InputEvent&) { pressed_ = true; });
    for (const char* name : {"Button1", "Button2", "Button3"}) {
        eng::DisplayObject* b = childByName(name);
        if (!b) continue;
        b->on(eng::EventType::PointerDown, [this](const eng::InputEvent&) { TimerStart(); });
        b->on(eng::EventType::PointerUp, [this, n = std::string(name)](const eng::InputEvent&) {
            if (pressed_) ParentalControlActionButton(n);
        });
    }
    // The release on a button reaches the gate after the button has judged it.
    on(eng::EventType::PointerUp, [this](const eng::InputEvent&) {
        if (pressed_) ParentalControlQuit();
    });
}

ParentalControl::Drawn ParentalControl::Draw(double kind, double a, double b, double wrong1, double wrong2) {
    Drawn d;
    int right = 0;
    // The mistakes a hurried grown-up might make: a lost or extra ten or unit for a sum, one step too
    // many or too few of either times table for a product. None gives the right answer or a number
    // below 1, and the two chosen are always different.
    std::array<int, 6> slips{};
    // The signs are plain ASCII and the multiplication sign is in every Latin font: the question holds
    // no letter, so it is drawn with the Latin face whatever the language (the Thai face has no digits).
    if (kind < 0.5) {
        const int x = 11 + pick(a, 79), y = 11 + pick(b, 79);  // 11 to 89
        right = x + y;
        d.question = std::to_string(x) + " + " + std::to_string(y) + " = ?";
        slips = {-10, 10, -1, 1, -9, 9};
    } else {
        const int x = 11 + pick(a, 19), y = 3 + pick(b, 7);  // 11 to 29, times 3 to 9
        right = x * y;
        d.question = std::to_string(x) + " \u00d7 " + std::to_string(y) + " = ?";
        slips = {-y, y, -x, x, -10, 10};
    }
    const int i = pick(wrong1, 6);
    int j = pick(wrong2, 5);
    if (j >= i) ++j;
    d.answers = {right, right + slips[static_cast<std::size_t>(i)], right + slips[static_cast<std::size_t>(j)]};
    return d;
}

void ParentalControl::ParentalControlQuestionQuerry() {
    eng::Random& r = engine().random();
    NumGoodAnswer = pick(r.next(), 3) + 1;
    const double kind = r.next(), a = r.next(), b = r.next(), w1 = r.next(), w2 = r.next();
    const Drawn d = Draw(kind, a, b, w1, w2);
    Question = d.question;
    for (std::size_t k = 0; k < 3; ++k) Answers[k] = std::to_string(d.answers[k]);
    setText(childByName("QuestionTxt"), Question);
    // The right answer sits on button NumGoodAnswer; the wrong ones keep their order around it.
    static constexpr int kOrder[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    const char* buttons[] = {"Button1", "Button2", "Button3"};
    for (int i = 0; i < 3; ++i)
        if (eng::DisplayObject* btn = childByName(buttons[i]))
            setText(btn->childByName("Txt"), Answers[static_cast<std::size_t>(kOrder[NumGoodAnswer - 1][i])]);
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
}

void ParentalControl::ParentalControlActionButton(const std::string& buttonName) {
    engine().log(buttonName + " " + std::to_string(NumGoodAnswer) + " " + (TimeOK ? "true" : "false"));
    const bool right = TimeOK && ((buttonName == "Button1" && NumGoodAnswer == 1) ||
                                  (buttonName == "Button2" && NumGoodAnswer == 2) ||
                                  (buttonName == "Button3" && NumGoodAnswer == 3));
    if (right) ParentalControlSuccess();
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
}

void ParentalControl::ParentalControlQuit() {
    if (!onStage()) return;
    if (Game* g = Game::Of(*this)) g->ClearPopUpContainer();
}
