#include "mechanics/Movers.h"

#include "engine/Registry.h"
#include "scenery/Sea.h"
#include "mechanics/StreetRobotsSheep.h"
#include "mechanics/TouchBehaviours.h"
#include "mechanics/SkySpace.h"
#include "mechanics/Vehicles.h"

void RegisterMoverClasses(eng::Registry& r) {
    RegisterVehicleClasses(r);
    RegisterSkySpaceClasses(r);
    RegisterStreetRobotsSheepClasses(r);
    RegisterSeaClasses(r);
    for (const char* name : {"Sky_Balloon_A_Move"})
        r.addBase<eng::Clip>(name);
    // The carnival's Zibou balloons pop after a number of touches that the level sets.
    r.addBase<Meca_Touch_Count>("Carnaval_Zibou_Balon");
}
