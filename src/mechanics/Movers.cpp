#include "mechanics/Movers.h"

#include "engine/Registry.h"
#include "mechanics/TouchBehaviours.h"

void RegisterMoverClasses(eng::Registry& r) {
    for (const char* name : {"Meca_Car_Object", "Meca_Train_Object", "Meca_Mines_Charriot", "Meca_Zoo_Jeep",
                             "Meca_Sky_Bird", "Meca_Sky_Cloud", "Meca_Sky_Plane", "Meca_Sky_Montgolfiere",
                             "Meca_Space_Object", "Meca_Space_Asteroid", "Meca_Rue_Maison", "Meca_Robot_Object",
                             "Meca_Sheep", "Meca_Halloween_Manor", "Sky_Balloon_A_Move"})
        r.addBase<eng::Clip>(name);
    // The carnival's Zibou balloons pop after a number of touches that the level sets.
    r.addBase<Meca_Touch_Count>("Carnaval_Zibou_Balon");
}
