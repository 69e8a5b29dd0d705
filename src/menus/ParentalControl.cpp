#include "menus/ParentalControl.h"

#include "engine/Engine.h"
#include "menus/LanguageFrames.h"
#include "shell/Game.h"

namespace {
void setText(eng::DisplayObject* o, const std::string& text) {
    if (o && o->kind() == eng::NodeKind::Text) static_cast<eng::TextField*>(o)->setText(text);
}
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
    for (const char* name : {"Button1", "Button2", "Button3"}) {
        eng::DisplayObject* b = childByName(name);
        if (!b) continue;
        b->on(eng::EventType::PointerDown, [this](const eng::InputEvent&) { TimerStart(); });
        b->on(eng::EventType::PointerUp, [this, n = std::string(name)](const eng::InputEvent&) {
            ParentalControlActionButton(n);
        });
    }
    // The release on a button reaches the gate after the button has judged it.
    on(eng::EventType::PointerUp, [this](const eng::InputEvent&) { ParentalControlQuit(); });
}

void ParentalControl::ParentalControlQuestionQuerry() {
    NumGoodAnswer = static_cast<int>(engine().random().next() * 3) + 1;
    NumQuestion = static_cast<int>(engine().random().next() * 3);
    const auto& a = Answers[static_cast<std::size_t>(NumQuestion)];
    setText(childByName("QuestionTxt"), Questions[static_cast<std::size_t>(NumQuestion)]);
    // The right answer sits on button NumGoodAnswer; the wrong ones keep their order around it.
    static constexpr int kOrder[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    const char* buttons[] = {"Button1", "Button2", "Button3"};
    for (int i = 0; i < 3; ++i)
        if (eng::DisplayObject* b = childByName(buttons[i]))
            setText(b->childByName("Txt"), a[static_cast<std::size_t>(kOrder[NumGoodAnswer - 1][i])]);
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
    ParentalControlQuit();
}

void ParentalControl::ParentalControlFail() {
    ParentalControlActionType.clear();
    engine().log("ParentalControl FAIL!");
}

void ParentalControl::ParentalControlQuit() {
    if (!onStage()) return;
    if (Game* g = Game::Of(*this)) g->ClearPopUpContainer();
}
