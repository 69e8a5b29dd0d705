// The scenery kinds of the pirate beach and the bedroom, one row per kind as the catalogue writes it.
#include "scenery/SceneryTables.h"
#include "scenery/SpawnRules.h"

namespace scenery {

namespace {
using B = Behaviour;

// Most kinds rest on frame 1 and answer a touch with one gesture and its sound.
SceneryKind tapOnce(std::vector<std::string> names, FrameAction first) {
    return {std::move(names), B::Meca_Touch_Play, {{1, {stop()}}, {2, {std::move(first)}}}};
}

// A gesture between each pair of stops, the same cue at the start of each.
SceneryKind tapCycle(std::vector<std::string> names, const FrameAction& sound, std::vector<int> stops) {
    SceneryKind k{std::move(names), B::Meca_Touch_Play, {}};
    for (int s : stops) {
        k.frames.push_back({s, {stop()}});
        k.frames.push_back({s + 1, {sound}});
    }
    return k;
}

FrameAction woodImpact() { return oneOf("Wood_Impact_", 1, 3); }
FrameAction barrelHit() { return oneOf("Wood_Barrel_Hit_", 1, 3); }
FrameAction pok() { return oneOf("Pok_", 1, 3); }
FrameAction woosh() { return oneOf("Woosh_", 1, 4); }
}  // namespace

const std::vector<SceneryKind>& PirateBedroomKinds() {
    static const std::vector<SceneryKind> table = {
        // --- the pirate beach ---
        tapOnce({"Pirate_Caillou_A", "Pirate_Caillou_B", "Pirate_Caillou_C"}, oneOf("Rock_Hit_", 1, 4)),
        {{"Pirate_Coco"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Wood_Hit_4")}}, {17, {stop()}}, {18, {cue("Wood_Hit_3")}}, {27, {goStop("Cuted")}}}},
        tapCycle({"Pirate_Flag"}, cue("Flag_1"), {1, 6, 11}),
        {{"Pirate_Perroquet"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf({"Feather_1", "Feather_2"}), oneOf("Parrot_", 1, 3)}},
          {12, {stop()}},
          {13, {oneOf({"Feather_1", "Feather_2"}), oneOf("Parrot_", 1, 3)}},
          {23, {stop()}},
          {24, {oneOf({"Feather_1", "Feather_2"}), oneOf("Parrot_", 1, 3)}}}},
        {{"Pirate_Tonneau_B"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {barrelHit()}}, {29, {shake(3, 0.4f), woodImpact()}}}},
        {{"Pirate_Tonneau_C"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {barrelHit()}},
          {11, {shake(2, 0.4f), woodImpact()}},
          {23, {stop()}},
          {24, {barrelHit()}},
          {35, {shake(2, 0.4f), woodImpact()}}}},
        // Level scripts and the draw of the hidden heart reach into the chest through its slot.
        {.names = {"Pirate_Trésor_A"},
         .behaviour = B::Meca_Touch_Play,
         .frames = {{1, {stop()}}, {2, {cue("Door_Open_5")}}, {9, {stop()}}, {10, {cue("Door_Close_5")}}},
         .slots = {"Coeur"}},
        {{"Pirate_Bateau"}, B::Meca_Touch, {{1, {stop()}}, {2, {oneOf("Wood_Hit_", 1, 5)}}}},
        // The crab walks inside a path clip: the path holds still while the crab snaps its claws.
        {{"Pirate_Crab"},
         B::Meca_Touch,
         {{9, {goPlay("Loop")}}, {10, {parentStop(), oneOf("Clac_", 1, 3)}}, {109, {parentPlay()}}}},
        {{"Pirate_Hill_A"}, B::Meca_Touch, {{4, {stop()}}, {5, {cue("Doing_6")}}}},
        // One shake in four lets the palm clip around it play, which drops a coconut.
        {{"Pirate_Palmier"},
         B::Meca_Touch,
         {{1, {stop()}},
          {2, {chance(4, {parentPlay()}), oneOf("Wood_Creak_", 1, 3), oneOf("Grass_Impact_", 1, 3)}}}},
        {{"Pirate_Rame"}, B::Meca_Touch, {{1, {stop()}}, {2, {cue("Doing_7")}}}},
        {.names = {"Pirate_Bush_A", "Pirate_Bush_B"},
         .behaviour = B::Meca_Touch_Count,
         .frames = {{1, {stop()}},
                    {2, {oneOf("Grass_Hit_", 1, 4)}},
                    {13, {goStop("OFF")}},
                    {14, {oneOf("Grass_Impact_", 1, 4)}}}},
        {{"Pirate_Sable_A", "Pirate_Sable_B", "Pirate_Sable_C"},
         B::Meca_Touch_Scrub_Play,
         {{1, {stop()}}, {2, {oneOf("Sand_", 1, 3)}}}},
        {{"Pirate_Coco_2"}, B::Meca_Touch_Remove, {{1, {stop()}}, {2, {cue("Wood_Hit_1")}}, {9, {removeSelf()}}}},
        {{"Pirate_Tonneau_A"},
         B::Meca_Touch_Remove,
         {{1, {stop()}}, {5, {shake(20, 0.9f), oneOf("Explosion_", 1, 3), woodImpact()}}, {7, {removeSelf()}}}},
        {{"Pirate_Palmier_Mesh"}, B::Plain, {{1, {stop()}}, {2, {spawn(spawn_rules::Pirate_Palmier_Mesh())}}}},
        {{"Pirate_Coco_Fallen"},
         B::Plain,
         {{1, {cue("Pop_3")}}, {10, {cue("Pok_1")}}, {18, {cue("Pok_2")}}, {24, {cue("Pok_3")}}, {100, {stop()}}}},
        {{"Pirate_Perroquet_Loop"}, B::Plain, {{1, {randomStart(1, 10)}}, {11, {goPlay("Loop")}}}},

