// ParentalControl: the parental gate, a pop-up that asks one of three sums and shows three answers on
// Button1 to Button3. An answer counts only when its button was pressed at least 1000 ms before the
// release (the press may slide from another button). Every release on the gate closes it, right,
// wrong or unanswered; a right answer only sets `success`, which nothing reads yet.
#pragma once

#include <array>
#include <string>

#include "engine/Clip.h"
#include "engine/Scheduler.h"

class ParentalControl : public eng::Clip {
public:
    ParentalControl(eng::Engine& e, const eng::Symbol* s);

    static constexpr double kHoldMs = 1000;

    // The first answer of each question is the right one.
    const std::array<std::string, 3> Questions = {"7 + 8 = ?", "4 × 3 = ?", "16 - 9 = ?"};
    const std::array<std::array<std::string, 3>, 3> Answers = {{{"15", "14", "17"}, {"12", "9", "16"}, {"7", "8", "6"}}};

    int NumQuestion = 0;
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

private:
    void subscribe();
};
