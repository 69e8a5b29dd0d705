// The movers with logic of their own (cars, trains, carts, the jeep, aircraft, birds, clouds, space
// objects, sheep, the manor) are registered here by the class names the art gives them. The vehicles
// have their own classes (Vehicles.h); a mover whose logic is not written yet is a drawn, animated
// clip: its art plays and its children (the hidden items and Zibou) are reachable and touchable.
#pragma once

namespace eng {
class Registry;
}

void RegisterMoverClasses(eng::Registry& r);
