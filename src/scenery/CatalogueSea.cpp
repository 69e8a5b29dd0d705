// The scenery kinds of the sea, one row per kind as the catalogue writes it. The bubbles, puffs,
// splashes and ink that these kinds and the sea movers spawn are self-removing effects and live in
// the effects table.
#include "scenery/SceneryTables.h"
#include "scenery/SpawnRules.h"

namespace scenery {

const std::vector<SceneryKind>& SeaKinds() {
    static const std::vector<SceneryKind> table = {
        // Tap cycles: each stop ends a gesture, the frame after it sounds the next one.
        {{"Mer_Etoile_Grosse_Anim", "Mer_Etoile_Petite"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf({"Pouet_4", "Pouet_3"})}},
          {8, {stop()}},
          {9, {oneOf({"Pouet_4", "Pouet_3"})}},
          {15, {stop()}},
          {16, {oneOf({"Pouet_4", "Pouet_3"})}}}},
        {{"Mer_Palmier"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf("Wood_Creak_", 1, 3)}},
          {10, {stop()}},
          {11, {oneOf("Wood_Creak_", 1, 3)}},
          {20, {stop()}},
          {21, {oneOf("Wood_Creak_", 1, 3)}}}},
        // The liner's anchor goes down on one touch and comes up on the next.
        {{"Mer_Paquebot_Ancre"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Metal_Chain_1")}}, {19, {stop()}}, {20, {cue("Metal_Chain_1")}}}},
        {{"Mer_Submarin_Fenetre"}, Behaviour::Meca_Touch_Play, {{1, {stop()}}, {2, {oneOf("Car_Window_", 1, 3)}}}},
        {{"Mer_Submarine_Periscope"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Mecanic_2")}}, {15, {stop()}}, {16, {cue("Mecanic_1")}}}},
        // The splash lands where the finger is, along the waves' own line.
        {{"Mer_Vagues"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {spawn(spawn_rules::Mer_Vagues()), oneOf("Water_Splash_", 1, 3)}}}},

        // Label-driven reactions from a still rest frame.
        {{"Mer_Corail_Vivant"}, Behaviour::Meca_Touch, {{1, {stop()}}, {2, {oneOf("Snow_Dry_", 1, 4)}}}},
        {{"Mer_Homar_Anim"}, Behaviour::Meca_Touch, {{1, {stop()}}, {2, {cue("Pouet_4")}}}},
        {{"Mer_Perle_Anim"}, Behaviour::Meca_Touch, {{1, {stop()}}, {2, {oneOf("Clac_", 1, 3)}}}},

        // Seaweed sways all the time, each clump out of step, and rustles when a finger brushes it.
        {{"Mer_Algue_1", "Mer_Algue_2", "Mer_Algue_3", "Mer_Algue_4"},
         Behaviour::Meca_Touch_Scrub_Only,
         {{1, {randomStart(2, 96)}},
          {100, {goPlay("Loop")}},
          {101, {oneOf("Gravel_", 1, 3)}},
          {220, {goPlay("Loop")}}}},

        // One touch each.
        {{"Mer_Coquillage"},
         Behaviour::Meca_Touch_Remove,
         {{1, {turn({0, 360}), stop()}},
          {2, {oneOf("Pop_", 3, 6)}},
          {6, {spawn(spawn_rules::Mer_Coquillage(4))}},
          {7, {spawn(spawn_rules::Mer_Coquillage(3))}},
          {9, {spawn(spawn_rules::Mer_Coquillage(3))}},
          {10, {removeSelf()}}}},
        // The oyster snaps shut for good on its pearl.
        {{"Mer_Huitre_Perle"},
         Behaviour::Meca_Touch_Remove,
         {{1, {stop()}}, {2, {parentRewind(), oneOf("Ding_", 11, 15), oneOf("Pop_", 1, 4)}}, {17, {stop()}}}},
        // A puff of the funnel's smoke bursts and the rest of the smoke stays where it is.
        {{"Mer_Cheminée_FX_Cloud"},
         Behaviour::Meca_Touch_Remove,
         {{1, {stop()}}, {2, {parentStop(), oneOf("Pshit_", 1, 3)}}, {17, {removeSelf()}}}},

        // Idle loops inside the movers, started at random so that twins do not blink or swim together.
        {{"Mer_Baleine_Oeil_Anim"}, Behaviour::Plain, {{1, {randomStart(1, 100)}}, {131, {goPlay("Loop")}}}},
        {{"Mer_Homar_Oeil_Anim"}, Behaviour::Plain, {{1, {randomStart(1, 100)}}, {109, {goPlay("Loop")}}}},
        {{"Mer_Meduse_Bras"}, Behaviour::Plain, {{1, {randomStart(3, 57)}}, {61, {goPlay("Loop")}}}},
        {{"Mer_Poisson_Jaune_Nage"}, Behaviour::Plain, {{1, {randomStart(2, 26)}}, {25, {goPlay("Loop")}}}},
        {{"Mer_Poisson_Rouge_Nage"}, Behaviour::Plain, {{1, {randomStart(2, 26)}}, {22, {goPlay("Loop")}}}},
        {{"Mer_Poisson_Vert_Nage"}, Behaviour::Plain, {{1, {randomStart(2, 26)}}, {28, {goPlay("Loop")}}}},

        // Looks drawn once, when the clip is created.
        {{"Mer_Bubble_Random"}, Behaviour::Plain, {{1, {randomStill(2, 4)}}}},
        {{"Mer_Coquillage_Random"}, Behaviour::Plain, {{1, {randomStill(1, 8)}}}},
        {{"Mer_Corail_Coque_Random"}, Behaviour::Plain, {{1, {randomStill(1, 5)}}}},

        // The front plane: no actions; the draw of the hidden friends reaches its movers by name.
        {.names = {"Mer_Plan1"}, .behaviour = Behaviour::Plain, .slots = {"Barque", "Boat", "Island", "Submarine"}},
    };
    return table;
}

}  // namespace scenery
