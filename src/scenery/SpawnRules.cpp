/*
 * Builds a fresh spawn rule on each call, for a catalogue row to own. Fields a rule leaves out
 * keep the defaults of SpawnRule: one round, placed from the spawner's own position, into its
 * parent, on top. The designated initialisers must follow the order in which SpawnRule declares
 * its fields.
 */
#include "scenery/SpawnRules.h"

namespace scenery::spawn_rules {

using From = SpawnRule::From;
using Into = SpawnRule::Into;

SpawnRule Zoo_Arbre_Feuillage() {
    // A spawner at (100, 200) drops its leaf at x 70 to 130 and y 180 to 220.
    return {.kinds = {"Zoo_Arbre_Feuille_FX"}, .from = From::Self, .dx = {-30, 30}, .dy = {-20, 20}};
}

SpawnRule Autumn_Arbre_A_Feuillage() {
    return {.kinds = {"Autumn_FX_Feuille_A"}, .from = From::Self, .dx = {-25, 25}, .dy = {-25, 25}};
}

SpawnRule Zoo_Crocodile() { return {.kinds = {"Zoo_Crocodile_FX_Plouf"}, .from = From::Self, .above = "Marre"}; }

SpawnRule Zoo_Hippo() {
    // Equal ends make the y offset exactly 5, with no random draw.
    return {.kinds = {"Zoo_Crocodile_FX_Plouf"}, .from = From::Self, .dy = {5, 5}, .scaleX = 0.75f, .above = "Marre"};
}

SpawnRule Zoo_Mare() { return {.kinds = {"Zoo_FX_Plouf"}, .from = From::Pointer, .into = Into::Self}; }

SpawnRule Mer_Vagues() { return {.kinds = {"Mer_FX_Plouf"}, .from = From::PointerXSelfY}; }

SpawnRule Mer_Coquillage(int count) {
    // The count repeats a list of one kind, so a count of 4 gives 4 bubbles.
    return {.kinds = {"Mer_FX_Bubble"},
            .count = count,
            .from = From::Self,
            .dx = {-30, 30},
            .dy = {-30, 30},
            .rotation = Range{-15, 15},
            .scale = Range{0.75f, 1}};
}

SpawnRule Carnaval_Pinata_Moteur_FX() {
    // Four kinds and the default count of 1 give four pieces per spawn. PositionFX is the parent's
    // child, so its position already fits the parent they go into.
    return {.kinds = {"Carnaval_Pinata_FX_Blue", "Carnaval_Pinata_FX_Green", "Carnaval_Pinata_FX_Red",
                      "Carnaval_Pinata_FX_Yellow"},
            .from = From::ParentChild,
            .child = "PositionFX",
            .dx = {-25, 25},
            .dy = {-25, 25},
            .rotation = Range{-5, 5}};
}

SpawnRule Pirate_Palmier_Mesh() {
    // Into Self makes the origin the palm's own (0, 0), so the offsets are the coconut's position
    // in the clip. With K = 2 it is mirrored when ⌈2r⌉ = 1, that is for r up to 0.5.
    return {.kinds = {"Pirate_Coco_Fallen"},
            .from = From::Origin,
            .dx = {-100, 0},
            .dy = {-210, -190},
            .mirrorChance = 2,
            .into = Into::Self};
}

SpawnRule Renard_Carnaval_C() {
    return {.kinds = {"Carnaval_Renard_FX_Magie"},
            .from = From::Origin,
            .dx = {10, 60},
            .dy = {-45, 5},
            .rotation = Range{-45, 45},
            .into = Into::Self};
}

}  // namespace scenery::spawn_rules
