// ParentalControl: the parental gate in front of the grown-ups' screen. A pop-up that asks a sum or a
// product whose answer has three digits, drawn afresh each time it opens. The answer is typed on a
// keypad (Key0 to Key9; the digits take the place of the question's "?") and given by holding KeyOK
// for 1000 ms and letting go on it: a child's random taps and holds almost never spell three digits
// in order and then hold the one key that gives them. A right answer goes on to what the gate guards
// (ParentalControlActionType: the options screen, or nothing); a wrong one, or a press outside the
// window, closes the gate. Every key answers the finger that went down on it, whatever other fingers
// rest on the screen.
#pragma once

#include <string>

#include "engine/Clip.h"
#include "engine/Scheduler.h"
#include "shell/GrownUpGate.h"

class ParentalControl : public eng::Clip, public GrownUpGate {
public:
    ParentalControl(eng::Engine& e, const eng::Symbol* s);

    static constexpr double kHoldMs = 1000;
    static constexpr std::size_t kMaxDigits = 3;

    // The drawn question, its right answer, and the digits typed so far.
    std::string Question;
    std::string Answer;
    std::string Typed;
    bool TimeOK = false;
    bool success = false;
    eng::TimerId TheTimer = 0;

    // Draws the question and fills its text.
    void ParentalControlQuestionQuerry();
    void TypeDigit(int digit);
    void TimerStart();
    void SetTimeOK();
    void ParentalControlActionButton();
    void ParentalControlSuccess();
    void ParentalControlFail();
    void ParentalControlQuit();

    // A question and its answer from three uniform draws in [0, 1): sum or product, and the two
    // numbers. Public so that tests can walk its range.
    struct Drawn {
        std::string question;  // "57 + 68 = ?"
        int answer = 0;        // 100 to 999
    };
    static Drawn Draw(double kind, double a, double b);

private:
    void subscribe();
    void showTyped();
    int okTouch_ = -1;  // the finger holding KeyOK, -1 for none
};
