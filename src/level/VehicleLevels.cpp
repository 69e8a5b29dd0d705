/*
 * Gives the vehicles of three levels their opening state and hangs the repeating work on tick
 * callbacks: smoke from the locomotive, and traffic lights that hold or release their lanes. The
 * road gathers its cars into lists once, at set-up, and reads the lights again on each tick. The
 * lists hold weak references, so a car that has gone is skipped and not kept alive.
 */
#include "level/VehicleLevels.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "mechanics/Vehicles.h"

namespace {

// A number with no car behind it is left out, so a list can be shorter than its range.
Level10::Cars carsNamed(eng::DisplayObject& scene, int from, int to) {
    Level10::Cars out;
    for (int i = from; i <= to; ++i)
        if (auto* c = dynamic_cast<Meca_Car_Object*>(scene.childByName("Car_" + std::to_string(i))))
            out.push_back(c->weak_from_this());
    return out;
}

// The lock keeps a car alive during the call. The static cast relies on carsNamed having stored
// nothing but Meca_Car_Object instances.
template <class F>
void eachCar(const Level10::Cars& cars, F&& f) {
    for (const auto& w : cars)
        if (auto o = w.lock(); o && !o->disposed()) f(static_cast<Meca_Car_Object&>(*o));
}

void setLane(const Level10::Cars& cars, eng::DisplayObject* light) {
    // A light that is absent or of another class counts as not red, so its lane keeps driving.
    auto* l = dynamic_cast<Car_Feu_Tricolore*>(light);
    const bool red = l && l->TrafficLight_Is_Red;
    eachCar(cars, [red](Meca_Car_Object& c) { c.CanMove = !red; });
}

}  // namespace

void Level2::SetUpLevel() {
    // The train begins split over both tracks: the last six wagons run leftwards on the upper one.
    for (int i = 4; i <= 9; ++i)
        if (auto* w = dynamic_cast<Meca_Train_Object*>(childByName("Wagon_" + std::to_string(i)))) w->ChangeSensToLeft();
    if (eng::DisplayObject* loco = childByName("Loco")) {
        engine().prewarm("Train_FX_Smoke_Loco");
        engine().scheduler().everyTick(loco->shared_from_this(), [this] { Smoke_FX(); });
    }
}

void Level2::Smoke_FX() {
    eng::Engine& e = engine();
    eng::Random& r = e.random();
    // One tick in eight on average: a draw of 0.1 gives 1 and puffs, 0.2 gives 2 and does not.
    if (std::ceil(r.next() * 8) != 1) return;
    auto* loco = dynamic_cast<Meca_Train_Object*>(childByName("Loco"));
    if (!loco) return;
    auto puff = e.create("Train_FX_Smoke_Loco");
    if (!puff) return;
    // The scale runs from 1 to 1.25; a draw of 0.5 gives 1.125.
    const float s = static_cast<float>(1.25 - r.next() / 4);
    puff->setPosition(loco->x() + (loco->IsToTheLeft() ? -60.0f : 65.0f), loco->y() - 220);
    puff->setRotation(static_cast<float>(r.next() * 50 - 25));
    puff->setScaleX(s);
    puff->setScaleY(s);
    // Behind the locomotive and behind the object just behind it.
    addBehind(puff, loco);
}

void Level8::SetUpLevel() {
    for (int i = 1; i <= 4; ++i)
        if (eng::DisplayObject* p = childByName("Path_" + std::to_string(i)))
            if (eng::Clip* c = p->asClip()) c->gotoAndPlay(static_cast<int>(std::ceil(engine().random().next() * 400 + 1)));
}

void Level10::SetUpLevel() {
    Cars_Bottom = carsNamed(*this, 1, 12);
    Cars_Top = carsNamed(*this, 13, 24);
    // The fast and slow lists overlap the lane lists: car 10 is in both Cars_Bottom and
    // Cars_Bottom_Fast. Cars 5 to 8 and 17 to 20 are in neither speed group and keep the speed
    // they were built with.
    Cars_Bottom_Fast = carsNamed(*this, 9, 12);
    Cars_Top_Fast = carsNamed(*this, 21, 24);
    Cars_Bottom_Slow = carsNamed(*this, 1, 4);
    Cars_Top_Slow = carsNamed(*this, 13, 16);
    eachCar(Cars_Top, [](Meca_Car_Object& c) { c.MovingSens = "ToTheRight"; });
    auto speed = [](double v) {
        return [v](Meca_Car_Object& c) { c.Vitesse = c.MaxVitesse = v; };
    };
    eachCar(Cars_Bottom_Slow, speed(4));
    eachCar(Cars_Top_Slow, speed(4));
    eachCar(Cars_Bottom_Fast, speed(6));
    eachCar(Cars_Top_Fast, speed(6));
    engine().scheduler().everyTick(shared_from_this(), [this] { Circulation(); });
}

void Level10::Circulation() {
    setLane(Cars_Top, childByName("Traffic_Light_Top"));
    setLane(Cars_Bottom, childByName("Traffic_Light_Bottom"));
}
