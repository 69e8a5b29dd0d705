// GUI_Bt_Home: the home button in the corner of every level's heads-up display. A grown-up holds it
// for a second, watching its ring fill, and the level selection comes back through its transition; a
// child's quick tap, a finger lifted early or one that slides off the house does nothing and empties
// the ring.
#pragma once

#include "engine/Clip.h"

class GUI_Bt_Home : public eng::Clip {
public:
    GUI_Bt_Home(eng::Engine& e, const eng::Symbol* s);
    static constexpr int kHoldTicks = 30;  // one second
    bool holding() const { return holding_; }

protected:
    void onAddedToStage() override;

private:
    void Held();
    void LetGo();
    void showProgress();
    bool holding_ = false;
    int touch_ = -1;
    int held_ = 0;
};
