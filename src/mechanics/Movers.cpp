#include "mechanics/Movers.h"

#include "engine/Registry.h"
#include "mechanics/StreetRobotsSheep.h"
#include "mechanics/TouchBehaviours.h"
#include "mechanics/Vehicles.h"

void RegisterMoverClasses(eng::Registry& r) {
    RegisterVehicleClasses(r);
    RegisterStreetRobotsSheepClasses(r);
    for (const char* name : {"Meca_Sky_Bird", "Meca_Sky_Cloud", "Meca_Sky_Plane", "Meca_Sky_Montgolfiere",
                             "Meca_Space_Object", "Meca_Space_Asteroid", "Sky_Balloon_A_Move", "Meca_Mer_Baleine",
                             "Meca_Mer_Barque", "Meca_Mer_Bouee", "Meca_Mer_Corail", "Meca_Mer_Meduse",
                             "Meca_Mer_Paquebot", "Meca_Mer_Poisson", "Meca_Mer_Poulpe", "Meca_Mer_Shark",
                             "Meca_Mer_Submarine"})
        r.addBase<eng::Clip>(name);
    // The carnival's Zibou balloons pop after a number of touches that the level sets.
    r.addBase<Meca_Touch_Count>("Carnaval_Zibou_Balon");
}
