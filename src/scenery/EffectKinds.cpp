/*
 * Builds a table of plain kinds, each retiring its own clip on one fixed frame. The table is made
 * once, on the first call, and later calls return the same object. A record with several names
 * gives them the same removal frame. The last record is filled from the answer themes, so a new
 * theme needs no entry here.
 */
#include "scenery/AnswerThemes.h"
#include "scenery/SceneryTables.h"

namespace scenery {

namespace {
SceneryKind removedOn(std::vector<std::string> names, int frame) {
    return {std::move(names), Behaviour::Plain, {{frame, {removeSelf()}}}};
}
}  // namespace

const std::vector<SceneryKind>& EffectKinds() {
    static const std::vector<SceneryKind> table = [] {
        std::vector<SceneryKind> t = {
        removedOn({"Zoo_Arbre_Feuille_FX"}, 76),
        removedOn({"Autumn_FX_Feuille_A"}, 76),
        removedOn({"Zoo_Crocodile_FX_Plouf"}, 26),
        removedOn({"Zoo_FX_Plouf", "Zoo_FX_Plouf_B"}, 14),
        removedOn({"Train_FX_Smoke_Loco"}, 66),
        removedOn({"Carnaval_Pinata_FX_Blue", "Carnaval_Pinata_FX_Green", "Carnaval_Pinata_FX_Red",
                   "Carnaval_Pinata_FX_Yellow"},
                  31),
        removedOn({"Carnaval_Renard_FX_Magie"}, 50),
        removedOn({"FX_Asteroide_Debris"}, 20),
        removedOn({"Space_FX_Line_Grp"}, 11),
        removedOn({"FX_Comete_Trail"}, 21),
        removedOn({"Sky_Bird_A_FX", "Sky_Bird_B_FX", "Sky_Bird_C_FX"}, 15),
        removedOn({"Mer_FX_Bubble"}, 61),
        removedOn({"Mer_FX_Fumee"}, 206),
        removedOn({"Mer_FX_Plouf"}, 16),
        removedOn({"Mer_Poulpe_FX_Encre"}, 30),
        };
        // The answers to a tap on nothing (level/TapAnswers), one per scene's theme.
        std::vector<std::string> answers;
        for (const AnswerTheme& a : AnswerThemes()) answers.emplace_back(a.effect);
        // One record covers the effects of all themes, so kAnswerFrames is the removal frame for
        // each of them, whatever its theme.
        t.push_back(removedOn(std::move(answers), kAnswerFrames));
        return t;
    }();
    return table;
}

}  // namespace scenery
