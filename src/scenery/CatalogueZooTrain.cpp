// The scenery kinds of the zoo and the train, one row per kind as the catalogue writes it.
// The effects these kinds spawn (leaves, splashes, the locomotive's puffs) stand with the other
// self-removing effects.
#include "scenery/Interpreter.h"
#include "scenery/SceneryTables.h"
#include "scenery/SpawnRules.h"
#include "shell/SoundControl.h"

namespace scenery {

namespace {

// The lion roars on two touches and meows on the third; LoopNumber only goes back to 1 on frame 1,
// so the series carries on for as long as the lion stays in its idle loop.
void lionRoarCounter(eng::Clip&, Scripted& s) {
    // Variables are stored as doubles, so the count is cast back for the comparison. A name the
    // kind lacks would read as 0 here, not 1.
    const int loops = static_cast<int>(s.var("LoopNumber"));
    // The row's first value is 1: 1 roars and becomes 2, 2 roars and becomes 3, 3 falls to the
    // meow and becomes 1 again.
    if (loops < 3) {
        SoundControl::PlayRandomSound({"Lion_Roar_1", "Lion_Roar_2", "Lion_Roar_3"});
        // setVar ignores a name the kind doesn't have. If the row's variable were renamed and this
        // text were not, the count would read 0 each time and the meow would never come.
        s.setVar("LoopNumber", loops + 1);
    } else {
        SoundControl::PlaySound("Cat_Meow_1");
        // Back to 1 and not 0, since a series starting from 0 would roar three times before the
        // meow.
        s.setVar("LoopNumber", 1);
    }
}

// Each call builds a separate action, so a bird's three gestures get a cue list each. On a frame
// that also has feather() both steps run with independent draws: two cues by two give four
// possible pairs.
FrameAction pouet() { return oneOf({"Pouet_3", "Pouet_4"}); }
FrameAction feather() { return oneOf({"Feather_1", "Feather_2"}); }
// Serves the four gestures of Train_Vache_A, which start on frames 2, 12, 22 and 32; each one
// draws anew.
FrameAction cow() { return oneOf({"Cow_1", "Cow_2"}); }

}  // namespace

// The usual pair in a Meca_Touch_Play row is a stop and, on the next frame, a cue: Zoo_Girafe
// rests on 1 and 17 and sounds on 2 and 18 once the playhead moves on. In the Meca_Touch_Only rows
// a jump keeps the idle part from running into the next one: Zoo_Elephant turns back on 80, so its
// trumpet on 81 needs a jump past 80. When the art gains or loses frames, both numbers of such a
// pair must move together.
const std::vector<SceneryKind>& ZooTrainKinds() {
    using B = Behaviour;
    // An entry with two numbers covers a range: Train_Water's 2 to 10 makes nine frames, each with
    // its own splash and stop, so the playhead halts on every one of them. In Train_Fumée frames 2
    // and 13 belong together: 2 stops the parent and 13 starts it again, and without 13 this row
    // would leave the parent held.
    static const std::vector<SceneryKind> table = {
        // --- the zoo ---
        {{"Zoo_Bird_A", "Zoo_Bird_B"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {pouet(), feather()}},
          {17, {stop()}},
          {18, {pouet(), feather()}},
          {38, {stop()}},
          {39, {pouet(), feather()}}}},
        {{"Zoo_Girafe"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Pouet_1"), cue("Doing_2")}}, {17, {stop()}}, {18, {cue("Doing_3"), cue("Pouet_1")}}}},
        {{"Zoo_Paon"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {cue("Chicken_1"), oneOf("Woosh_", 1, 4)}},
          {12, {stop()}},
          {13, {cue("Chicken_3"), oneOf("Woosh_", 1, 4)}}}},
        {{"Zoo_Rocher_A", "Zoo_Rocher_B"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {oneOf("Rock_Hit_", 1, 4)}}, {56, {shake(3, 0.6f), oneOf("Rock_Impact_", 1, 4)}}}},
        {{"Zoo_Elephant"}, B::Meca_Touch_Only, {{80, {goPlay("Loop")}}, {81, {cue("Elephant_Trumpet_1")}}}},
        {{"Zoo_Hippo"},
         B::Meca_Touch_Only,
         {{168, {goPlay("Loop")}},
          {169, {spawn(spawn_rules::Zoo_Hippo()), oneOf("Water_Splash_", 1, 3), oneOf("Yawn_", 1, 2)}}}},
        {.names = {"Zoo_Lion"},
         .behaviour = B::Meca_Touch_Only,
         .frames = {{1, {setVar("LoopNumber", 1)}},
                    {127, {goPlay("Loop")}},
                    {128, {custom(lionRoarCounter)}},
                    {162, {goPlay("Loop")}}},
         .variables = {{"LoopNumber", 1}}},
        {{"Zoo_Snake"}, B::Meca_Touch_Only, {{35, {goPlay(1)}}, {36, {cue("Snake_1")}}}},
        {{"Zoo_Arbre_Tronc"}, B::Meca_Touch, {{1, {stop()}}, {2, {oneOf("Bongos_", 1, 6)}}}},
        {{"Zoo_Crocodile"},
         B::Meca_Touch,
         {{1, {randomStart(1, 100)}},
          {101, {goPlay("Loop")}},
          {102, {spawn(spawn_rules::Zoo_Crocodile()), oneOf("Clac_", 1, 3), oneOf("Water_Splash_", 1, 3)}},
          {160, {goPlay("Loop")}}}},
        {{"Zoo_Mare"},
         B::Meca_Touch,
         {{1, {stop()}}, {2, {spawn(spawn_rules::Zoo_Mare()), oneOf("Water_Splash_", 1, 3)}}}},
        {{"Zoo_Arbre_Feuillage", "Zoo_Arbre_Feuillage_B", "Zoo_Arbre_Feuillage_C", "Zoo_Arbre_Feuillage_D"},
         B::Meca_Touch_Count,
         {{1, {stop()}},
          {2, {oneOf("Grass_Hit_", 1, 4)}},
          {16, {goStop("OFF")}},
          {17, {spawn(spawn_rules::Zoo_Arbre_Feuillage()), oneOf("Grass_Impact_", 1, 4)}}}},
        {{"Zoo_Herb_A"}, B::Meca_Touch_Scrub_Play, {{1, {stop()}}, {2, {oneOf("Grass_Hit_", 1, 4)}}}},

        // --- the train ---
        {{"Train_Cactus_A"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf("Wood_Creak_", 1, 3)}},
          {10, {stop()}},
          {11, {cue("Wood_3")}},
          {21, {stop()}},
          {22, {cue("Wood_3")}}}},
        {{"Train_Fumée"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {bringToFront(), parentStop(), oneOf("Pshit_", 1, 3)}}, {13, {parentPlay(), stop()}}}},
        {{"Train_Marchandise_C", "Train_Marchandises_B"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Splash_1")}}, {20, {stop()}}}},
        {{"Train_Vache_A"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {cow()}},
          {11, {stop()}},
          {12, {cow()}},
          {21, {stop()}},
          {22, {cow()}},
          {31, {stop()}},
          {32, {cow()}}}},
        {{"Train_Wagon_Door_A"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Door_Open_1")}}, {12, {stop()}}, {13, {cue("Door_Close_1")}}}},
        {{"Train_Wagon_Passager_Fenetre"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {oneOf("Car_Window_", 1, 3)}}, {10, {stop()}}, {11, {oneOf("Car_Window_", 1, 3)}}}},
        // One splash and one step per touch, a silent step on 11, then the tank drains back to frame 1.
        {{"Train_Water"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, 10, {oneOf("Water_Splash_", 1, 3), stop()}}, {11, {stop()}}}},
        {{"Train_Cheval_A", "Train_Cheval_B"}, B::Meca_Touch, {{4, {stop()}}, {5, {oneOf("Horse_", 1, 3)}}}},
        {{"Train_Poule_A"}, B::Meca_Touch, {{4, {stop()}}, {5, {cue("Chicken_4")}}}},
        {{"Train_Poule_B"}, B::Meca_Touch, {{4, {stop()}}, {6, {cue("Chicken_3")}}}},
        {{"Train_Poule_C"}, B::Meca_Touch, {{4, {stop()}}, {5, {cue("Chicken_2")}}}},
        {{"Train_Poule_D"}, B::Meca_Touch, {{4, {stop()}}, {5, {cue("Chicken_1")}}}},
        {{"Train_Rock_A"},
         B::Meca_Touch,
         {{4, {stop()}}, {5, {oneOf("Rock_Hit_", 1, 4)}}, {48, {shake(2, 0.7f), oneOf("Rock_Impact_", 1, 4)}}}},
        {{"Train_Rock_B"},
         B::Meca_Touch,
         {{4, {stop()}}, {5, {oneOf("Rock_Hit_", 1, 4)}}, {49, {shake(2, 0.7f), oneOf("Rock_Impact_", 1, 4)}}}},
        {{"Train_Marchandise_A"},
         B::Meca_Touch_Count,
         {{4, {stop()}},
          {5, {oneOf("Wood_Plank_Hit_", 1, 3)}},
          {14, {goPlay("OFF")}},
          {15, {oneOf("Wood_Impact_", 1, 3)}},
          {24, {stop()}}}},
        {{"Train_Sable_A", "Train_Sable_B"}, B::Meca_Touch_Scrub_Play, {{1, {stop()}}, {2, {oneOf("Sand_", 1, 3)}}}},
        {{"Train_Charbon"}, B::Meca_Touch_Remove, {{1, {stop()}}, {5, {oneOf("Grass_Impact_", 1, 3)}}, {17, {stop()}}}},
        {{"Train_FX_Sparks"}, B::Plain, {{1, {randomStart(2, 76)}}}},
        {{"Train_Fumée_Random"}, B::Plain, {{1, {coinFlip({goStop(2)}, {goStop(3)})}}}},
    };
    // The static table is built on the first call and lives until the program ends, so the
    // reference stays valid for callers that keep it.
    return table;
}

}  // namespace scenery
