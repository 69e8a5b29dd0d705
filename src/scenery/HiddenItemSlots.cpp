/*
 * Lists, as fixed data, where the levels' art holds hidden hearts, clovers, a key, Zibous and
 * animal friends. HiddenItemSlots gives access to one table built on the first call; its text
 * fields are views of string literals, so they own nothing and stay valid for the whole run.
 */
#include "scenery/HiddenItemSlots.h"

namespace scenery {

const std::vector<HiddenItemSlot>& HiddenItemSlots() {
    using I = HiddenItemSlot;
    // A row stands for a slot, not a carrier: Robot_Container fills eight rows, three hearts with
    // paths of two steps and five Zibous with paths of one. The carrier can be empty, as on level
    // 11, so a lookup by that field has to allow for it.
    static const std::vector<HiddenItemSlot> table = {
        {1, "Zoo_Arbre", "baobab_1, baobab_2", "anim/Coeur1", I::Heart},
        {3, "Pirate_Trésor_A", "Coffre_1 to Coffre_5", "Coeur", I::Heart},
        {5, "Autumn_Arbre_A", "Arbre_A1 to Arbre_A3", "Anim/Coeur1", I::Heart},
        {5, "Autumn_Arbre_B", "Arbre_B1 to Arbre_B3", "Anim/Trefle1", I::Clover},
        {7, "Neige_Sapin", "Sapin_1 to Sapin_3", "Arbre/Trefle1", I::Clover},
        {7, "Neige_Chalet", "Chalet", "Anim/Trefle3", I::Clover},
        {9, "Sky_Balloon_A_Move", "Balloon_1 to Balloon_4", "Move/Coeur", I::Heart},
        {11, "", "Moon", "Anim/Clef1", I::Key},
        {15, "Robot_Container", "Robots", "Robot_Bonus_1/Coeur", I::Heart},
        {15, "Robot_Container", "Robots", "Robot_Bonus_2/Coeur", I::Heart},
        {15, "Robot_Container", "Robots", "Robot_Bonus_3/Coeur", I::Heart},
        {15, "Robot_Container", "Robots", "Robot_Zibou_1", I::Zibou},
        {15, "Robot_Container", "Robots", "Robot_Zibou_2", I::Zibou},
        {15, "Robot_Container", "Robots", "Robot_Zibou_3", I::Zibou},
        {15, "Robot_Container", "Robots", "Robot_Zibou_4", I::Zibou},
        {15, "Robot_Container", "Robots", "Robot_Zibou_5", I::Zibou},
        {16, "Mer_Plan1", "Plan1", "Barque/Zibou_1", I::Zibou},
        {16, "Mer_Plan1", "Plan1", "Submarine/Zibou_5", I::Zibou},
        {16, "Mer_Plan1", "Plan1", "Submarine/Renard_1", I::Fox},
        {16, "Mer_Plan1", "Plan1", "Boat/Cochon_1", I::Pig},
        {16, "Mer_Plan1", "Plan1", "Boat/Lapin_1", I::Rabbit},
        {16, "Mer_Plan1", "Plan1", "Island/Ecureuil_1", I::Squirrel},
    };
    return table;
}

}  // namespace scenery