        // --- the bedroom ---
        {{"Chambre_Baguette"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Ding_1")}}, {11, {cue("Ding_4")}}, {19, {cue("Ding_5")}}}},
        tapOnce({"Chambre_Balle"}, oneOf("Ball_Bounce_", 1, 3)),
        tapOnce({"Chambre_Ballon"}, cue("Ball_Catch_1")),
        tapOnce({"Chambre_Bateau_A"}, cue("Pouet_3")),
        tapCycle({"Chambre_Bus"}, cue("Car_Klaxon_3"), {1, 16}),
        {{"Chambre_Camion"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {cue("Car_Klaxon_4"), cue("Mecanic_1")}},
          {16, {stop()}},
          {17, {cue("Car_Klaxon_4"), cue("Mecanic_2")}}}},
        tapOnce({"Chambre_Canard"}, cue("Doing_4")),
        // Only the first of its two gestures honks.
        {{"Chambre_Car_A"}, B::Meca_Touch_Play, {{1, {stop()}}, {2, {cue("Car_Klaxon_1")}}, {13, {stop()}}}},
        tapCycle({"Chambre_Car_B"}, cue("Car_Klaxon_2"), {1, 13}),
        {{"Chambre_Coffre"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Door_Open_5")}}, {6, {stop()}}, {7, {cue("Door_Close_5")}}}},
        tapOnce({"Chambre_Crayon_A"}, cue("Pop_1")),
        tapOnce({"Chambre_Crayon_B"}, cue("Pop_2")),
        // The blocks play a short settle first and rest on frame 4.
        tapCycle({"Chambre_Cubes"}, cue("Doing_6"), {4, 30}),
        {{"Chambre_Fenetre"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Door_Open_4")}}, {7, {stop()}}, {8, {cue("Door_Close_6")}}}},
        tapOnce({"Chambre_Fusée"}, cue("Doing_2")),
        tapCycle({"Chambre_Gant", "Chambre_Sock"}, pok(), {1, 13}),
        tapCycle({"Chambre_Lampe"}, oneOf("Wood_Creak_", 1, 3), {1, 10, 21}),
        tapCycle({"Chambre_Lampe_Chevet"}, oneOf("Wood_Plank_Hit_", 1, 3), {1, 7, 13}),
        tapOnce({"Chambre_Lego"}, cue("Doing_7")),
        tapCycle({"Chambre_Livre_A", "Chambre_Livre_B"}, pok(), {1, 17}),
        tapOnce({"Chambre_Ours_A"}, cue("Pouet_2")),
        tapOnce({"Chambre_Ours_B"}, cue("Pouet_1")),
        {{"Chambre_PlanePaper"}, B::Meca_Touch_Play, {{1, {stop()}}, {2, {woosh()}}, {21, {woosh()}}}},
        {{"Chambre_Plane_Anim"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Doing_8"), woosh()}}, {21, {woosh()}}}},
        {{"Chambre_Porte"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Door_Open_2")}}, {8, {stop()}}, {9, {cue("Door_Close_2")}}}},
        tapOnce({"Chambre_Poupee"}, cue("Pouet_4")),
        // The skittle rests on frame 20 after its wobble; the next touch plays the rest back to frame 1.
        {{"Chambre_Quille"}, B::Meca_Touch_Play, {{1, {stop()}}, {2, {oneOf("Pop_", 4, 6)}}, {20, {stop()}}}},
        tapOnce({"Chambre_Raquette"}, cue("Pop_3")),
        tapOnce({"Chambre_Sword"}, oneOf("Metal_Cling_", 1, 3)),
        {{"Chambre_TableChevet"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Door_Open_9")}}, {7, {stop()}}, {8, {cue("Door_Open_8")}}}},
        tapCycle({"Chambre_Tableau_A", "Chambre_Tableau_B", "Chambre_Tableau_C"}, pok(), {1, 8, 17}),
        // Each touch moves the rug on by one frame; the last runs on through the timeline to frame 1.
        {{"Chambre_Tapis"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, 6, {oneOf("Grass_Hit_", 1, 4), stop()}}, {7, {oneOf("Grass_Hit_", 1, 4)}}}},
        {{"Chambre_Train"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {cue("Train_1"), cue("WindMill_On")}},
          {16, {stop()}},
          {17, {cue("Train_1"), cue("WindMill_On")}}}},
        // The trumpet is raised to the mouth before it sounds.
        {{"Chambre_Trompette"}, B::Meca_Touch_Play, {{1, {stop()}}, {10, {oneOf("Trumpet_", 1, 5)}}}},
        {{"Chambre_Etager"}, B::Meca_Touch, {{1, {stop()}}, {2, {pok()}}}},
        {{"Chambre_Lit_Anim"}, B::Meca_Touch, {{1, {stop()}}, {2, {cue("Boing_1")}}}},
    };
    return table;
}

}  // namespace scenery
