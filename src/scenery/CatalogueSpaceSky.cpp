// The scenery kinds of space and the sky, one row per kind as the catalogue writes it.
// The debris, burst lines, comet trail and feather effects of these levels only remove themselves,
// so they live with the other self-removing effects.
#include "scenery/SceneryTables.h"

namespace scenery {

const std::vector<SceneryKind>& SpaceSkyKinds() {
    static const std::vector<SceneryKind> table = {
        // --- level 6, space ---
        {{"Space_Hublot_Rocket_A"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Door_Space_1")}}, {10, {stop()}}, {11, {cue("Door_Space_1")}}}},
        {{"Space_Ovni_Cockpit"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Door_Space_2")}}, {10, {stop()}}, {11, {cue("Door_Space_2")}}}},
        {{"Space_Satellite_Wings"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Mecanic_1")}}, {10, {stop()}}, {11, {cue("Mecanic_2")}}}},
        {{"Space_Star_A"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf("Ding_", 11, 15)}},
          {12, {stop()}},
          {13, {oneOf("Ding_", 11, 15)}},
          {23, {stop()}},
          {24, {oneOf("Ding_", 11, 15)}}}},

        // --- level 9, the sky ---
        {{"Sky_Helico_A_Cockpit"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Mecanic_1")}}, {10, {stop()}}, {11, {cue("Mecanic_2")}}}},
        {{"Sky_Plane_B_Cockpit", "Sky_Plane_B_Hublot"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {oneOf("Car_Window_", 1, 3)}}}},
        // The moon keeps no day-or-night state: its two gestures in turn switch the background.
        {{"Sky_Lune"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {tellSibling("fond", goPlay("toNight")), cue("Owl_1")}},
          {18, {stop()}},
          {19, {tellSibling("fond", goPlay("toDay")), cue("Roster_1")}}}},
        {{"Sky_Star"}, Behaviour::Meca_Touch_Only, {{1, {stop()}}, {2, {oneOf("Ding_", 11, 15)}}}},
        // A popped balloon sends its flight clip back to frame 1, which places it at a new x.
        {.names = {"Sky_Balloon_A", "Sky_Balloon_B", "Sky_Balloon_C", "Sky_Balloon_D"},
         .behaviour = Behaviour::Meca_Touch_Only,
         .frames = {{33, {goPlay("Loop")}}, {34, {oneOf("Balloon_Pop_", 1, 3)}}, {38, {parentRestart()}}},
         .slots = {"Coeur"}},
        // The other three flight clips take this behaviour through their art's class.
        {{"Sky_Balloon_A_Move"}, Behaviour::Plain, {{1, {place({0, 1000})}}}},
    };
    return table;
}

}  // namespace scenery
