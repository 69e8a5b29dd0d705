// Every scenery kind against a table written out apart from the catalogue: its touch behaviour, the
// frames that carry a stop and the cues it names. The catalogue's own tests read their expectations
// from the rows they test, so a wrong row passes them; this table does not share the rows' mistakes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "scenery/SceneryTables.h"

using namespace scenery;
using B = Behaviour;

namespace {

// One expected kind, stated by hand. The tests read it in two ways: the first checks the table
// against its own known totals, the other two look the name up in what was gathered from the
// catalogue. A new kind therefore needs a row here as well as new totals in the counting test, and
// nothing in a row may be computed from the catalogue, or the two sides would agree by
// construction.
struct Row {
    // The key of the row, matched byte for byte against the names in the catalogue's records.
    // Accented names such as "Train_Fumée" match only if both sources encode the letter the same
    // way, and irregular spellings such as "Automn_Hibou" beside "Autumn_Bush_A" are part of the
    // key.
    const char* name;
    // Plain marks a kind without a touch behaviour; the tests show and count it under the text
    // "plain".
    Behaviour behaviour;
    // There is no range shorthand here, unlike in the cues: Train_Water spells out 1 to 11 number
    // by number. Order does not matter, since the list is turned into a set before it is compared.
    // An empty list is a claim too: the kind must then have no plain stop on any frame.
    std::vector<int> stops;  // frames whose list holds a plain stop ("2 to 10, each" lists every frame)
    // Blanks separate the cues, so a cue name cannot contain one. Order and repeats do not count,
    // and "Pok_1 Pok_2 Pok_3" means the same as "Pok_1..3". An empty string states that the kind
    // names no cue at all; it does not switch the check off.
    const char* cues;        // every cue the row names; "Pok_1..3" stands for Pok_1, Pok_2, Pok_3
};

// In the catalogue's order of themes: zoo, train, pirate beach, bedroom, autumn wood, snowy mountain,
// mine, space, sky, haunted manor, carnival, road, sheep meadow, street, robot factory, sea.
const std::vector<Row> kRows = {
    {"Zoo_Bird_A", B::Meca_Touch_Play, {1, 17, 38}, "Pouet_3 Pouet_4 Feather_1 Feather_2"},
    {"Zoo_Bird_B", B::Meca_Touch_Play, {1, 17, 38}, "Pouet_3 Pouet_4 Feather_1 Feather_2"},
    {"Zoo_Girafe", B::Meca_Touch_Play, {1, 17}, "Pouet_1 Doing_2 Doing_3"},
    {"Zoo_Paon", B::Meca_Touch_Play, {1, 12}, "Chicken_1 Woosh_1..4 Chicken_3"},
    {"Zoo_Rocher_A", B::Meca_Touch_Play, {1}, "Rock_Hit_1..4 Rock_Impact_1..4"},
    {"Zoo_Rocher_B", B::Meca_Touch_Play, {1}, "Rock_Hit_1..4 Rock_Impact_1..4"},
    {"Zoo_Elephant", B::Meca_Touch_Only, {}, "Elephant_Trumpet_1"},
    {"Zoo_Hippo", B::Meca_Touch_Only, {}, "Water_Splash_1..3 Yawn_1 Yawn_2"},
    {"Zoo_Lion", B::Meca_Touch_Only, {}, ""},
    {"Zoo_Snake", B::Meca_Touch_Only, {}, "Snake_1"},
    {"Zoo_Arbre_Tronc", B::Meca_Touch, {1}, "Bongos_1..6"},
    {"Zoo_Crocodile", B::Meca_Touch, {}, "Clac_1..3 Water_Splash_1..3"},
    {"Zoo_Mare", B::Meca_Touch, {1}, "Water_Splash_1..3"},
    {"Zoo_Arbre_Feuillage", B::Meca_Touch_Count, {1}, "Grass_Hit_1..4 Grass_Impact_1..4"},
    {"Zoo_Arbre_Feuillage_B", B::Meca_Touch_Count, {1}, "Grass_Hit_1..4 Grass_Impact_1..4"},
    {"Zoo_Arbre_Feuillage_C", B::Meca_Touch_Count, {1}, "Grass_Hit_1..4 Grass_Impact_1..4"},
    {"Zoo_Arbre_Feuillage_D", B::Meca_Touch_Count, {1}, "Grass_Hit_1..4 Grass_Impact_1..4"},
    {"Zoo_Herb_A", B::Meca_Touch_Scrub_Play, {1}, "Grass_Hit_1..4"},
    {"Zoo_Arbre_Feuille_FX", B::Plain, {}, ""},
    {"Zoo_Crocodile_FX_Plouf", B::Plain, {}, ""},
    {"Zoo_FX_Plouf", B::Plain, {}, ""},
    {"Zoo_FX_Plouf_B", B::Plain, {}, ""},
    {"Train_Cactus_A", B::Meca_Touch_Play, {1, 10, 21}, "Wood_Creak_1..3 Wood_3"},
    {"Train_Fumée", B::Meca_Touch_Play, {1, 13}, "Pshit_1..3"},
    {"Train_Marchandise_C", B::Meca_Touch_Play, {1, 20}, "Splash_1"},
    {"Train_Marchandises_B", B::Meca_Touch_Play, {1, 20}, "Splash_1"},
    {"Train_Vache_A", B::Meca_Touch_Play, {1, 11, 21, 31}, "Cow_1 Cow_2"},
    {"Train_Wagon_Door_A", B::Meca_Touch_Play, {1, 12}, "Door_Open_1 Door_Close_1"},
    {"Train_Wagon_Passager_Fenetre", B::Meca_Touch_Play, {1, 10}, "Car_Window_1..3"},
    {"Train_Water", B::Meca_Touch_Play, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "Water_Splash_1..3"},
    {"Train_Cheval_A", B::Meca_Touch, {4}, "Horse_1..3"},
    {"Train_Cheval_B", B::Meca_Touch, {4}, "Horse_1..3"},
    {"Train_Poule_A", B::Meca_Touch, {4}, "Chicken_4"},
    {"Train_Poule_B", B::Meca_Touch, {4}, "Chicken_3"},
    {"Train_Poule_C", B::Meca_Touch, {4}, "Chicken_2"},
    {"Train_Poule_D", B::Meca_Touch, {4}, "Chicken_1"},
    {"Train_Rock_A", B::Meca_Touch, {4}, "Rock_Hit_1..4 Rock_Impact_1..4"},
    {"Train_Rock_B", B::Meca_Touch, {4}, "Rock_Hit_1..4 Rock_Impact_1..4"},
    {"Train_Marchandise_A", B::Meca_Touch_Count, {4, 24}, "Wood_Plank_Hit_1..3 Wood_Impact_1..3"},
    {"Train_Sable_A", B::Meca_Touch_Scrub_Play, {1}, "Sand_1..3"},
    {"Train_Sable_B", B::Meca_Touch_Scrub_Play, {1}, "Sand_1..3"},
    {"Train_Charbon", B::Meca_Touch_Remove, {1, 17}, "Grass_Impact_1..3"},
    {"Train_FX_Sparks", B::Plain, {}, ""},
    {"Train_Fumée_Random", B::Plain, {}, ""},
    {"Train_FX_Smoke_Loco", B::Plain, {}, ""},
    {"Pirate_Caillou_A", B::Meca_Touch_Play, {1}, "Rock_Hit_1..4"},
    {"Pirate_Caillou_B", B::Meca_Touch_Play, {1}, "Rock_Hit_1..4"},
    {"Pirate_Caillou_C", B::Meca_Touch_Play, {1}, "Rock_Hit_1..4"},
    {"Pirate_Coco", B::Meca_Touch_Play, {1, 17}, "Wood_Hit_4 Wood_Hit_3"},
    {"Pirate_Flag", B::Meca_Touch_Play, {1, 6, 11}, "Flag_1"},
    {"Pirate_Perroquet", B::Meca_Touch_Play, {1, 12, 23}, "Feather_1 Feather_2 Parrot_1..3"},
    {"Pirate_Tonneau_B", B::Meca_Touch_Play, {1}, "Wood_Barrel_Hit_1..3 Wood_Impact_1..3"},
    {"Pirate_Tonneau_C", B::Meca_Touch_Play, {1, 23}, "Wood_Barrel_Hit_1..3 Wood_Impact_1..3"},
    {"Pirate_Trésor_A", B::Meca_Touch_Play, {1, 9}, "Door_Open_5 Door_Close_5"},
    {"Pirate_Bateau", B::Meca_Touch, {1}, "Wood_Hit_1..5"},
    {"Pirate_Crab", B::Meca_Touch, {}, "Clac_1..3"},
    {"Pirate_Hill_A", B::Meca_Touch, {4}, "Doing_6"},
    {"Pirate_Palmier", B::Meca_Touch, {1}, "Wood_Creak_1..3 Grass_Impact_1..3"},
    {"Pirate_Rame", B::Meca_Touch, {1}, "Doing_7"},
    {"Pirate_Bush_A", B::Meca_Touch_Count, {1}, "Grass_Hit_1..4 Grass_Impact_1..4"},
    {"Pirate_Bush_B", B::Meca_Touch_Count, {1}, "Grass_Hit_1..4 Grass_Impact_1..4"},
    {"Pirate_Sable_A", B::Meca_Touch_Scrub_Play, {1}, "Sand_1..3"},
    {"Pirate_Sable_B", B::Meca_Touch_Scrub_Play, {1}, "Sand_1..3"},
    {"Pirate_Sable_C", B::Meca_Touch_Scrub_Play, {1}, "Sand_1..3"},
    {"Pirate_Coco_2", B::Meca_Touch_Remove, {1}, "Wood_Hit_1"},
    {"Pirate_Tonneau_A", B::Meca_Touch_Remove, {1}, "Explosion_1..3 Wood_Impact_1..3"},
    {"Pirate_Palmier_Mesh", B::Plain, {1}, ""},
    {"Pirate_Coco_Fallen", B::Plain, {100}, "Pop_3 Pok_1 Pok_2 Pok_3"},
    {"Pirate_Perroquet_Loop", B::Plain, {}, ""},
    {"Chambre_Baguette", B::Meca_Touch_Play, {1}, "Ding_1 Ding_4 Ding_5"},
    {"Chambre_Balle", B::Meca_Touch_Play, {1}, "Ball_Bounce_1..3"},
    {"Chambre_Ballon", B::Meca_Touch_Play, {1}, "Ball_Catch_1"},
    {"Chambre_Bateau_A", B::Meca_Touch_Play, {1}, "Pouet_3"},
    {"Chambre_Bus", B::Meca_Touch_Play, {1, 16}, "Car_Klaxon_3"},
    {"Chambre_Camion", B::Meca_Touch_Play, {1, 16}, "Car_Klaxon_4 Mecanic_1 Mecanic_2"},
    {"Chambre_Canard", B::Meca_Touch_Play, {1}, "Doing_4"},
    {"Chambre_Car_A", B::Meca_Touch_Play, {1, 13}, "Car_Klaxon_1"},
    {"Chambre_Car_B", B::Meca_Touch_Play, {1, 13}, "Car_Klaxon_2"},
    {"Chambre_Coffre", B::Meca_Touch_Play, {1, 6}, "Door_Open_5 Door_Close_5"},
    {"Chambre_Crayon_A", B::Meca_Touch_Play, {1}, "Pop_1"},
    {"Chambre_Crayon_B", B::Meca_Touch_Play, {1}, "Pop_2"},
    {"Chambre_Cubes", B::Meca_Touch_Play, {4, 30}, "Doing_6"},
    {"Chambre_Fenetre", B::Meca_Touch_Play, {1, 7}, "Door_Open_4 Door_Close_6"},
    {"Chambre_Fusée", B::Meca_Touch_Play, {1}, "Doing_2"},
    {"Chambre_Gant", B::Meca_Touch_Play, {1, 13}, "Pok_1..3"},
    {"Chambre_Sock", B::Meca_Touch_Play, {1, 13}, "Pok_1..3"},
    {"Chambre_Lampe", B::Meca_Touch_Play, {1, 10, 21}, "Wood_Creak_1..3"},
    {"Chambre_Lampe_Chevet", B::Meca_Touch_Play, {1, 7, 13}, "Wood_Plank_Hit_1..3"},
    {"Chambre_Lego", B::Meca_Touch_Play, {1}, "Doing_7"},
    {"Chambre_Livre_A", B::Meca_Touch_Play, {1, 17}, "Pok_1..3"},
    {"Chambre_Livre_B", B::Meca_Touch_Play, {1, 17}, "Pok_1..3"},
    {"Chambre_Ours_A", B::Meca_Touch_Play, {1}, "Pouet_2"},
    {"Chambre_Ours_B", B::Meca_Touch_Play, {1}, "Pouet_1"},
    {"Chambre_PlanePaper", B::Meca_Touch_Play, {1}, "Woosh_1..4"},
    {"Chambre_Plane_Anim", B::Meca_Touch_Play, {1}, "Doing_8 Woosh_1..4"},
    {"Chambre_Porte", B::Meca_Touch_Play, {1, 8}, "Door_Open_2 Door_Close_2"},
    {"Chambre_Poupee", B::Meca_Touch_Play, {1}, "Pouet_4"},
    {"Chambre_Quille", B::Meca_Touch_Play, {1, 20}, "Pop_4..6"},
    {"Chambre_Raquette", B::Meca_Touch_Play, {1}, "Pop_3"},
    {"Chambre_Sword", B::Meca_Touch_Play, {1}, "Metal_Cling_1..3"},
    {"Chambre_TableChevet", B::Meca_Touch_Play, {1, 7}, "Door_Open_9 Door_Open_8"},
    {"Chambre_Tableau_A", B::Meca_Touch_Play, {1, 8, 17}, "Pok_1..3"},
    {"Chambre_Tableau_B", B::Meca_Touch_Play, {1, 8, 17}, "Pok_1..3"},
    {"Chambre_Tableau_C", B::Meca_Touch_Play, {1, 8, 17}, "Pok_1..3"},
    {"Chambre_Tapis", B::Meca_Touch_Play, {1, 2, 3, 4, 5, 6}, "Grass_Hit_1..4"},
    {"Chambre_Train", B::Meca_Touch_Play, {1, 16}, "Train_1 WindMill_On"},
    {"Chambre_Trompette", B::Meca_Touch_Play, {1}, "Trumpet_1..5"},
    {"Chambre_Etager", B::Meca_Touch, {1}, "Pok_1..3"},
    {"Chambre_Lit_Anim", B::Meca_Touch, {1}, "Boing_1"},
    {"Autumn_Arbre_A_Tronc", B::Meca_Touch_Play, {1}, "Bongos_1..6"},
    {"Autumn_Arbre_B_Tronc", B::Meca_Touch_Play, {1}, "Bongos_1..6"},
    {"Autumn_Arbre_C_Tronc", B::Meca_Touch_Play, {1}, "Bongos_1..6"},
    {"Autumn_Champignon", B::Meca_Touch_Play, {1}, "Fart_1..3"},
    {"Autumn_Fruit_A", B::Meca_Touch_Play, {1, 18}, "Pop_4..6 Pok_1..3"},
    {"Autumn_Fruit_B", B::Meca_Touch_Play, {1, 22}, "Pop_4..6 Pok_1..3"},
    {"Autumn_Tas_Feuillage", B::Meca_Touch_Play, {1}, "Grass_Hit_1..4"},
    {"Automn_Fruit_Tree_B", B::Meca_Touch_Play, {1}, "Pop_3 Pok_1 Pok_2 Pok_3"},
    {"Autumn_Fruit_Tree_A", B::Meca_Touch_Only, {1}, "Pop_3 Pok_1 Pok_2 Pok_3"},
    {"Autumn_Arbre_A_Feuillage", B::Meca_Touch_Only, {1}, "Grass_Hit_1..4"},
    {"Autumn_Rock_A", B::Meca_Touch_Only, {1}, "Rock_Hit_1..4"},
    {"Automn_Hibou", B::Meca_Touch_Only, {}, "Owl_1 Owl_2 Feather_1 Feather_2"},
    {"Automn_Herisson", B::Meca_Touch_Path, {}, "Doing_1 Grass_Hit_1..4"},
    {"Autumn_Ecureuil", B::Meca_Touch, {}, "Voix/Ecureuil/Salut"},
    {"Autumn_Bush_A", B::Meca_Touch_Count, {1}, "Grass_Hit_1..4 Grass_Impact_1..4"},
    {"Autumn_Bush_B", B::Meca_Touch_Count, {1}, "Grass_Hit_1..4 Grass_Impact_1..4"},
    {"Autumn_FX_Feuille_A", B::Plain, {}, ""},
    {"Neige_Bonhomme2Neige_A", B::Meca_Touch_Play, {1, 10}, "Doing_4 Snow_Dry_1..5 Doing_1"},
    {"Neige_Bonhomme2Neige_B", B::Meca_Touch_Play, {1, 10}, "Doing_4 Snow_Dry_1..5 Doing_1"},
    {"Neige_Chalet_Fenetre", B::Meca_Touch_Play, {1, 6}, "Door_Open_9 Door_Close_1"},
    {"Neige_Chalet_Porte", B::Meca_Touch_Play, {1, 5}, "Door_Open_2 Door_Close_2"},
    {"Neige_Chalet_Neige_A", B::Meca_Touch_Play, {1}, "Snow_1..5"},
    {"Neige_Chalet_Neige_B", B::Meca_Touch_Play, {1}, "Snow_1..5"},
    {"Neige_Chalet_Neige_C", B::Meca_Touch_Play, {1}, "Snow_1..5"},
    {"Neige_Sapin_Neige", B::Meca_Touch_Play, {1}, "Snow_1..5"},
    {"Neige_Sapin_Neige_B", B::Meca_Touch_Play, {1}, "Snow_1..5"},
    {"Neige_Sapin_Neige_C", B::Meca_Touch_Play, {1}, "Snow_1..5"},
    {"Neige_Sommet_A", B::Meca_Touch_Play, {1, 5, 9, 13}, "Snow_Ice_1..5"},
    {"Neige_Sommet_B", B::Meca_Touch_Play, {1, 5, 9, 13}, "Snow_Ice_1..5"},
    {"Neige_Sommet_C", B::Meca_Touch_Play, {1, 5, 9, 13}, "Snow_Ice_1..5"},
    {"Neige_Cheminée_FX_Cloud", B::Meca_Touch_Play, {1}, "Pshit_1..3"},
    {"Neige_Chalet", B::Meca_Touch_Only, {1}, "Doing_6"},
    {"Neige_Sapin", B::Meca_Touch_Only, {1}, "Doing_7"},
    {"Neige_Luge_A", B::Meca_Touch, {1}, "Wood_Hit_1..5 Snow_Dry_1..5 Snow_1..5"},
    {"Neige_Luge_B", B::Meca_Touch, {1}, "Wood_Hit_1..5 Snow_Dry_1..5 Snow_1..5"},
    {"Neige_Montagne_A_Roc", B::Meca_Touch, {1}, "Accordeon_1..5"},
    {"Neige_Montagne_B_Roc", B::Meca_Touch, {1}, "Accordeon_1..5"},
    {"Neige_Montagne_C_Roc", B::Meca_Touch, {1}, "Accordeon_1..5"},
    {"Neige_Tas_A", B::Meca_Touch_Scrub_Play, {1}, "Snow_Dry_1..5"},
    {"Neige_Tas_B", B::Meca_Touch_Scrub_Play, {1}, "Snow_Dry_1..5"},
    {"Neige_Cheminée_Fumée", B::Plain, {}, ""},
    {"Neige_FX_Flocon2", B::Plain, {}, ""},
    {"Mine_Caillou_A", B::Meca_Touch_Play, {1}, "Rock_Hit_1..4"},
    {"Mine_Caillou_B", B::Meca_Touch_Play, {1}, "Rock_Hit_1..4"},
    {"Mine_Caillou_C", B::Meca_Touch_Play, {1}, "Rock_Hit_1..4"},
    {"Mine_Panneau_A", B::Meca_Touch_Play, {1, 16}, "Doing_1 Wood_Hit_1..4"},
    {"Mine_Panneau_B", B::Meca_Touch_Play, {1, 7, 16}, "Wood_Creak_1..3 Wood_Hit_1..4 Doing_7"},
    {"Mine_Pelle", B::Meca_Touch_Play, {1}, "Doing_8 Metal_Cling_1..3 Grass_Hit_1..4 Metal_Hit_1..5"},
    {"Mine_Pioche", B::Meca_Touch_Play, {1}, "Doing_8 Metal_Cling_1..3 Grass_Hit_1..4 Metal_Hit_1..5"},
    {"Mine_Stalagtite_A", B::Meca_Touch_Play, {1}, "Rock_Impact_1..4"},
    {"Mine_Stalagtite_B", B::Meca_Touch_Play, {1}, "Rock_Impact_1..4"},
    {"Mine_Stalagtite_C", B::Meca_Touch_Play, {1}, "Rock_Impact_1..4"},
    {"Mine_Stalagmtite_D", B::Meca_Touch_Play, {1}, "Rock_Impact_1..4"},
    {"Mine_Stalagmite_E", B::Meca_Touch_Play, {1}, "Rock_Impact_1..4"},
    {"Mine_Stalagmite_F", B::Meca_Touch_Play, {1}, "Rock_Impact_1..4"},
    {"Mine_Stalagmite_G", B::Meca_Touch_Play, {1}, "Rock_Impact_1..4"},
    {"Mine_Diams_C", B::Meca_Touch_Only, {1, 12}, "Ding_11..15 Pop_1..4"},
    {"Mine_Diams_D", B::Meca_Touch_Only, {1, 12}, "Ding_11..15 Pop_1..4"},
    {"Mine_Diams_A", B::Meca_Touch_Remove, {1, 12}, "Ding_11..15 Pop_1..4"},
    {"Mine_Diams_B", B::Meca_Touch_Remove, {1, 12}, "Ding_11..15 Pop_1..4"},
    {"Mine_Lampe", B::Meca_Touch, {1}, "Doing_7 Pop_4..6"},
    {"Mine_Mur_A", B::Meca_Touch, {1}, "Bongos_1..6"},
    {"Mine_Mur_B", B::Meca_Touch, {1}, "Bongos_1..6"},
    {"Mine_Bat", B::Meca_Touch_Scrub_Only, {1}, "Bats_Flying_1..3"},
    {"Mine_Diams_A_Loop", B::Plain, {}, ""},
    {"Mine_Charriot_FX_Sparks", B::Plain, {}, ""},
    {"Space_Hublot_Rocket_A", B::Meca_Touch_Play, {1, 10}, "Door_Space_1"},
    {"Space_Ovni_Cockpit", B::Meca_Touch_Play, {1, 10}, "Door_Space_2"},
    {"Space_Satellite_Wings", B::Meca_Touch_Play, {1, 10}, "Mecanic_1 Mecanic_2"},
    {"Space_Star_A", B::Meca_Touch_Play, {1, 12, 23}, "Ding_11..15"},
    {"FX_Asteroide_Debris", B::Plain, {}, ""},
    {"Space_FX_Line_Grp", B::Plain, {}, ""},
    {"FX_Comete_Trail", B::Plain, {}, ""},
    {"Sky_Helico_A_Cockpit", B::Meca_Touch_Play, {1, 10}, "Mecanic_1 Mecanic_2"},
    {"Sky_Plane_B_Cockpit", B::Meca_Touch_Play, {1}, "Car_Window_1..3"},
    {"Sky_Plane_B_Hublot", B::Meca_Touch_Play, {1}, "Car_Window_1..3"},
    {"Sky_Lune", B::Meca_Touch_Play, {1, 18}, "Owl_1 Roster_1"},
    {"Sky_Star", B::Meca_Touch_Only, {1}, "Ding_11..15"},
    {"Sky_Balloon_A", B::Meca_Touch_Only, {}, "Balloon_Pop_1..3"},
    {"Sky_Balloon_B", B::Meca_Touch_Only, {}, "Balloon_Pop_1..3"},
    {"Sky_Balloon_C", B::Meca_Touch_Only, {}, "Balloon_Pop_1..3"},
    {"Sky_Balloon_D", B::Meca_Touch_Only, {}, "Balloon_Pop_1..3"},
    {"Sky_Balloon_A_Move", B::Plain, {}, ""},
    {"Sky_Bird_A_FX", B::Plain, {}, ""},
    {"Sky_Bird_B_FX", B::Plain, {}, ""},
    {"Sky_Bird_C_FX", B::Plain, {}, ""},
    {"Halloween_Bat", B::Meca_Touch_Play, {1, 25, 50}, "Bats_Flying_1..3"},
    {"Halloween_Fence", B::Meca_Touch_Play, {1}, "Metal_Cling_1..3"},
    {"Halloween_Lampadaire", B::Meca_Touch_Play, {1, 13}, "Metal_Hit_1..5"},
    {"Halloween_Lampe", B::Meca_Touch_Play, {1, 15}, "Pop_6 Doing_6"},
    {"Halloween_Manoir_Porte", B::Meca_Touch_Play, {1}, "Door_Close_3"},
    {"Halloween_Manoir_Volet_A", B::Meca_Touch_Play, {1}, "Door_Open_2"},
    {"Halloween_Manoir_Volet_B", B::Meca_Touch_Play, {1}, "Door_Close_2"},
    {"Halloween_Manoir_Volet_C", B::Meca_Touch_Play, {1}, "Door_Open_3"},
    {"Halloween_Marmite", B::Meca_Touch_Play, {1}, "Blow_1..3"},
    {"Halloween_Moon", B::Meca_Touch_Play, {1, 10, 20}, "Owl_1 Owl_2"},
    {"Halloween_Spider", B::Meca_Touch_Play, {1, 17}, "Spider_1 Spider_2"},
    {"Halloween_Star", B::Meca_Touch_Play, {1}, ""},
    {"Halloween_Tombe_A", B::Meca_Touch_Play, {1}, "Rock_Impact_1..3"},
    {"Halloween_Tombe_B", B::Meca_Touch_Play, {1}, "Rock_Impact_1..3"},
    {"Halloween_Tombe_C", B::Meca_Touch_Play, {1}, "Rock_Impact_1..3"},
    {"Halloween_Souris", B::Meca_Touch_Path, {}, "Mouse_1"},
    {"Halloween_Fantome", B::Meca_Touch_Only, {}, "Ghost_1"},
    {"Halloween_Poteau", B::Meca_Touch_Only, {1}, "Rock_Hit_1..4"},
    {"Halloween_Tree", B::Meca_Touch, {1}, "Wood_Creak_1..3"},
    {"Halloween_Citrouille_A", B::Meca_Touch_Count, {}, "Pok_1..3 Splash_1"},
    {"Halloween_Citrouille_B", B::Meca_Touch_Count, {}, "Pok_1..3 Splash_1"},
    {"Halloween_Citrouille_C", B::Meca_Touch_Count, {}, "Pok_1..3 Splash_1"},
    {"Halloween_Herb", B::Meca_Touch_Scrub_Play, {1}, "Grass_Hit_1..4"},
    {"Halloween_Fond_Anim", B::Plain, {1}, "Thunder_1..3"},
    {"Halloween_Tree_Mesh", B::Plain, {}, ""},
    {"Halloween_Eclair_Anim", B::Plain, {11}, ""},
    {"Halloween_FX_Pluie", B::Plain, {}, ""},
    {"Halloween_Bat_Flying_2_Anim", B::Plain, {}, ""},
    {"Halloween_Bat_Visage_Anim", B::Plain, {}, ""},
    {"Carnaval_Canard_A", B::Meca_Touch_Play, {1}, "Pouet_3 Pouet_4 Water_Splash_1..3"},
    {"Carnaval_Canard_B", B::Meca_Touch_Play, {1}, "Pouet_3 Pouet_4 Water_Splash_1..3"},
    {"Carnaval_Canard_C", B::Meca_Touch_Play, {1}, "Pouet_3 Pouet_4 Water_Splash_1..3"},
    {"Carnaval_ChambouleTout", B::Meca_Touch_Play, {1, 15}, "Metal_Explosion_1 Metal_Impact_1"},
    {"Carnaval_Zibou_Balon2", B::Meca_Touch_Play, {1, 8, 16}, "Ball_Bounce_1..3"},
    {"Carnaval_Balon_Blue", B::Meca_Touch_Only, {}, "Balloon_Pop_1..3"},
    {"Carnaval_Balon_Green", B::Meca_Touch_Only, {}, "Balloon_Pop_1..3"},
    {"Carnaval_Balon_Red", B::Meca_Touch_Only, {}, "Balloon_Pop_1..3"},
    {"Carnaval_Balon_Yellow", B::Meca_Touch_Only, {}, "Balloon_Pop_1..3"},
    {"Carnaval_Piscine", B::Meca_Touch, {1}, "Ball_Bounce_1..3"},
    {"Carnaval_Stand_A", B::Meca_Touch, {1}, "Doing_1"},
    {"Carnaval_Stand_B", B::Meca_Touch, {1}, "Doing_1"},
    {"Carnaval_Stand_C", B::Meca_Touch, {1}, "Doing_1"},
    {"Carnaval_Zibou_Balon", B::Meca_Touch_Count, {1}, "Ball_Catch_1 Balloon_Pop_1..3"},
    {"Carnaval_Pinata_A", B::Meca_Touch_Count, {1}, "Pop_4 Pop_5 Pop_6 Pop_2 Doing_7 Grass_Impact_1..3 Blow_1..3"},
    {"Carnaval_Fanions_Blue", B::Meca_Touch_Scrub, {1}, "Ding_11..15"},
    {"Carnaval_Fanions_Green", B::Meca_Touch_Scrub, {1}, "Ding_11..15"},
    {"Carnaval_Fanions_Red", B::Meca_Touch_Scrub, {1}, "Ding_11..15"},
    {"Carnaval_Fanions_Yellow", B::Meca_Touch_Scrub, {1}, "Ding_11..15"},
    {"Carnaval_Pinata_Moteur_FX", B::Plain, {}, ""},
    {"Carnaval_Pinata_FX_Blue", B::Plain, {}, ""},
    {"Carnaval_Pinata_FX_Green", B::Plain, {}, ""},
    {"Carnaval_Pinata_FX_Red", B::Plain, {}, ""},
    {"Carnaval_Pinata_FX_Yellow", B::Plain, {}, ""},
    {"Carnaval_Renard_FX_Magie", B::Plain, {}, ""},
    {"Car_A_Vitre_AR", B::Meca_Touch_Play, {1, 15}, "Car_Window_1..3"},
    {"Car_B_Vitre", B::Meca_Touch_Play, {1, 15}, "Car_Window_1..3"},
    {"Car_Bus_Vitre_AR", B::Meca_Touch_Play, {1, 15}, "Car_Window_1..3"},
    {"Car_Bus_Vitre_AV", B::Meca_Touch_Play, {1, 15}, "Car_Window_1..3"},
    {"Car_C_Vitre_AR", B::Meca_Touch_Play, {1, 15}, "Car_Window_1..3"},
    {"Car_C_Vitre_AV", B::Meca_Touch_Play, {1, 15}, "Car_Window_1..3"},
    {"Camion_Vitre_AV", B::Meca_Touch_Play, {1, 15}, "Car_Window_1..3"},
    {"Car_A_Vitre_AV", B::Meca_Touch_Play, {1, 14}, "Car_Window_1..3"},
    {"Car_Bus_Vitre_Porte", B::Meca_Touch_Play, {1}, "Bus_Door_1"},
    {"Car_C1_Coffre", B::Meca_Touch_Play, {3, 15}, "Pok_1 Pok_2"},
    {"Car_C2_Coffre", B::Meca_Touch_Play, {3, 15}, "Pok_1 Pok_2"},
    {"Car_C3_Coffre", B::Meca_Touch_Play, {3, 15}, "Pok_1 Pok_2"},
    {"Camion_Echelle", B::Meca_Touch_Play, {1, 10}, "Mecanic_2 Mecanic_1"},
    {"Car_Carton_A", B::Meca_Touch_Play, {1}, "Pop_1 Pop_3 Pop_2"},
    {"Car_Carton_B", B::Meca_Touch_Play, {1}, "Pop_1 Pop_3 Pop_2"},
    {"Car_Carton_C", B::Meca_Touch_Play, {1}, "Pop_1 Pop_3 Pop_2"},
    {"Car_Carton_D", B::Meca_Touch_Play, {1}, "Pop_1 Pop_3 Pop_2"},
    {"Car_Divers_A", B::Meca_Touch_Play, {1}, "Pouet_3"},
    {"Car_Divers_B", B::Meca_Touch_Play, {1}, "Metal_Hit_3"},
    {"Car_Divers_C", B::Meca_Touch_Play, {1}, "Pouet_2"},
    {"Car_Jardinage_A", B::Meca_Touch_Play, {1}, "Metal_Hit_2"},
    {"Car_Jardinage_B", B::Meca_Touch_Play, {1}, "Pouet_1"},
    {"Car_Jardinage_C", B::Meca_Touch_Play, {1}, "Grass_Impact_3"},
    {"Sheep_Tree_A", B::Meca_Touch_Play, {1, 16, 31}, "Wood_Creak_1..3 Grass_Impact_1..3"},
    {"Sheep_Fence_A", B::Meca_Touch, {4}, "Doing_1 Wood_Hit_1..3 Grass_Hit_1..4"},
    {"Sheep_Hill_A", B::Meca_Touch, {4}, "Boing_1"},
    {"Sheep_Rock_A", B::Meca_Touch, {4}, "Rock_Hit_1..4 Rock_Impact_1..4"},
    {"Sheep_Rock_B", B::Meca_Touch, {4}, "Rock_Hit_1..4 Rock_Impact_1..4"},
    {"Sheep_Bush_A", B::Meca_Touch_Count, {1}, "Grass_Hit_1..4 Grass_Impact_1..3"},
    {"Sheep_Oeil_Anim", B::Plain, {}, ""},
    {"Rue_Door_A", B::Meca_Touch_Play, {1}, "Door_Open_2 Door_Open_7 Door_Close_2"},
    {"Rue_Door_B", B::Meca_Touch_Play, {1}, "Door_Open_2 Door_Open_7 Door_Close_2"},
    {"Rue_Door_C", B::Meca_Touch_Play, {1}, "Door_Open_2 Door_Open_7 Door_Close_2"},
    {"Rue_Door_D", B::Meca_Touch_Play, {1}, "Door_Open_2 Door_Open_7 Door_Close_2"},
    {"Rue_Door_F", B::Meca_Touch_Play, {1}, "Door_Open_2 Door_Open_7 Door_Close_2"},
    {"Rue_Door_G", B::Meca_Touch_Play, {1}, "Door_Open_2 Door_Open_7 Door_Close_2"},
    {"Rue_Door_H", B::Meca_Touch_Play, {1}, "Door_Open_2 Door_Open_7 Door_Close_2"},
    {"Rue_Door_I", B::Meca_Touch_Play, {1}, "Door_Open_2 Door_Open_7 Door_Close_2"},
    {"Rue_Window_A", B::Meca_Touch_Play, {1}, "Door_Open_4 Door_Open_8 Door_Open_9 Door_Open_10"},
    {"Rue_Window_B", B::Meca_Touch_Play, {1}, "Door_Open_4 Door_Open_8 Door_Open_9 Door_Open_10"},
    {"Rue_Window_C", B::Meca_Touch_Play, {1}, "Door_Open_4 Door_Open_8 Door_Open_9 Door_Open_10"},
    {"Rue_Window_D", B::Meca_Touch_Play, {1}, "Door_Open_4 Door_Open_8 Door_Open_9 Door_Open_10"},
    {"Rue_Store_A", B::Meca_Touch_Play, {1, 10}, "Door_Open_1 Door_Open_5 Door_Open_6 Door_Close_1 Door_Close_4 Door_Close_5 Door_Close_6"},
    {"Rue_Store_B", B::Meca_Touch_Play, {1, 10}, "Door_Open_1 Door_Open_5 Door_Open_6 Door_Close_1 Door_Close_4 Door_Close_5 Door_Close_6"},
    {"Rue_Store_C", B::Meca_Touch_Play, {1, 10}, "Door_Open_1 Door_Open_5 Door_Open_6 Door_Close_1 Door_Close_4 Door_Close_5 Door_Close_6"},
    {"Rue_Store_D", B::Meca_Touch_Play, {1, 10}, "Door_Open_1 Door_Open_5 Door_Open_6 Door_Close_1 Door_Close_4 Door_Close_5 Door_Close_6"},
    {"Rue_Store_E", B::Meca_Touch_Play, {1, 10}, "Door_Open_1 Door_Open_5 Door_Open_6 Door_Close_1 Door_Close_4 Door_Close_5 Door_Close_6"},
    {"Rue_Store_F", B::Meca_Touch_Play, {1, 10}, "Door_Open_1 Door_Open_5 Door_Open_6 Door_Close_1 Door_Close_4 Door_Close_5 Door_Close_6"},
    {"Rue_Antenne_A", B::Meca_Touch_Play, {1, 9, 17}, "Pop_4..6"},
    {"Rue_Cheminée_FX_Cloud", B::Meca_Touch_Play, {1}, "Pshit_1..3"},
    {"Rue_Fleur_A", B::Meca_Touch_Play, {1}, "Grass_Impact_1..4"},
    {"Rue_Fleur_B", B::Meca_Touch_Play, {1}, "Grass_Impact_1..4"},
    {"Rue_Paillasson", B::Meca_Touch_Play, {1, 2, 3, 4, 5, 6}, "Pok_1..3"},
    {"Rue_Poubelle", B::Meca_Touch_Play, {1}, "Metal_Impact_1..3 Metal_Close_1..3"},
    {"Rue_Street_Light", B::Meca_Touch_Play, {1, 10, 20, 30}, "Doing_6"},
    {"Robot_Lampe_Jaune", B::Meca_Touch, {59}, "Pok_1..3 Bip_6 Bip_5"},
    {"Robot_Lampe_Rouge_Anim", B::Meca_Touch, {57}, "Pok_1..3 Bip_6 Bip_4"},
    {"Robot_Lampe_Vert", B::Meca_Touch, {62}, "Pok_1..3 Bip_6 Bip_4"},
    {"Robot_Fleche", B::Meca_Touch, {}, "Doing_4 Metal_Impact_1..3"},
    {"Robot_Vis_A", B::Meca_Touch_Remove, {1}, "Pop_4 Pop_3 Metal_Cling_1..3"},
    {"Robot_Vis_B", B::Meca_Touch_Remove, {1}, "Pop_4 Pop_3 Metal_Cling_1..3"},
    {"Robot_Vis_C", B::Meca_Touch_Remove, {1}, "Pop_4 Pop_3 Metal_Cling_1..3"},
    {"Robot_Robot_Cochon_Yeux_Anim", B::Plain, {}, ""},
    {"Robot_Robot_Ecureuil_Yeux_Anim", B::Plain, {}, ""},
    {"Robot_Robot_Lapin_Yeux_Anim", B::Plain, {}, ""},
    {"Robot_Robot_Zibou_Yeux_Anim", B::Plain, {}, ""},
    {"Robot_Robot_Renard_Yeux_Anim", B::Plain, {}, ""},
    {"Robot_Container", B::Plain, {}, ""},
    {"Mer_Etoile_Grosse_Anim", B::Meca_Touch_Play, {1, 8, 15}, "Pouet_4 Pouet_3"},
    {"Mer_Etoile_Petite", B::Meca_Touch_Play, {1, 8, 15}, "Pouet_4 Pouet_3"},
    {"Mer_Palmier", B::Meca_Touch_Play, {1, 10, 20}, "Wood_Creak_1..3"},
    {"Mer_Paquebot_Ancre", B::Meca_Touch_Play, {1, 19}, "Metal_Chain_1"},
    {"Mer_Submarin_Fenetre", B::Meca_Touch_Play, {1}, "Car_Window_1..3"},
    {"Mer_Submarine_Periscope", B::Meca_Touch_Play, {1, 15}, "Mecanic_2 Mecanic_1"},
    {"Mer_Vagues", B::Meca_Touch_Play, {1}, "Water_Splash_1..3"},
    {"Mer_Corail_Vivant", B::Meca_Touch, {1}, "Snow_Dry_1..4"},
    {"Mer_Homar_Anim", B::Meca_Touch, {1}, "Pouet_4"},
    {"Mer_Perle_Anim", B::Meca_Touch, {1}, "Clac_1..3"},
    {"Mer_Algue_1", B::Meca_Touch_Scrub_Only, {}, "Gravel_1..3"},
    {"Mer_Algue_2", B::Meca_Touch_Scrub_Only, {}, "Gravel_1..3"},
    {"Mer_Algue_3", B::Meca_Touch_Scrub_Only, {}, "Gravel_1..3"},
    {"Mer_Algue_4", B::Meca_Touch_Scrub_Only, {}, "Gravel_1..3"},
    {"Mer_Coquillage", B::Meca_Touch_Remove, {1}, "Pop_3..6"},
    {"Mer_Huitre_Perle", B::Meca_Touch_Remove, {1, 17}, "Ding_11..15 Pop_1..4"},
    {"Mer_Cheminée_FX_Cloud", B::Meca_Touch_Remove, {1}, "Pshit_1..3"},
    {"Mer_Baleine_Oeil_Anim", B::Plain, {}, ""},
    {"Mer_Homar_Oeil_Anim", B::Plain, {}, ""},
    {"Mer_Meduse_Bras", B::Plain, {}, ""},
    {"Mer_Poisson_Jaune_Nage", B::Plain, {}, ""},
    {"Mer_Poisson_Rouge_Nage", B::Plain, {}, ""},
    {"Mer_Poisson_Vert_Nage", B::Plain, {}, ""},
    {"Mer_Bubble_Random", B::Plain, {}, ""},
    {"Mer_Coquillage_Random", B::Plain, {}, ""},
    {"Mer_Corail_Coque_Random", B::Plain, {}, ""},
    {"Mer_Plan1", B::Plain, {}, ""},
    {"Mer_FX_Bubble", B::Plain, {}, ""},
    {"Mer_FX_Fumee", B::Plain, {}, ""},
    {"Mer_FX_Plouf", B::Plain, {}, ""},
    {"Mer_Poulpe_FX_Encre", B::Plain, {}, ""},
    // The answers to a tap on nothing.
    {"FX_Answer_Zoo", B::Plain, {}, ""},
    {"FX_Answer_Train", B::Plain, {}, ""},
    {"FX_Answer_Pirate", B::Plain, {}, ""},
    {"FX_Answer_Chambre", B::Plain, {}, ""},
    {"FX_Answer_Automn", B::Plain, {}, ""},
    {"FX_Answer_Space", B::Plain, {}, ""},
    {"FX_Answer_Neige", B::Plain, {}, ""},
    {"FX_Answer_Mine", B::Plain, {}, ""},
    {"FX_Answer_Sky", B::Plain, {}, ""},
    {"FX_Answer_Car", B::Plain, {}, ""},
    {"FX_Answer_Halloween", B::Plain, {}, ""},
    {"FX_Answer_Sheep", B::Plain, {}, ""},
    {"FX_Answer_Carnaval", B::Plain, {}, ""},
    {"FX_Answer_Rue", B::Plain, {}, ""},
    {"FX_Answer_Robot", B::Plain, {}, ""},
    {"FX_Answer_Mer", B::Plain, {}, ""},
};

// Turns the short notation of a row into the full set of cue names, so that it can be compared
// directly with what collectCues gathers. "Pop_4..6 Pok_1..3" becomes six names: Pop_4, Pop_5,
// Pop_6, Pok_1, Pok_2 and Pok_3. Text that is empty or all blanks gives an empty set.
std::set<std::string> expandCues(const std::string& text) {
    std::set<std::string> out;
    std::istringstream in(text);
    // Reading with >> skips any run of blanks, so extra spaces between cues do no harm and never
    // produce an empty token.
    for (std::string tok; in >> tok;) {
        // Two dots in a row are what marks a range, so a single cue must not have them in its
        // name. A name with other punctuation, such as "Voix/Ecureuil/Salut", passes through
        // untouched.
        const auto dots = tok.find("..");
        // A token without a range is taken literally, its number included: "Wood_3" stays
        // "Wood_3". The continue matters, because the lines below use the position of the dots.
        if (dots == std::string::npos) {
            out.insert(tok);
            continue;
        }
        // Walks back from the character before the dots over the digits of the first number, to
        // find where the stem ends. In "Ding_11..15" the dots are at 7, the last character that is
        // not a digit is the underscore at 4, so stemEnd is 5. Looking for the last underscore
        // instead would tie the notation to one way of naming; this needs only digits in front of
        // the dots.
        auto stemEnd = tok.find_last_not_of("0123456789", dots - 1) + 1;
        // The stem keeps its underscore, "Ding_" in the example above, so the number can be
        // appended to it directly.
        const std::string stem = tok.substr(0, stemEnd);
        // For "Ding_11..15" these are substr(5, 2), which is "11", and substr(9), which is "15".
        // Digits must stand on both sides of the dots: with nothing to convert, std::stoi throws
        // and the test that asked for the expansion fails with that exception.
        const int first = std::stoi(tok.substr(stemEnd, dots - stemEnd)), last = std::stoi(tok.substr(dots + 2));
        // Both ends belong to the range, so 11..15 gives five names and 3..3 would give one. A
        // range written backwards gives none. The numbers are written without leading zeros, so a
        // cue numbered "01" has to be listed singly.
        for (int i = first; i <= last; ++i) out.insert(stem + std::to_string(i));
    }
    return out;
}

// Adds every cue name that a list of actions can lead to, however deeply it is nested. It only
// ever adds to out, so one set can be passed in for frame after frame and ends up holding the cues
// of the whole record.
void collectCues(const std::vector<FrameAction>& list, std::set<std::string>& out) {
    for (const FrameAction& a : list) {
        // For both operations text is a collection of names and all of them are taken. For a
        // choice of one among several this means every candidate, since the table lists what a
        // kind may play and not what a single run plays. Text held by other operations is left
        // alone, so that it cannot turn up as a cue.
        if (a.op == Op::Cue || a.op == Op::CueOneOf) out.insert(a.text.begin(), a.text.end());
        // Both branches are followed whatever the condition is, because a cue heard in only one
        // case still belongs in the row. The recursion is not limited to particular operations; an
        // action with empty branches simply adds nothing, and that is also where the descent ends.
        collectCues(a.then, out);
        collectCues(a.otherwise, out);
    }
}

// What the catalogue says about one kind, reduced to the three things that a row states. It is
// filled by catalogueByName and compared field by field, so a new column in Row needs a
// counterpart here and a comparison in one of the tests.
struct Seen {
    Behaviour behaviour;
    // A set, because several entries of a record may cover the same frame; a frame counts once
    // however many stops it carries.
    std::set<int> stops;
    // Names only: which frame a cue belongs to, how often it is named and whether it is one of a
    // choice are all lost here, and so are not checked by this table.
    std::set<std::string> cues;
};

// Walks the catalogue and returns its content keyed by kind, the form in which the rows can look
// it up. Each call builds a new map, so a test may take entries out of its own copy without
// affecting another test. Because it contains an expectation, a name written twice is reported by
// every test that calls it.
std::map<std::string, Seen> catalogueByName() {
    std::map<std::string, Seen> out;
    for (const CatalogueEntry& entry : Catalogue()) {
        // Created anew for each entry, with both sets empty. Were it kept across entries, the
        // stops and cues of one record would run into the next.
        Seen s{entry.record->behaviour, {}, {}};
        // All frame entries of the record feed the same two sets, so the order in which the record
        // lists them has no effect on the result.
        for (const FrameEntry& f : entry.record->frames) {
            // Only the top level of the list is searched for stops, in contrast to the cues: a
            // stop inside a branch happens under a condition and is not a plain stop, so it stays
            // out of the table's frames. The entry's range includes both ends, so one entry from 2
            // to 10 with a stop adds nine frames, and an entry whose first and last are equal adds
            // one.
            for (const FrameAction& a : f.actions)
                if (a.op == Op::Stop)
                    for (int frame = f.first; frame <= f.last; ++frame) s.stops.insert(frame);
            // Called once per entry, outside the loop over the frames, since a cue is noted
            // without its frame and walking the range would only add the same names again.
            collectCues(f.actions, s.cues);
        }
        // One record can serve several kinds, and each of its names gets its own copy of the same
        // findings; that is why s is copied into the map and not moved, as the next name still
        // needs it. When a name is already present, emplace keeps the first record and returns
        // false. The expectation then fails but the walk goes on, and the later tests compare
        // against that first record.
        for (const std::string& name : entry.record->names)
            EXPECT_TRUE(out.emplace(name, s).second) << name << " is written twice";
    }
    return out;
}

// Gives a behaviour as text, for readable failure messages and for the keys of the count. Plain is
// answered here before BehaviourName is asked, so the word "plain" expected in the counting test
// depends on this line alone.
std::string behaviourText(Behaviour b) { return b == B::Plain ? "plain" : std::string(BehaviourName(b)); }

}  // namespace

