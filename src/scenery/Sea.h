// The sea movers of the bonus level: the whale, the fish (shoals, sunfish, turtle), the shark and the
// submarine cruise across and turn at the edges; the rowing boat and the liner sail one way and come
// round again; the buoys and the corals stay put; the jellyfish and the octopus rise and dash; the
// swimming friends drift and bounce until they are found. Positions are in the coordinates of the
// plane that holds them, speeds in pixels per tick.
//
// Every mover answers a touch; all but the buoys and the corals move on every tick from their first
// frame. The submarine trails bubbles, the liner smoke, the jellyfish bubbles and the octopus ink
// while they react; each effect removes itself. Each kind's own frames (its sounds, its loops, the
// shark's splash) are catalogue rows of their own (SeaMoverKinds), played by the one interpreter.
#pragma once

#include <string>
#include <vector>

#include "engine/Clip.h"
#include "engine/Scheduler.h"
#include "scenery/SceneryKind.h"

namespace eng {
class Registry;
}

// What the cruisers, boats and risers share: a speed that recovers, a tilt that alternates on each
// touch, and a rest depth that a touch's bob comes back to.
class SeaMover : public eng::Clip {
public:
    SeaMover(eng::Engine& e, const eng::Symbol* s);

    double Speed = 0;
    double MaxSpeed = 0;
    double Acceleration = 0;
    float RotateRatio = -3;  // the tilt the next touch starts from; its sign flips on every touch
    float CurrentY = 0;

protected:
    double r();
    // y from CurrentY + dy back to CurrentY, replacing a bob under way.
    void bob(float dy, float seconds);
    // Rotation from `rest` + RotateRatio back to `rest`; then the next touch tilts the other way.
    void tilt(float rest, float seconds);
    // A new rest depth somewhere in the open water, where the object now swims.
    void newDepth();

private:
    eng::TweenId bob_ = 0, tilt_ = 0;
};

// The whale, the fish, the shark and the submarine: across the scene and back, turning at the edges.
class SeaCruiser : public SeaMover {
public:
    SeaCruiser(eng::Engine& e, const eng::Symbol* s);
    std::string theDirection = "Left";
    bool HeadsLeft() const { return theDirection == "Left"; }
    // One tick of swimming.
    void Move();

    static constexpr float kTurnLeftOf = -280, kTurnRightOf = 1300;

protected:
    void onFirstFrame() override;
    // What a cruiser does on its tick before it swims; false to skip the swim this tick.
    virtual bool BeforeSwim() { return true; }
    // Facing the new direction after a turn.
    virtual void Face(bool right);
    virtual bool NewDepthOnTurn() const { return true; }
};

class Meca_Mer_Baleine : public SeaCruiser {
public:
    Meca_Mer_Baleine(eng::Engine& e, const eng::Symbol* s);
    void Touched();
};

// Shoals, the sunfish and the turtle: each fish has its own top speed and size.
class Meca_Mer_Poisson : public SeaCruiser {
public:
    Meca_Mer_Poisson(eng::Engine& e, const eng::Symbol* s);
    bool CanMove = true;
    float ScaleStart = 1;
    // The sunfish and the turtle hold still during their touch reaction.
    void SetMove(bool b) { CanMove = b; }
    void Touched();

protected:
    void onFirstFrame() override;
    bool BeforeSwim() override { return CanMove; }
    void Face(bool right) override;
};

// Patrols at one speed that a touch never takes away, at one depth.
class Meca_Mer_Shark : public SeaCruiser {
public:
    Meca_Mer_Shark(eng::Engine& e, const eng::Symbol* s);
    void Touched();

protected:
    bool NewDepthOnTurn() const override { return false; }
};

class Meca_Mer_Submarine : public SeaCruiser {
public:
    Meca_Mer_Submarine(eng::Engine& e, const eng::Symbol* s);
    void Touched();
    // One tick of the bubble trail behind the propeller.
    void Bubbles();

    void onFirstFrame() override;

protected:
    bool BeforeSwim() override;
};

// Sails left and comes round again at the right.
class Meca_Mer_Barque : public SeaMover {
public:
    Meca_Mer_Barque(eng::Engine& e, const eng::Symbol* s);
    void Move();
    void Touched();

protected:
    void onFirstFrame() override;
};

// Sails right and comes round again at the left, smoking from its funnel.
class Meca_Mer_Paquebot : public SeaMover {
public:
    Meca_Mer_Paquebot(eng::Engine& e, const eng::Symbol* s);
    void Move();
    void Touched();
    void Smoke();

protected:
    void onFirstFrame() override;
};

// Floats where it was placed (shifted a little at random) and bobs on a touch.
class Meca_Mer_Bouee : public SeaMover {
public:
    Meca_Mer_Bouee(eng::Engine& e, const eng::Symbol* s);
    float CurrentRotate = 0;
    void Touched();

protected:
    void onFirstFrame() override;
};

// One of four looks at random; each touch shows the next look until the last.
class Meca_Mer_Corail : public SeaMover {
public:
    Meca_Mer_Corail(eng::Engine& e, const eng::Symbol* s);
    float CurrentRotate = 0;
    void Touched();

protected:
    void onFirstFrame() override;
};

// The jellyfish and the octopus: rise slowly, dash on a touch, come back from the deep.
class SeaRiser : public SeaMover {
public:
    SeaRiser(eng::Engine& e, const eng::Symbol* s, double minSpeed, double decay, double dash);
    double MinSpeed;
    bool WithFX = false;
    void MakeFX(bool b) { WithFX = b; }
    void Move();
    void Touched();

protected:
    void onFirstFrame() override;
    virtual void Emit() = 0;

private:
    double dash_;
};

class Meca_Mer_Meduse : public SeaRiser {
public:
    Meca_Mer_Meduse(eng::Engine& e, const eng::Symbol* s);
    void onFirstFrame() override;

protected:
    void Emit() override;  // one bubble
};

class Meca_Mer_Poulpe : public SeaRiser {
public:
    Meca_Mer_Poulpe(eng::Engine& e, const eng::Symbol* s);

protected:
    void Emit() override;  // two ink blots
};

// A friend (or Zibou) swimming freely: drifts and bounces inside its box until touched, then stays
// where it was found; every touch replays its "Touch" stretch.
class Meca_Mer_Nageur : public eng::Clip {
public:
    Meca_Mer_Nageur(eng::Engine& e, const eng::Symbol* s);
    double SpeedX = 0, SpeedY = 0;
    bool Swimming() const { return swimming_; }
    void Move();
    void Touched();

    static constexpr float kLeft = -200, kRight = 1200, kTop = 500, kBottom = 3000;

protected:
    void onFirstFrame() override;

private:
    bool swimming_ = true;
    float restRotation_ = 0;
    eng::TweenId spin_ = 0;
};

// The frames of the kinds built on the sea mechanics, one catalogue row each.
const std::vector<scenery::SceneryKind>& SeaMoverKinds();

void RegisterSeaClasses(eng::Registry& r);
