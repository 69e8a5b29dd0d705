// The spawn rules: where each spawner puts its effects, how they are turned and scaled, and in which
// container they stand. One function per spawner, named after it, for its catalogue row to use as
// spawn(spawn_rules::Zoo_Arbre_Feuillage()).
#pragma once

#include "scenery/SceneryKind.h"

namespace scenery::spawn_rules {

// Zoo_Arbre_Feuillage and its B, C, D twins, frame 17: leaves near the foliage.
SpawnRule Zoo_Arbre_Feuillage();
// Autumn_Arbre_A_Feuillage, frame 2.
SpawnRule Autumn_Arbre_A_Feuillage();
// Zoo_Crocodile, frame 102: a splash where it stands, just above the pond `Marre`.
SpawnRule Zoo_Crocodile();
// Zoo_Hippo, frame 169: the same splash a little lower and narrower.
SpawnRule Zoo_Hippo();
// Zoo_Mare, frame 2: a splash inside the pond, where the finger touched it.
SpawnRule Zoo_Mare();
// Mer_Vagues, frame 2: a splash at the pointer's x and the waves' own y.
SpawnRule Mer_Vagues();
// Mer_Coquillage, frames 6, 7 and 9: 4, 3 and 3 bubbles around the shell.
SpawnRule Mer_Coquillage(int count);
// Carnaval_Pinata_Moteur_FX, frame 2: one confetti piece of each colour around the piñata's PositionFX.
SpawnRule Carnaval_Pinata_Moteur_FX();
// Pirate_Palmier_Mesh, frame 2: a coconut that falls inside the palm clip, mirrored one time in two.
SpawnRule Pirate_Palmier_Mesh();
// Renard_Carnaval_C, frame 82: the fox's magic puff, inside the fox.
SpawnRule Renard_Carnaval_C();

}  // namespace scenery::spawn_rules
