// The scenery kinds of the autumn wood, the snowy mountain and the mine, one row per kind as the catalogue writes it.
#include <cmath>

#include "engine/Clip.h"
#include "engine/Engine.h"
#include "scenery/Interpreter.h"
#include "scenery/SceneryTables.h"
#include "scenery/SpawnRules.h"

namespace scenery {

namespace {

// The chimney smoke scatters its puffs so that no two chalets smoke alike: every puff but the sixth
// gets a small tilt and offset and starts at its own point of its rise. The sixth keeps its drawn
// place and timing so one puff always leaves the chimney mouth where the art put it.
constexpr const char* kScatteredPuffs[] = {"FX_Fumee_01", "FX_Fumee_02", "FX_Fumee_03", "FX_Fumee_04",
                                           "FX_Fumee_05", "FX_Fumee_07", "FX_Fumee_08", "FX_Fumee_09"};

// Maps a draw in [0, 1) linearly onto the range from a to b: with -3 and 3, a draw of 0.25 gives
// -3 + 0.25 * 6 = -1.5. The sum is worked out in double and narrowed at the end. One call takes
// one number from the engine's shared random source, so adding or removing a call shifts what
// later draws receive.
float uniform(eng::Engine& e, float a, float b) { return static_cast<float>(a + e.random().next() * (b - a)); }

// Runs as the frame 1 action of the Neige_Cheminée_Fumée row, which hands it over through
// custom(); the second parameter is there for that signature and is left unnamed because nothing
// here uses it. Each puff found takes four draws in a fixed order: tilt, x, y, start frame. With
// all eight present that makes 32 draws, while an absent puff takes none. The values are set
// outright, not added to the old ones, so running it again scatters the puffs afresh instead of
// letting them drift.
void scatterPuffs(eng::Clip& self, Scripted&) {
    eng::Engine& e = self.engine();
    for (const char* name : kScatteredPuffs) {
        eng::DisplayObject* child = self.childByName(name);
        eng::Clip* puff = child ? child->asClip() : nullptr;
        // A name with no child, or a child that is not a clip, is passed over and the rest are
        // still scattered. The clip is needed because the last step moves a playhead, which a
        // plain display object does not have.
        if (!puff) continue;
        // Tilt and position replace what the art gave the puff. The offsets therefore count from
        // the parent's origin: x falls within 10 of it and y within 5, wherever the puff was
        // drawn.
        puff->setRotation(uniform(e, -3, 3));
        puff->setX(uniform(e, -10, 10));
        puff->setY(uniform(e, -5, 5));
        // Rounding up turns a draw above 0 into a frame from 1 to 160: 0.5 gives 80, and 0.001
        // gives 0.16, which becomes 1. Rounding down would bring in frame 0 and lose 160. The puff
        // keeps playing from there, so the spread between puffs lasts as they rise.
        puff->gotoAndPlay(static_cast<int>(std::ceil(e.random().next() * 160)));
    }
}

}  // namespace

// A row holds the names that share it, the behaviour, the actions by frame and, in some rows, a
// list of child names. Several stop() frames make a kind work in stages: Neige_Sommet_A rests on
// 1, 5, 9 and 13, with a sound on the frame after each rest, and the last stage runs off the end
// and wraps to the rest on 1. A sound placed on the resting frame itself would be heard on arrival
// instead of on departure. When the art's timeline changes, the stops and the sounds after them
// have to move together.
const std::vector<SceneryKind>& AutumnSnowMineKinds() {
    using B = Behaviour;
    // Built once, on the first call, spawn rules included. Catalogue entries keep the addresses of
    // these rows, so the vector is const: growing or reordering it later would leave them pointing
    // at the wrong place. In Mine_Diams_A_Loop the chance is drawn once per pass over frames 1 to
    // 3, so at 1 in 30 a glint comes after about 30 passes, or 90 frames, on average.
    // Neige_Cheminée_FX_Cloud halts its parent on frame 2 and relies on frame 75 to set it going
    // again.
    static const std::vector<SceneryKind> table = {
        // --- the autumn wood ---
        {{"Autumn_Arbre_A_Tronc", "Autumn_Arbre_B_Tronc", "Autumn_Arbre_C_Tronc"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {oneOf("Bongos_", 1, 6)}}}},
        {{"Autumn_Champignon"}, B::Meca_Touch_Play, {{1, {stop()}}, {2, {oneOf("Fart_", 1, 3)}}}},
        {{"Autumn_Fruit_A"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf("Pop_", 4, 6)}},
          {14, {oneOf("Pok_", 1, 3)}},
          {18, {stop()}},
          {19, {oneOf("Pop_", 4, 6)}},
          {32, {oneOf("Pok_", 1, 3)}}}},
        {{"Autumn_Fruit_B"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf("Pop_", 4, 6)}},
          {14, {oneOf("Pok_", 1, 3)}},
          {22, {stop()}},
          {23, {oneOf("Pop_", 4, 6)}},
          {36, {oneOf("Pok_", 1, 3)}}}},
        {{"Autumn_Tas_Feuillage"}, B::Meca_Touch_Play, {{1, {stop()}}, {2, {oneOf("Grass_Hit_", 1, 4)}}}},
        {{"Automn_Fruit_Tree_B"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Pop_3")}}, {19, {cue("Pok_1")}}, {27, {cue("Pok_2")}}, {33, {cue("Pok_3")}}}},
        {{"Autumn_Fruit_Tree_A"},
         B::Meca_Touch_Only,
         {{1, {stop()}}, {2, {cue("Pop_3")}}, {16, {cue("Pok_1")}}, {24, {cue("Pok_2")}}, {30, {cue("Pok_3")}}}},
        {{"Autumn_Arbre_A_Feuillage"},
         B::Meca_Touch_Only,
         {{1, {stop()}}, {2, {spawn(spawn_rules::Autumn_Arbre_A_Feuillage()), oneOf("Grass_Hit_", 1, 4)}}}},
        {{"Autumn_Rock_A"}, B::Meca_Touch_Only, {{1, {stop()}}, {2, {oneOf("Rock_Hit_", 1, 4)}}}},
        {{"Automn_Hibou"},
         B::Meca_Touch_Only,
         {{40, {goPlay("OFF")}}, {41, {oneOf({"Owl_1", "Owl_2"}), oneOf({"Feather_1", "Feather_2"})}}}},
        // The hedgehog walks inside a path clip; the behaviour freezes the path, frame 110 lets it walk on.
        {{"Automn_Herisson"},
         B::Meca_Touch_Path,
         {{9, {goPlay("Loop")}}, {10, {cue("Doing_1")}}, {18, {oneOf("Grass_Hit_", 1, 4)}}, {110, {parentPlay()}}}},
        {{"Autumn_Ecureuil"},
         B::Meca_Touch,
         {{101, {goPlay("Loop")}}, {103, {cue("Voix/Ecureuil/Salut")}}, {145, {goPlay("Loop")}}}},
        {{"Autumn_Bush_A", "Autumn_Bush_B"},
         B::Meca_Touch_Count,
         {{1, {stop()}},
          {2, {oneOf("Grass_Hit_", 1, 4)}},
          {13, {goStop("OFF")}},
          {14, {oneOf("Grass_Impact_", 1, 4)}}}},

        // --- the snowy mountain ---
        {{"Neige_Bonhomme2Neige_A"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {cue("Doing_4")}},
          {8, {oneOf("Snow_Dry_", 1, 5)}},
          {9, {oneOf("Snow_Dry_", 1, 5)}},
          {10, {stop()}},
          {11, {cue("Doing_1"), oneOf("Snow_Dry_", 1, 5)}}}},
        {{"Neige_Bonhomme2Neige_B"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {cue("Doing_4")}},
          {7, {oneOf("Snow_Dry_", 1, 5)}},
          {9, {oneOf("Snow_Dry_", 1, 5)}},
          {10, {stop()}},
          {11, {cue("Doing_1"), oneOf("Snow_Dry_", 1, 5)}}}},
        {{"Neige_Chalet_Fenetre"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Door_Open_9")}}, {6, {stop()}}, {7, {cue("Door_Close_1")}}}},
        {{"Neige_Chalet_Porte"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {cue("Door_Open_2")}}, {5, {stop()}}, {6, {cue("Door_Close_2")}}}},
        {{"Neige_Chalet_Neige_A", "Neige_Chalet_Neige_B", "Neige_Chalet_Neige_C", "Neige_Sapin_Neige",
          "Neige_Sapin_Neige_B", "Neige_Sapin_Neige_C"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {oneOf("Snow_", 1, 5)}}}},
        {{"Neige_Sommet_A", "Neige_Sommet_B", "Neige_Sommet_C"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf("Snow_Ice_", 1, 5)}},
          {5, {stop()}},
          {6, {oneOf("Snow_Ice_", 1, 5)}},
          {9, {stop()}},
          {10, {oneOf("Snow_Ice_", 1, 5)}},
          {13, {stop()}},
          {14, {oneOf("Snow_Ice_", 1, 5)}}}},
        // The cloud hangs its puff in the air while it bursts, then a fresh puff rises from the chimney.
        {{"Neige_Cheminée_FX_Cloud"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {parentStop(), oneOf("Pshit_", 1, 3)}}, {75, {parentRestart()}}}},
        {{"Neige_Chalet"}, B::Meca_Touch_Only, {{1, {stop()}}, {2, {cue("Doing_6")}}}, {"Anim"}},
        {{"Neige_Sapin"}, B::Meca_Touch_Only, {{1, {stop()}}, {2, {cue("Doing_7")}}}, {"Arbre"}},
        {{"Neige_Luge_A", "Neige_Luge_B"},
         B::Meca_Touch,
         {{1, {stop()}},
          {2, {oneOf("Wood_Hit_", 1, 5), oneOf("Snow_Dry_", 1, 5)}},
          {9, {oneOf("Snow_", 1, 5)}}}},
        {{"Neige_Montagne_A_Roc", "Neige_Montagne_B_Roc", "Neige_Montagne_C_Roc"},
         B::Meca_Touch,
         {{1, {stop()}}, {2, {oneOf("Accordeon_", 1, 5)}}}},
        {{"Neige_Tas_A", "Neige_Tas_B"}, B::Meca_Touch_Scrub_Play, {{1, {stop()}}, {2, {oneOf("Snow_Dry_", 1, 5)}}}},
        {{"Neige_Cheminée_Fumée"},
         B::Plain,
         {{1, {custom(scatterPuffs)}}},
         {"FX_Fumee_01", "FX_Fumee_02", "FX_Fumee_03", "FX_Fumee_04", "FX_Fumee_05", "FX_Fumee_06", "FX_Fumee_07",
          "FX_Fumee_08", "FX_Fumee_09"}},
        {{"Neige_FX_Flocon2"}, B::Plain, {{1, {resize({0.5f, 1}), randomStart(1, 200)}}, {176, {goPlay("Loop")}}}},

        // --- the mine ---
        {{"Mine_Caillou_A", "Mine_Caillou_B", "Mine_Caillou_C"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {oneOf("Rock_Hit_", 1, 4)}}}},
        {{"Mine_Panneau_A"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {cue("Doing_1"), oneOf("Wood_Hit_", 1, 4)}},
          {16, {stop()}},
          {17, {cue("Doing_1"), oneOf("Wood_Hit_", 1, 4)}}}},
        {{"Mine_Panneau_B"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {oneOf("Wood_Creak_", 1, 3), oneOf("Wood_Hit_", 1, 4)}},
          {7, {stop()}},
          {8, {cue("Doing_7"), oneOf("Wood_Hit_", 1, 4)}},
          {16, {stop()}},
          {17, {cue("Doing_7"), oneOf("Wood_Hit_", 1, 4)}}}},
        {{"Mine_Pelle", "Mine_Pioche"},
         B::Meca_Touch_Play,
         {{1, {stop()}},
          {2, {cue("Doing_8"), oneOf("Metal_Cling_", 1, 3)}},
          {19, {oneOf("Grass_Hit_", 1, 4), oneOf("Metal_Hit_", 1, 5)}}}},
        {{"Mine_Stalagtite_A", "Mine_Stalagtite_B", "Mine_Stalagtite_C", "Mine_Stalagmtite_D", "Mine_Stalagmite_E",
          "Mine_Stalagmite_F", "Mine_Stalagmite_G"},
         B::Meca_Touch_Play,
         {{1, {stop()}}, {2, {oneOf("Rock_Impact_", 1, 4)}}}},
        {{"Mine_Diams_C", "Mine_Diams_D"},
         B::Meca_Touch_Only,
         {{1, {stop()}}, {2, {oneOf("Ding_", 11, 15), oneOf("Pop_", 1, 4)}}, {12, {stop()}}}},
        {{"Mine_Diams_A", "Mine_Diams_B"},
         B::Meca_Touch_Remove,
         {{1, {stop()}}, {2, {oneOf("Ding_", 11, 15), oneOf("Pop_", 1, 4)}}, {12, {stop()}}}},
        {{"Mine_Lampe"}, B::Meca_Touch, {{1, {stop()}}, {2, {cue("Doing_7"), oneOf("Pop_", 4, 6)}}}},
        {{"Mine_Mur_A", "Mine_Mur_B"}, B::Meca_Touch, {{1, {stop()}}, {2, {oneOf("Bongos_", 1, 6)}}}},
        {{"Mine_Bat"}, B::Meca_Touch_Scrub_Only, {{1, {stop()}}, {2, {oneOf("Bats_Flying_", 1, 3)}}}},
        // The gem idles on frames 1 to 3 and now and then lets its glint play.
        {{"Mine_Diams_A_Loop"}, B::Plain, {{3, {chance(30, {play()}, {goPlay(1)})}}}},
        {{"Mine_Charriot_FX_Sparks"}, B::Plain, {{1, {randomStart(2, 51)}}}},
    };
    // Handed out by reference, so each caller sees the same rows at the same addresses; a copy
    // would have rows of its own that the catalogue does not point at.
    return table;
}

}  // namespace scenery
