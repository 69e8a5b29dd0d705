// The eleven touch behaviours a scenery object is built on. Each one decides which input the object
// answers and what that input does to its playhead; what the reaction looks and sounds like lives in
// the object's frames (its art and its kind's frame actions). They keep almost no state of their own.
//
// Every behaviour subscribes to its input when it is created. A jump to a label the art lacks does
// nothing. The named child slots are read from the object's present children, so an object whose art
// has no such child simply has an empty slot.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Clip.h"

// How far beyond its drawing, in stage units, a touch still finds what a child looks for (Zibou, a
// heart, a clover, a key, the bonus level's targets) when it lands on nothing else that answers: a
// small child's finger misses by a little.
inline constexpr float kHidingSpotReach = 24;

namespace eng {
class Engine;
struct Symbol;
}  // namespace eng

// Jumps to "Touch" and plays on every touch, restarting a reaction that is under way.
class Meca_Touch : public eng::Clip {
public:
    Meca_Touch(eng::Engine& e, const eng::Symbol* s);
    eng::DisplayObject* Anim() const;  // "Anim", or "anim" as some art spells it
};

// Jumps to "Touch" and plays, but ignores touches while the playhead is on "Touch".
class Meca_Touch_Only : public eng::Clip {
public:
    Meca_Touch_Only(eng::Engine& e, const eng::Symbol* s);
    eng::DisplayObject* Anim() const;
    eng::DisplayObject* Arbre() const;
    eng::DisplayObject* Coeur() const;
};

// Plays on from where the playhead stands; a touch while playing changes nothing.
class Meca_Touch_Play : public eng::Clip {
public:
    Meca_Touch_Play(eng::Engine& e, const eng::Symbol* s);
    eng::DisplayObject* Clef1() const;
    eng::DisplayObject* Coeur() const;
};

// Counts touches: "Touch" while the count allows, "Destroy" on the touch that passes CountMax. While
// the playhead is on "Destroy" a touch is only counted.
class Meca_Touch_Count : public eng::Clip {
public:
    Meca_Touch_Count(eng::Engine& e, const eng::Symbol* s);
    void SetCountMax(int n) { CountMax = n; }
    eng::DisplayObject* PositionFX() const;

    std::int32_t Count = 1;     // one more than the touches counted in the present cycle
    std::int32_t CountMax = 3;  // the highest Count that still plays "Touch"

private:
    void Touched();
};

// Answers its first touch only, by playing on from where the playhead stands.
class Meca_Touch_Remove : public eng::Clip {
public:
    Meca_Touch_Remove(eng::Engine& e, const eng::Symbol* s);

private:
    eng::ListenerId touch_ = 0;
};

// Answers its first touch only, by jumping to "Touch" and playing.
class Meca_Touch_Remove2 : public eng::Clip {
public:
    Meca_Touch_Remove2(eng::Engine& e, const eng::Symbol* s);

private:
    eng::ListenerId touch_ = 0;
};

// A walker on a path animated by its parent: a touch freezes the path and plays "Touch". Only the
// object's own frames set the path going again; the behaviour never does.
class Meca_Touch_Path : public eng::Clip {
public:
    Meca_Touch_Path(eng::Engine& e, const eng::Symbol* s);
};

// Jumps to "Touch" on a touch and on every entry of a sliding finger onto the object or one of its parts.
class Meca_Touch_Scrub : public eng::Clip {
public:
    Meca_Touch_Scrub(eng::Engine& e, const eng::Symbol* s);
};

// Plays on from where it stands on a touch or a sliding finger; a playing object is not disturbed.
class Meca_Touch_Scrub_Play : public eng::Clip {
public:
    Meca_Touch_Scrub_Play(eng::Engine& e, const eng::Symbol* s);
};

// Jumps to "Touch" when the primary pointer goes down on it or slides onto it, ignoring both while the
// playhead is on "Touch".
class Meca_Touch_Scrub_Only : public eng::Clip {
public:
    Meca_Touch_Scrub_Only(eng::Engine& e, const eng::Symbol* s);
};

// Each touch toggles the playhead between running and stopped, with a springy scale pulse and sounds
// chosen by the instance name ("Wind_Mill", "Clock"; any other name toggles silently). The object rests
// stopped after its frame 1, whatever that frame does.
class Meca_Touch_Play_Stop : public eng::Clip {
public:
    Meca_Touch_Play_Stop(eng::Engine& e, const eng::Symbol* s);

    bool isMoving = false;
    float StartScale = 1;  // the horizontal scale when created: the rest scale of the pulse

protected:
    // After the frame 1 actions of every origin (the art's, the added scripts, a scripted kind's own).
    void onFirstFrame() override;

private:
    void Touched();
};
