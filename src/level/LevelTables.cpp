// The candidate lists of every level, in the order each level draws them. Paths are instance names
// from the scene, '.' between a holder and what it holds.
#include <array>

#include "level/Level.h"

namespace {

using T = CandidateList;

// Both ends are included: series("Coffre_", 1, 5, ".Coeur") runs from "Coffre_1.Coeur" to
// "Coffre_5.Coeur". Numbers get no leading zero, which is why level 4's "Chambre_Zibou_01" and its
// neighbours are spelled out. If from exceeds to, the list is empty.
std::vector<std::string> series(const std::string& stem, int from, int to, const std::string& tail = "") {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(stem + std::to_string(i) + tail);
    return out;
}

// "Clef1 x3" in a level's table: the three instances ending in 1, 2 and 3.
T three(T::Thing t, const char* stem) { return {t, series(stem, 1, 3)}; }

// The array is indexed by level number, hence 17 entries for 16 levels. Entry 0 keeps an empty
// draw list and serves as the fallback of LevelTableOf.
std::array<LevelTable, 17> build() {
    std::array<LevelTable, 17> L;
    for (int i = 0; i <= 16; ++i) L[static_cast<std::size_t>(i)].level = i;
    const T key3 = three(T::Key, "Clef"), heart3 = three(T::Heart, "Coeur"), clover3 = three(T::Clover, "Trefle");
    // The order of lists is part of the data: each non-empty resolved list takes one random
    // number, so swapping two changes which spots the same random sequence picks. The order of
    // paths counts too, as the draw selects by index.
    L[1].draws = {key3, {T::Heart, {"baobab_1.anim.Coeur1", "baobab_2.anim.Coeur1", "Coeur2"}}, clover3,
                  {T::Zibou, series("Zoo_Zibou_", 1, 4)}};
    L[2].draws = {key3, heart3, {T::Clover, {"Wagon_5.Trefle1", "Wagon_8.Trefle2", "Wagon_1.Trefle3"}},
                  {T::Zibou, {"Wagon_2.Zibou_1", "Wagon_3.Zibou_2", "Wagon_6.Zibou_3", "Wagon_9.Zibou_4"}}};
    // Clover is drawn before heart here, and in level 9 as well.
    L[3].draws = {key3, clover3, {T::Heart, series("Coffre_", 1, 5, ".Coeur")}, {T::Zibou, series("Pirate_Zibou_", 1, 5)}};
    L[4].draws = {key3, heart3, clover3, {T::Zibou, {"Chambre_Zibou_01", "Chambre_Zibou_02", "Chambre_Zibou_03", "Chambre_Zibou_04"}}};
    L[5].draws = {key3, {T::Heart, series("Arbre_A", 1, 3, ".Anim.Coeur1")}, {T::Clover, series("Arbre_B", 1, 3, ".Anim.Trefle1")},
                  {T::Zibou, series("Autumn_Zibou_", 1, 4)}};
    // Levels 6, 7, 9 and 12 have no Zibou list, so the draws never hide or show Zibou there.
    L[6].draws = {{T::Key, series("Planet_", 1, 3, ".Clef")}, heart3,
                  {T::Clover, {"Rocket_1.Trefle1", "Rocket_2.Trefle2", "Satellite.Trefle3"}}};
    // Three trees each hold a "Trefle1", told apart only by the full path. With five candidates,
    // the clover lands in one of those trees three times in five.
    L[7].draws = {key3, heart3,
                  {T::Clover, {"Sapin_1.Arbre.Trefle1", "Sapin_2.Arbre.Trefle1", "Sapin_3.Arbre.Trefle1", "Trefle2",
                               "Chalet.Anim.Trefle3"}}};
    L[8].draws = {key3, heart3,
                  {T::Clover, {"Path_2.Charriot_C2.Trefle1", "Path_4.Charriot_E1.Trefle2", "Path_1.Charriot_A1.Trefle3"}},
                  {T::Zibou, {"Path_1.Charriot_A2.Zibou_Mines_01", "Path_2.Charriot_C3.Zibou_Mines_02",
                              "Path_3.Charriot_D1.Zibou_Mines_03", "Path_2.Charriot_B1.Zibou_Mines_04"}}};
    L[9].draws = {key3, {T::Clover, {"Helico_1.Trefle1", "Plane_1.Trefle2", "Montgolfiere_1.Trefle3"}},
                  {T::Heart, series("Balloon_", 1, 4, ".Move.Coeur")}};
    // Lists are drawn independently, so one holder can show two things: Car_16 has both its heart
    // and its Zibou with the chance 1/3 * 1/4 = 1/12.
    L[10].draws = {key3, {T::Heart, {"Car_10.Coeur1", "Car_13.Coeur2", "Car_16.Coeur3"}},
                   {T::Clover, {"Car_8.Trefle1", "Car_19.Trefle2", "Car_7.Trefle3"}},
                   {T::Zibou, {"Car_4.Zibou1", "Car_16.Zibou2", "Car_19.Zibou3", "Car_17.Zibou4"}}};
    L[11].draws = {{T::Key, {"Moon.Anim.Clef1", "Manor.Clef2", "Manor.Clef3"}}, heart3, clover3,
                   {T::Zibou, {"Halloween_Zibou_1", "Manor.Halloween_Zibou_2", "Manor.Halloween_Zibou_3", "Halloween_Zibou_4",
                               "Halloween_Zibou_5"}}};
    L[12].draws = {key3, heart3, clover3};
    L[13].draws = {key3, heart3, clover3, {T::Zibou, series("Zibou_", 1, 6)}};
    L[14].draws = {{T::Key, {"Home_7.Clef1", "Home_2.Clef2", "Home_3.Clef3"}},
                   {T::Heart, {"Home_2.Coeur1", "Home_5.Coeur2", "Home_11.Coeur3"}},
                   {T::Clover, {"Home_9.Trefle1", "Home_1.Trefle2", "Home_5.Trefle3"}},
                   {T::Zibou, {"Home_1.Zibou", "Home_4.Zibou", "Home_6.Zibou", "Home_7.Zibou", "Home_11.Zibou"}}};
    L[15].draws = {key3, {T::Heart, series("Robots.Robot_Bonus_", 1, 3, ".Coeur")}, clover3,
                   {T::Zibou, series("Robots.Robot_Zibou_", 1, 5)}};
    // Each path starts at Plan1 or Plan2, the planes Level16 scrolls. One candidate per list is
    // shown, so five things are on view in the scene.
    L[16].draws = {{T::Zibou, {"Plan1.Barque.Zibou_1", "Plan2.Zibou_2", "Plan2.Zibou_3", "Plan2.Zibou_4", "Plan1.Submarine.Zibou_5"}},
                   {T::Pig, {"Plan1.Boat.Cochon_1", "Plan2.Cochon_2", "Plan2.Cochon_3"}},
                   {T::Rabbit, {"Plan1.Boat.Lapin_1", "Plan2.Lapin_2", "Plan2.Lapin_3"}},
                   {T::Fox, {"Plan1.Submarine.Renard_1", "Plan2.Renard_2", "Plan2.Renard_3"}},
                   {T::Squirrel, {"Plan1.Island.Ecureuil_1", "Plan2.Ecureuil_2", "Plan2.Ecureuil_3"}}};
    return L;
}

}  // namespace

// The tables are built on the first call and then kept, so callers may hold on to the returned
// reference.
const LevelTable& LevelTableOf(int level) {
    static const std::array<LevelTable, 17> tables = build();
    // Out-of-range numbers are led to entry 0: LevelTableOf(17) returns a table with no draws, and
    // a loop over it does nothing.
    return tables[static_cast<std::size_t>(level >= 0 && level <= 16 ? level : 0)];
}
