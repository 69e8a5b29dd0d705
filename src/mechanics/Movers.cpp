#include "mechanics/Movers.h"

#include "engine/Registry.h"
#include "mechanics/StreetRobotsSheep.h"
#include "mechanics/TouchBehaviours.h"
#include "mechanics/SkySpace.h"
#include "mechanics/Vehicles.h"

void RegisterMoverClasses(eng::Registry& r) {
    RegisterVehicleClasses(r);
    RegisterSkySpaceClasses(r);
    RegisterStreetRobotsSheepClasses(r);
    for (const char* name : {"Sky_Balloon_A_Move", "Meca_Mer_Baleine",
                             "Meca_Mer_Barque", "Meca_Mer_Bouee", "Meca_Mer_Corail", "Meca_Mer_Meduse",
                             "Meca_Mer_Paquebot", "Meca_Mer_Poisson", "Meca_Mer_Poulpe", "Meca_Mer_Shark",
                             "Meca_Mer_Submarine"})
        r.addBase<eng::Clip>(name);
    // The carnival's Zibou balloons pop after a number of touches that the level sets.
    r.addBase<Meca_Touch_Count>("Carnaval_Zibou_Balon");
}
