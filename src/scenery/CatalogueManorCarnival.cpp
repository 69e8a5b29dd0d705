// The scenery kinds of the haunted manor and the carnival, one row per kind as the catalogue writes it.
// The confetti pieces and the fox's magic sparkle only play once and remove themselves: they stand
// with the other self-removing effects in EffectKinds.cpp.
#include "scenery/SceneryTables.h"
#include "scenery/SpawnRules.h"

namespace scenery {

namespace {

// A pumpkin: an idle loop, a knock on "Touch" that returns to "Loop" on `knockEnd`, and on "Destroy"
// (the frame after) a splash with a small shake four frames later.
SceneryKind pumpkin(std::string name, int knockEnd) {
    return {{std::move(name)},
            Behaviour::Meca_Touch_Count,
            {{101, {goPlay("Loop")}},
             {102, {oneOf("Pok_", 1, 3)}},
             {knockEnd, {goPlay("Loop")}},
             {knockEnd + 1, {cue("Splash_1")}},
             {knockEnd + 5, {shake(4, 0.7f)}}}};
}

// A carnival balloon: out of step with its neighbours from frame 1, a pop on "Touch" (frame 81 of the
// art) and back to "Loop" at the end of the pop, which is where each colour's art differs.
SceneryKind balloon(std::string name, int popEnd) {
    return {{std::move(name)},
            Behaviour::Meca_Touch_Only,
            {{1, {randomStart(1, 80)}},
             {80, {goPlay("Loop")}},
             {81, {oneOf("Balloon_Pop_", 1, 3), shake(2, 0.7f)}},
             {popEnd, {goPlay("Loop")}}}};
}

// The simplest tap cycle: rest on frame 1, one gesture with its cue from frame 2.
SceneryKind oneGesture(std::vector<std::string> names, Behaviour b, FrameAction gestureCue) {
    return {std::move(names), b, {{1, {stop()}}, {2, {std::move(gestureCue)}}}};
}

}  // namespace

const std::vector<SceneryKind>& ManorCarnivalKinds() {
    static const std::vector<SceneryKind> table = {
        // --- the haunted manor ---
        {{"Halloween_Bat"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf("Bats_Flying_", 1, 3)}},
          {25, {stop()}},
          {26, {oneOf("Bats_Flying_", 1, 3)}},
          {50, {stop()}},
          {51, {oneOf("Bats_Flying_", 1, 3)}}}},
        oneGesture({"Halloween_Fence"}, Behaviour::Meca_Touch_Play, oneOf("Metal_Cling_", 1, 3)),
        // The level script puts Halloween_Lampadaire_01 out by jumping it to "OFF".
        {{"Halloween_Lampadaire"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {oneOf("Metal_Hit_", 1, 5)}}, {13, {stop()}}, {14, {oneOf("Metal_Hit_", 1, 5)}}},
         {},
         {"OFF"}},
        {{"Halloween_Lampe"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Pop_6")}}, {15, {stop()}}, {16, {cue("Doing_6")}}}},
        oneGesture({"Halloween_Manoir_Porte"}, Behaviour::Meca_Touch_Play, cue("Door_Close_3")),
        oneGesture({"Halloween_Manoir_Volet_A"}, Behaviour::Meca_Touch_Play, cue("Door_Open_2")),
        oneGesture({"Halloween_Manoir_Volet_B"}, Behaviour::Meca_Touch_Play, cue("Door_Close_2")),
        oneGesture({"Halloween_Manoir_Volet_C"}, Behaviour::Meca_Touch_Play, cue("Door_Open_3")),
        oneGesture({"Halloween_Marmite"}, Behaviour::Meca_Touch_Play, oneOf("Blow_", 1, 3)),
        {{"Halloween_Moon"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf({"Owl_1", "Owl_2"})}},
          {10, {stop()}},
          {11, {oneOf({"Owl_1", "Owl_2"})}},
          {20, {stop()}},
          {21, {oneOf({"Owl_1", "Owl_2"})}}},
         {"Clef1"}},
        {{"Halloween_Spider"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Spider_1")}}, {17, {stop()}}, {18, {cue("Spider_2")}}}},
        // A star sets the thunder off: the background `fond` is its sibling.
        oneGesture({"Halloween_Star"}, Behaviour::Meca_Touch_Play, tellSibling("fond", goPlay("ON"))),
        oneGesture({"Halloween_Tombe_A", "Halloween_Tombe_B", "Halloween_Tombe_C"}, Behaviour::Meca_Touch_Play,
                   oneOf("Rock_Impact_", 1, 3)),
        // Walks inside a path clip; the touch freezes the path and frame 88 sets it walking again.
        {{"Halloween_Souris"},
         Behaviour::Meca_Touch_Path,
         {{7, {goPlay("Loop")}}, {8, {cue("Mouse_1")}}, {88, {parentPlay()}}}},
        // Each pass through frame 1 puts the ghost somewhere new.
        {{"Halloween_Fantome"},
         Behaviour::Meca_Touch_Only,
         {{1, {place({0, 1000}, {300, 600})}}, {90, {goPlay("Loop")}}, {91, {cue("Ghost_1")}}}},
        {{"Halloween_Poteau"},
         Behaviour::Meca_Touch_Only,
         {{1, {stop()}}, {2, {oneOf("Rock_Hit_", 1, 4)}}, {25, {oneOf("Rock_Hit_", 1, 4)}}}},
        oneGesture({"Halloween_Tree"}, Behaviour::Meca_Touch, oneOf("Wood_Creak_", 1, 3)),
        pumpkin("Halloween_Citrouille_A", 137),
        pumpkin("Halloween_Citrouille_B", 132),
        pumpkin("Halloween_Citrouille_C", 142),
        oneGesture({"Halloween_Herb"}, Behaviour::Meca_Touch_Scrub_Play, oneOf("Grass_Hit_", 1, 4)),
        // The thunder: the whole scene drops and springs back while the flash plays once.
        {{"Halloween_Fond_Anim"},
         Behaviour::Plain,
         {{1, {stop()}},
          {2, {shake(20, 0.9f), tellSibling("halloween_flash", play()), oneOf("Thunder_", 1, 3)}}}},
        // The lantern in this tree is lit from the start.
        {{"Halloween_Tree_Mesh"}, Behaviour::Plain, {{1, {tellChild("Lamp2", goStop("ON"))}}}, {"Lamp2"}},
        {{"Halloween_Eclair_Anim"}, Behaviour::Plain, {{1, {place({0, 1000})}}, {11, {stop()}}}},
        {{"Halloween_FX_Pluie"},
         Behaviour::Plain,
         {{1, {randomStart(1, 50)}}, {2, {place({0, 1000})}}, {50, {goPlay("Loop")}}}},
        {{"Halloween_Bat_Flying_2_Anim"}, Behaviour::Plain, {{1, {randomStart(1, 10)}}, {11, {goPlay("Loop")}}}},
        {{"Halloween_Bat_Visage_Anim"}, Behaviour::Plain, {{1, {randomStart(1, 125)}}}},

        // --- the carnival ---
        // After its dive a duck swims to a new place on the pond.
        {{"Carnaval_Canard_A", "Carnaval_Canard_B", "Carnaval_Canard_C"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf({"Pouet_3", "Pouet_4"}), oneOf("Water_Splash_", 1, 3)}},
          {19, {place({-70, 70})}}}},
        {{"Carnaval_ChambouleTout"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Metal_Explosion_1")}}, {15, {stop()}}, {16, {cue("Metal_Impact_1")}}}},
        {{"Carnaval_Zibou_Balon2"},
         Behaviour::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf("Ball_Bounce_", 1, 3)}},
          {8, {stop()}},
          {9, {oneOf("Ball_Bounce_", 1, 3)}},
          {16, {stop()}},
          {17, {oneOf("Ball_Bounce_", 1, 3)}}}},
        balloon("Carnaval_Balon_Blue", 154),
        balloon("Carnaval_Balon_Green", 150),
        balloon("Carnaval_Balon_Red", 170),
        balloon("Carnaval_Balon_Yellow", 179),
        oneGesture({"Carnaval_Piscine"}, Behaviour::Meca_Touch, oneOf("Ball_Bounce_", 1, 3)),
        oneGesture({"Carnaval_Stand_A", "Carnaval_Stand_B", "Carnaval_Stand_C"}, Behaviour::Meca_Touch, cue("Doing_1")),
        // Caught on "Touch" until the level's touch count runs out, then popped on "Destroy".
        {{"Carnaval_Zibou_Balon"},
         Behaviour::Meca_Touch_Count,
         {{1, {stop()}},
          {2, {cue("Ball_Catch_1")}},
          {21, {goStop(1)}},
          {22, {oneOf("Balloon_Pop_", 1, 3), shake(2, 0.7f)}}}},
        {{"Carnaval_Pinata_A"},
         Behaviour::Meca_Touch_Count,
         {{1, {stop()}},
          {2, {oneOf({"Pop_4", "Pop_5", "Pop_6", "Pop_2"}), cue("Doing_7")}},
          {25, {goStop("OFF")}},
          {26, {oneOf("Grass_Impact_", 1, 3), oneOf("Blow_", 1, 3)}}},
         {"PositionFX"}},
        oneGesture({"Carnaval_Fanions_Blue", "Carnaval_Fanions_Green", "Carnaval_Fanions_Red", "Carnaval_Fanions_Yellow"},
                   Behaviour::Meca_Touch_Scrub, oneOf("Ding_", 11, 15)),
        // Confetti around the piñata's PositionFX for as long as the emitter is on the piñata's stage.
        {{"Carnaval_Pinata_Moteur_FX"},
         Behaviour::Plain,
         {{2, {spawn(spawn_rules::Carnaval_Pinata_Moteur_FX())}}, {3, {goPlay("Loop")}}}},
    };
    return table;
}

}  // namespace scenery
