// The scenery kinds of the road, the sheep meadow, the street and the robot factory, one row per kind as the catalogue writes it.
#include <string>
#include <utility>
#include <vector>

#include "engine/Clip.h"
#include "mechanics/StreetRobotsSheep.h"
#include "scenery/Interpreter.h"
#include "scenery/SceneryTables.h"

namespace scenery {

namespace {

using B = Behaviour;

// A robot lamp's touch: it toggles between lit and unlit, and its Etat says which one it is in, so
// that a lamp the level script lit goes out on its first touch.
void lampSwitch(eng::Clip& self, Scripted& script) {
    if (script.var("Etat") != 0) {
        script.setVar("Etat", 0);
        self.gotoAndPlay("OFF");
    } else {
        script.setVar("Etat", 1);
        self.gotoAndPlay("ON");
    }
}

// The factory floor draws its children by height, as the robots ask it again after every drop.
void sortItems(eng::Clip& self, Scripted&) { SortItems(self); }

// A lamp: dark on STOP until touched; "ON" lights it, its lit loop ends on `loopEnd`, "OFF" puts it out
// with `offCue` and rests on `rest`, and `rest` + 1 ("Touch") is the switch.
SceneryKind lamp(std::string name, int loopEnd, const char* offCue, int rest) {
    return {.names = {std::move(name)},
            .behaviour = B::Meca_Touch,
            .frames = {{1, {setVar("Etat", 0), goPlay("STOP")}},
                       {2, {oneOf("Pok_", 1, 3), cue("Bip_6")}},
                       {loopEnd, {goPlay("ON_Loop")}},
                       {loopEnd + 1, {oneOf("Pok_", 1, 3), cue(offCue)}},
                       {rest, {stop()}},
                       {rest + 1, {custom(lampSwitch)}}},
            .labels = {"ON", "OFF"},
            .variables = {{"Etat", 0}}};
}

// An eye loop started out of step with its twins.
SceneryKind eyes(std::string name, int last) {
    return {{std::move(name)}, B::Plain, {{1, {randomStart(2, last)}}, {last, {goPlay("Loop")}}}};
}

// A load of a vehicle: one hop with one cue.
SceneryKind load(std::string name, std::string sound) {
    return {{std::move(name)}, B::Meca_Touch_Play, {{1, {stop()}}, {2, {cue(std::move(sound))}}}};
}

}  // namespace

const std::vector<SceneryKind>& RoadSheepStreetRobotKinds() {
    static const std::vector<SceneryKind> table = [] {
        const auto window = [] { return oneOf("Car_Window_", 1, 3); };
        const auto woodAndGrass = [] {
            return std::vector<FrameAction>{oneOf("Wood_Creak_", 1, 3), oneOf("Grass_Impact_", 1, 3)};
        };
        const auto antenna = [] { return oneOf("Pop_", 4, 6); };
        const auto knock = [] { return oneOf("Pok_", 1, 3); };
        std::vector<SceneryKind> t = {
            // The road.
            {{"Car_A_Vitre_AR", "Car_B_Vitre", "Car_Bus_Vitre_AR", "Car_Bus_Vitre_AV", "Car_C_Vitre_AR", "Car_C_Vitre_AV",
              "Camion_Vitre_AV"},
             B::Meca_Touch_Play,
             {{1, {stop()}}, {2, {window()}}, {15, {stop()}}, {16, {window()}}}},
            {{"Car_A_Vitre_AV"}, B::Meca_Touch_Play, {{1, {stop()}}, {2, {window()}}, {14, {stop()}}, {15, {window()}}}},
            {{"Car_Bus_Vitre_Porte"}, B::Meca_Touch_Play, {{1, {stop()}}, {2, {cue("Bus_Door_1")}}}},
            {{"Car_C1_Coffre", "Car_C2_Coffre", "Car_C3_Coffre"},
             B::Meca_Touch_Play,
             {{3, {stop()}}, {4, {cue("Pok_1")}}, {15, {stop()}}, {16, {cue("Pok_2")}}}},
            {{"Camion_Echelle"},
             B::Meca_Touch_Play,
             {{1, {stop()}}, {2, {cue("Mecanic_2")}}, {10, {stop()}}, {11, {cue("Mecanic_1")}}}},
            {{"Car_Carton_A", "Car_Carton_B", "Car_Carton_C", "Car_Carton_D"},
             B::Meca_Touch_Play,
             {{1, {stop()}}, {2, {oneOf({"Pop_1", "Pop_3", "Pop_2"})}}}},
            load("Car_Divers_A", "Pouet_3"),
            load("Car_Divers_B", "Metal_Hit_3"),
            load("Car_Divers_C", "Pouet_2"),
            load("Car_Jardinage_A", "Metal_Hit_2"),
            load("Car_Jardinage_B", "Pouet_1"),
            load("Car_Jardinage_C", "Grass_Impact_3"),

            // The sheep meadow.
            {{"Sheep_Tree_A"},
             B::Meca_Touch_Play,
             {{1, {stop()}}, {2, woodAndGrass()}, {16, {stop()}}, {17, woodAndGrass()}, {31, {stop()}}, {32, woodAndGrass()}}},
            {{"Sheep_Fence_A"},
             B::Meca_Touch,
             {{4, {stop()}}, {5, {cue("Doing_1"), oneOf("Wood_Hit_", 1, 3)}}, {28, {oneOf("Grass_Hit_", 1, 4)}}}},
            {{"Sheep_Hill_A"}, B::Meca_Touch, {{4, {stop()}}, {5, {cue("Boing_1")}}}},
            {{"Sheep_Rock_A", "Sheep_Rock_B"},
             B::Meca_Touch,
             {{4, {stop()}}, {5, {oneOf("Rock_Hit_", 1, 4)}}, {48, {shake(2, 0.7f), oneOf("Rock_Impact_", 1, 4)}}}},
            {{"Sheep_Bush_A"},
             B::Meca_Touch_Count,
             {{1, {stop()}},
              {2, {oneOf("Grass_Hit_", 1, 4)}},
              {13, {goStop("OFF")}},
              {14, {oneOf("Grass_Hit_", 1, 4), oneOf("Grass_Impact_", 1, 3)}}}},
            {{"Sheep_Oeil_Anim"}, B::Plain, {{1, {randomStart(1, 200)}}, {200, {goPlay("Loop")}}}},

            // The street.
            {{"Rue_Door_A", "Rue_Door_B", "Rue_Door_C", "Rue_Door_D", "Rue_Door_F", "Rue_Door_G", "Rue_Door_H", "Rue_Door_I"},
             B::Meca_Touch_Play,
             {{1, {stop()}}, {2, {oneOf({"Door_Open_2", "Door_Open_7", "Door_Close_2"})}}}},
            {{"Rue_Window_A", "Rue_Window_B", "Rue_Window_C", "Rue_Window_D"},
             B::Meca_Touch_Play,
             {{1, {stop()}}, {2, {oneOf({"Door_Open_4", "Door_Open_8", "Door_Open_9", "Door_Open_10"})}}}},
            {.names = {"Rue_Store_A", "Rue_Store_B", "Rue_Store_C", "Rue_Store_D", "Rue_Store_E", "Rue_Store_F"},
             .behaviour = B::Meca_Touch_Play,
             .frames = {{1, {stop()}},
                        {2, {oneOf({"Door_Open_1", "Door_Open_5", "Door_Open_6"})}},
                        {10, {stop()}},
                        {11, {oneOf({"Door_Close_1", "Door_Close_4", "Door_Close_5", "Door_Close_6"})}}},
             // the houses close some shutters by sending them there
             .labels = {"Closing"}},
            {{"Rue_Antenne_A"},
             B::Meca_Touch_Play,
             {{1, {stop()}}, {2, {antenna()}}, {9, {stop()}}, {10, {antenna()}}, {17, {stop()}}, {18, {antenna()}}}},
            {{"Rue_Cheminée_FX_Cloud"},
             B::Meca_Touch_Play,
             {{1, {stop()}}, {2, {parentStop(), oneOf("Pshit_", 1, 3)}}, {75, {parentRestart()}}}},
            {{"Rue_Fleur_A", "Rue_Fleur_B"}, B::Meca_Touch_Play, {{1, {stop()}}, {2, {oneOf("Grass_Impact_", 1, 4)}}}},
            {{"Rue_Paillasson"},
             B::Meca_Touch_Play,
             {{1, {stop()}}, {2, 6, {knock(), stop()}}, {7, {knock(), goStop(1)}}}},
            {{"Rue_Poubelle"},
             B::Meca_Touch_Play,
             {{1, {stop()}}, {2, {oneOf("Metal_Impact_", 1, 3)}}, {19, {oneOf("Metal_Close_", 1, 3)}}}},
            {{"Rue_Street_Light"},
             B::Meca_Touch_Play,
             {{1, {stop()}},
              {2, {cue("Doing_6")}},
              {10, {stop()}},
              {11, {cue("Doing_6")}},
              {20, {stop()}},
              {21, {cue("Doing_6")}},
              {30, {stop()}}}},

            // The robot factory.
            lamp("Robot_Lampe_Jaune", 47, "Bip_5", 59),
            lamp("Robot_Lampe_Rouge_Anim", 45, "Bip_4", 57),
            lamp("Robot_Lampe_Vert", 50, "Bip_4", 62),
            {{"Robot_Fleche"},
             B::Meca_Touch,
             {{41, {goPlay("Loop")}}, {42, {cue("Doing_4"), oneOf("Metal_Impact_", 1, 3)}}}},
            {{"Robot_Vis_A", "Robot_Vis_B", "Robot_Vis_C"},
             B::Meca_Touch_Remove,
             {{1, {stop()}}, {2, {oneOf({"Pop_4", "Pop_3"}), oneOf("Metal_Cling_", 1, 3)}}, {15, {removeSelf()}}}},
            eyes("Robot_Robot_Cochon_Yeux_Anim", 121),
            eyes("Robot_Robot_Ecureuil_Yeux_Anim", 120),
            eyes("Robot_Robot_Lapin_Yeux_Anim", 155),
            eyes("Robot_Robot_Zibou_Yeux_Anim", 250),
            eyes("Robot_Robot_Renard_Yeux_Anim", 175),
            {{"Robot_Container"}, B::Plain, {{1, {custom(sortItems)}}}},
        };
        return t;
    }();
    return table;
}

}  // namespace scenery