// Guards the table itself and does not touch the catalogue. Without it, a row deleted by accident
// together with its catalogue entry would leave the other two tests content, because they only
// compare the two sides with each other.
TEST(CatalogueRows, TheTableHoldsEveryKindOnceInTheKnownNumbers) {
    // Filled with ++ on keys that do not exist yet, which works because operator[] starts a
    // missing count at zero.
    std::map<std::string, int> perBehaviour;
    std::set<std::string> names;
    for (const Row& r : kRows) {
        // The insertion reports false for a name already seen. The expectation does not end the
        // test, so all repeated rows are listed in one run.
        EXPECT_TRUE(names.insert(r.name).second) << r.name << " twice in the table";
        // Counts rows and not distinct names: a repeated row raises this number while the set of
        // names stays the same size.
        ++perBehaviour[behaviourText(r.behaviour)];
    }
    // The ten counts below add up to this same 364, so adding or removing a kind means changing
    // this total, one of the counts and the row together.
    EXPECT_EQ(names.size(), 364u);
    // The whole map is compared at once, so a behaviour that appears in the table but not in this
    // list fails as well, as does one listed here that no row uses. The order of the lines is
    // free, since std::map sorts its keys. Two rows that swapped behaviours would leave the counts
    // unchanged; that case is left to the comparison by name in the next test.
    EXPECT_EQ(perBehaviour, (std::map<std::string, int>{{"Meca_Touch_Play", 181},
                                                         {"Meca_Touch", 43},
                                                         {"Meca_Touch_Only", 23},
                                                         {"Meca_Touch_Count", 15},
                                                         {"Meca_Touch_Remove", 11},
                                                         {"Meca_Touch_Scrub_Play", 9},
                                                         {"Meca_Touch_Scrub_Only", 5},
                                                         {"Meca_Touch_Scrub", 4},
                                                         {"Meca_Touch_Path", 2},
                                                         {"plain", 71}}));
}

