// The sky and space movers: birds, clouds, aeroplanes and the helicopter, hot-air balloons, the
// objects drifting in space (planets, rockets, the saucer, satellites, the comet, the friends) and
// the asteroids that break apart. Aeroplanes, balloons and space objects are carried by the touch that
// begins on them (Carried.h) and dropped where that touch ends, always within the stage. Each
// kind's own frames (its sounds, its loops, a cloud's rebirth) come from one table in SkySpace.cpp.
#pragma once

#include <string>
#include <string_view>

#include "engine/Clip.h"
#include "mechanics/Carried.h"

namespace eng {
class Registry;
}

// In space whatever drifts past an edge of the stage, with room for the largest of them to leave the
// picture, comes back at the opposite edge: `x` and `y` stepped on, then wrapped.
eng::Point WrapInSpace(float x, float y);

class Meca_Sky_Bird : public eng::Clip {
public:
    Meca_Sky_Bird(eng::Engine& e, const eng::Symbol* s);
    bool OppositeSide = false;
    int MoveX = 10;
    void SetSide(bool b) { OppositeSide = b; }
    void Move();
    void Touched();

protected:
    void onFirstFrame() override;
};

class Meca_Sky_Cloud : public eng::Clip {
public:
    Meca_Sky_Cloud(eng::Engine& e, const eng::Symbol* s);
    double MoveX = 3;
    double Rotation = 0;
    void Reborn();
    void Move();

protected:
    void onFirstFrame() override;
};

class Meca_Sky_Plane : public Carried {
public:
    Meca_Sky_Plane(eng::Engine& e, const eng::Symbol* s);
    bool OppositeSide = false;
    double MaxSpeed = 5, Speed = 5, Acceleration = 0.15;
    // Flies the other way, turned to face where it flies.
    void SetSide(bool b);

protected:
    void onFirstFrame() override;
    void PickedUp() override;
    void Dropped() override;

public:
    // One tick of flight; not while it is carried.
    void Move();
};

class Meca_Sky_Montgolfiere : public Carried {
public:
    Meca_Sky_Montgolfiere(eng::Engine& e, const eng::Symbol* s);
    bool GoUp = false;
    double MaxSpeed = 2, Speed = 2, Acceleration = 0.1;
    void SetDirection(bool b) { GoUp = b; }

protected:
    void onFirstFrame() override;
    void PickedUp() override;
    void Dropped() override;

public:
    // One tick of flight; not while it is carried.
    void Move();
};

class Meca_Space_Object : public Carried {
public:
    Meca_Space_Object(eng::Engine& e, const eng::Symbol* s);
    double SpeedX = 0, SpeedY = 0, Rotation = 0;
    void SetSpeed(double x, double y, double rotation) { SpeedX = x, SpeedY = y, Rotation = rotation; }

protected:
    void onFirstFrame() override;
    void PickedUp() override;
    void Dropped() override;

public:
    // One tick of flight; not while it is carried.
    void Move();
};

class Meca_Space_Asteroid : public eng::Clip {
public:
    Meca_Space_Asteroid(eng::Engine& e, const eng::Symbol* s);
    std::string Type = "A";
    bool InvertX = false, InvertY = false, InvertRotation = false;
    double MaxSpeedX = 0, MaxSpeedY = 0, SpeedX = 0, SpeedY = 0, MaxRotation = 0, Rotation = 0;
    double freinage = 1;
    void SetType(std::string_view t) { Type = t; }
    void SetSpeed(double x, double y, double rotation) { SpeedX = x, SpeedY = y, Rotation = rotation; }
    void Move();
    void Touched();

protected:
    void onFirstFrame() override;

private:
    bool breaking_ = false;
};

// Attaches the frame actions the table gives a kind (its cues, loops and rebirth).
void AttachKindFrames(eng::Clip& c);

void RegisterSkySpaceClasses(eng::Registry& r);
