// Vehicles: the road's cars and traffic lights, the train's locomotive and wagons, the mine carts and
// the zoo jeep. Cars, the train and the jeep move themselves on every tick once their first frame has
// run; each kind plays its own sound on its frame 2, which a touch reaches by setting the frames
// playing. Speeds are in scene pixels per tick; the level scripts set the fields before the first tick.
#pragma once

#include <string>
#include <string_view>

#include "engine/Clip.h"

namespace eng {
class Registry;
}

// The sound a vehicle kind plays on its frame 2 ("" for a kind this table does not know).
std::string_view VehicleCueOf(std::string_view kind);

class Meca_Car_Object : public eng::Clip {
public:
    Meca_Car_Object(eng::Engine& e, const eng::Symbol* s);

    bool CanMove = true;
    std::string MovingSens = "ToTheLeft";
    double Vitesse = 5;
    double MaxVitesse = 5;
    static constexpr double Freinage = 0.2;

    // One tick of driving or braking.
    void Move();

protected:
    void onFirstFrame() override;

private:
    void Touched();
    std::string_view horn_;
};

class Car_Feu_Tricolore : public eng::Clip {
public:
    Car_Feu_Tricolore(eng::Engine& e, const eng::Symbol* s);
    bool TrafficLight_Is_Red = false;
};

class Meca_Train_Object : public eng::Clip {
public:
    Meca_Train_Object(eng::Engine& e, const eng::Symbol* s);

    std::string MovingSens = "ToTheRight";
    double Vitesse = 4;

    void ChangeSensToLeft();
    bool IsToTheLeft() const { return MovingSens == "ToTheLeft"; }
    void Move();

    static constexpr float kUpperTrackY = 356, kLowerTrackY = 656;
    static constexpr float kTurnRight = 1400, kTurnLeft = -500;

protected:
    void onFirstFrame() override;

private:
    std::string_view cue_;
};

class Meca_Mines_Charriot : public eng::Clip {
public:
    Meca_Mines_Charriot(eng::Engine& e, const eng::Symbol* s);
};

class Meca_Zoo_Jeep : public eng::Clip {
public:
    Meca_Zoo_Jeep(eng::Engine& e, const eng::Symbol* s);

    bool CanMove = true;
    std::string MovingSens = "ToTheRight";
    double Vitesse = 5;
    double MaxVitesse = 5;
    double Freinage = 0.3;

    void Move();
    void Touched();

protected:
    void onFirstFrame() override;
};

void RegisterVehicleClasses(eng::Registry& r);