// Compares the two lists of names in both directions. Each row strikes its kind off the map, and
// whatever remains at the end is known to the catalogue only.
TEST(CatalogueRows, EveryKindHasItsBehaviourAndTheCatalogueNoOtherKind) {
    // Not const, unlike in the last test, because entries are erased from it as they are matched.
    std::map<std::string, Seen> seen = catalogueByName();
    for (const Row& r : kRows) {
        auto it = seen.find(r.name);
        // The end iterator must not be dereferenced, so a missing kind is reported and skipped.
        // ADD_FAILURE does not stop the test, and the remaining rows are still checked.
        if (it == seen.end()) {
            ADD_FAILURE() << r.name << " is missing from the catalogue";
            continue;
        }
        // Compared as text, so that a failure shows the two behaviour names instead of raw enum
        // values.
        EXPECT_EQ(behaviourText(it->second.behaviour), behaviourText(r.behaviour)) << r.name;
        // Erased whether or not the behaviour matched; otherwise a kind with a wrong behaviour
        // would be reported a second time below as unknown. It has to come after the comparison,
        // since erasing invalidates the iterator. A name repeated in the table would find nothing
        // on its second row and be called missing.
        seen.erase(it);
    }
    // An empty map means that every catalogue name had a row, and the loop then does nothing.
    // Otherwise there is one failure per leftover name.
    for (auto& [name, s] : seen) ADD_FAILURE() << name << " is in the catalogue but no kind of the game";
}

// Compares frames and cues for the kinds that both sides know. Missing and surplus names are the
// business of the test before, so that one absent kind does not fail in several places.
TEST(CatalogueRows, EveryKindStopsOnItsFramesAndNamesItsCues) {
    const std::map<std::string, Seen> seen = catalogueByName();
    for (const Row& r : kRows) {
        auto it = seen.find(r.name);
        // Skipping is needed for more than tidiness: the lines below dereference the iterator.
        if (it == seen.end()) continue;  // reported above
        // Sets are compared for equality, so a stop too many fails just as a stop too few does.
        // For Chambre_Cubes the catalogue must yield exactly 4 and 30, and for Zoo_Lion, whose
        // list is empty, no frame at all.
        EXPECT_EQ(it->second.stops, std::set<int>(r.stops.begin(), r.stops.end())) << r.name << ": frames with a stop";
        // Also an exact match: Sheep_Bush_A expects Grass_Impact_1 to 3, so a Grass_Impact_4 in
        // its record would fail, although Pirate_Bush_A does name it. Small differences of this
        // kind between similar rows are deliberate parts of the expectation and should not be
        // evened out.
        EXPECT_EQ(it->second.cues, expandCues(r.cues)) << r.name << ": cues";
    }
}
