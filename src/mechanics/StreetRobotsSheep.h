// The movers of the street, the robot factory, the sheep meadow and the haunted manor: the houses that
// play a xylophone note and start with some shutters drawn, the crates and robots that ride the belts
// and can be carried to another belt, the sheep that hop and can be carried, the wolves that peek out
// one at a time, and the manor's scary chord. Each kind's own frames (its cues, the loop of a carried
// object) are looked up by its class name when it is created; a kind the tables do not know keeps
// the behaviour and plays no cue of its own.
//
// A carried object follows the touch point that picked it up and is put down when that touch ends,
// wherever the finger is lifted; then its parent re-stacks its children by height.
#pragma once

#include <string_view>

#include "engine/Clip.h"
#include "engine/Scheduler.h"
#include "mechanics/Carried.h"

namespace eng {
class Registry;
}

// Re-stacks `parent`'s children by their y: the one lowest on the screen is drawn in front. Children of
// equal y keep their order.
void SortItems(eng::DisplayObject& parent);

// The scene a wolf lives in: it starts the next wolf when a run has ended.
class WolfDen {
public:
    virtual void PickRandomLoup() = 0;

protected:
    ~WolfDen() = default;
};

// The note a house kind plays on its frame 2 ("" for a kind this table does not know).
std::string_view HouseNoteOf(std::string_view kind);

class Meca_Rue_Maison : public eng::Clip {
public:
    Meca_Rue_Maison(eng::Engine& e, const eng::Symbol* s);

protected:
    void onFirstFrame() override;

private:
    std::string_view note_;
};

class Meca_Robot_Object : public Carried {
public:
    Meca_Robot_Object(eng::Engine& e, const eng::Symbol* s);

    double Vitesse = 0;
    bool IsZibou = false;
    void SetIsZibou(bool b) { IsZibou = b; }

    // The speed of the belt at height y, or `otherwise` between and beyond the belts.
    static double BeltSpeed(float y, double otherwise);
    void Move();

protected:
    void onFirstFrame() override;
    void PickedUp() override;
    void Dropped() override;
    bool CanBeCarried() override;
    // A shell kept on its belt knocks hollow and wobbles where it stands.
    void Refused() override;

private:
    void addKindFrames();
    eng::TweenId grow_[2] = {0, 0};
    bool shellTouched_ = false;
};

class Meca_Sheep : public Carried {
public:
    Meca_Sheep(eng::Engine& e, const eng::Symbol* s);

    int MyTime = 5000;
    eng::TimerId TheTimer = 0;
    void Hop();

protected:
    void onFirstFrame() override;
    void PickedUp() override;
    void Dropped() override;
};

class Meca_Sheep_Wolf : public eng::Clip {
public:
    Meca_Sheep_Wolf(eng::Engine& e, const eng::Symbol* s);
};

class Meca_Halloween_Manor : public eng::Clip {
public:
    Meca_Halloween_Manor(eng::Engine& e, const eng::Symbol* s);
};

void RegisterStreetRobotsSheepClasses(eng::Registry& r);
