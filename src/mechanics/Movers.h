// The movers with logic of their own (cars, trains, carts, the jeep, aircraft, birds, clouds, space
// objects, houses, robots, sheep, wolves, the manor) are registered here by the class names the art gives
// them. The vehicles (Vehicles.h) and the street, factory, meadow and manor movers (StreetRobotsSheep.h)
// have their own classes; a mover whose logic is not written yet is a drawn, animated
// clip: its art plays and its children (the hidden items and Zibou) are reachable and touchable.
#pragma once

namespace eng {
class Registry;
}

void RegisterMoverClasses(eng::Registry& r);
