// ParentalControl: the parental gate in front of the grown-ups' screen. A pop-up that asks a sum or a
// product of two-digit numbers, drawn afresh each time it opens, and shows the right answer and two
// plausible wrong ones on Button1 to Button3. An answer counts only when its button was pressed at
// least 1000 ms before the release (the press may slide from another button). Every release of a
// press made on the gate closes it, right, wrong or unanswered; only a right answer goes on to what
// the gate guards (ParentalControlActionType: the options screen, or nothing).
#pragma once

#include <array>
#include <string>

#include "engine/Clip.h"
#include "engine/Scheduler.h"

class ParentalControl : public eng::Clip {
public:
    ParentalControl(eng::Engine& e, const eng::Symbol* s);

    static constexpr double kHoldMs = 1000;
    // What a right answer opens.
    static constexpr const char* kOpensOptions = "MenuOptions";

    // The drawn question and its candidate answers, the right one first.
    std::string Question;
    std::array<std::string, 3> Answers;
    int NumGoodAnswer = 1;
    bool TimeOK = false;
    bool success = false;
    std::string ParentalControlActionType;
    eng::TimerId TheTimer = 0;

    // Draws the question and the button that shows its right answer, and fills the texts.
    void ParentalControlQuestionQuerry();
    void TimerStart();
    void SetTimeOK();
    void ParentalControlActionButton(const std::string& buttonName);
    void ParentalControlSuccess();
    void ParentalControlFail();
    void ParentalControlQuit();

    // A question and its answers from five uniform draws in [0, 1): sum or product, the two numbers,
    // and the two mistakes that give the wrong answers. Public so that tests can walk its range.
    struct Drawn {
        std::string question;
        std::array<int, 3> answers;  // right, wrong, wrong
    };
    static Drawn Draw(double kind, double a, double b, double wrong1, double wrong2);

private:
    void subscribe();
    // Set by a press on the gate: the release of the press that opened it (on the button beneath)
    // must not close it, let alone answer it.
    bool pressed_ = false;
};
