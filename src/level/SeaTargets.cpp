/*
 * Holds the table of sea targets and turns each row into three frame actions: loop the idle
 * stretch, celebrate and save, then loop or stop at the end. Both target classes install the same
 * actions in their constructors and differ only in the touch behaviour they inherit.
 */
#include "level/SeaTargets.h"

#include "engine/Engine.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

const std::vector<SeaTarget>& SeaTargets() {
    // Both kinds of a character share a slot, so finding either writes the same record entry. A
    // missing label must be "" and not null, as its first character is read.
    static const std::vector<SeaTarget> t = {
        {"Mer_Zibou_A", true, 149, "Loop", 150, "Voix/Zibou/Salut", 0, 177, "Found_Loop"},
        {"Mer_Cochon_A", true, 72, "", 74, "Voix/Cochon/Salut", 1, 113, ""},
        {"Mer_Ecureuil_A", true, 105, "Loop", 106, "Voix/Ecureuil/Salut", 2, 137, ""},
        {"Mer_Lapin_A", true, 46, "Loop", 47, "Voix/Lapin/Salut", 3, 80, ""},
        {"Mer_Renard_A", true, 120, "Loop", 121, "Voix/Renard/Salut", 4, 150, ""},
        {"Mer_Zibou_B", false, 39, "Loop", 40, "Voix/Zibou/Salut2", 0, 73, "Touch_Loop"},
        {"Mer_Cochon_B", false, 65, "OFF", 66, "Voix/Cochon/Cri_reussite", 1, 95, ""},
        {"Mer_Ecureuil_B", false, 55, "OFF", 56, "Voix/Ecureuil/Attire", 2, 86, ""},
        {"Mer_Lapin_B", false, 34, "OFF", 35, "Voix/Lapin/Cri_reussite", 3, 67, ""},
        {"Mer_Renard_B", false, 40, "OFF", 41, "Voix/Renard/Etonnement_content", 4, 71, ""},
    };
    return t;
}

// Scripts keep a pointer to `t`, so it must outlive the clip.
void AddSeaTargetActions(eng::Clip& clip, const SeaTarget& t) {
    eng::Clip* c = &clip;
    const SeaTarget* target = &t;
    c->addFrameScript(t.idleEnd, [c, target] {
        if (*target->idleLabel) c->gotoAndPlay(std::string_view(target->idleLabel));
        else c->gotoAndPlay(1);
    });
    // Sits past idleEnd, where the idle loop never plays. Friends are saved each time; Zibou, slot
    // 0, only if LevelBonusComplete returns true.
    c->addFrameScript(t.actionFrame, [c, target] {
        SoundControl::PlaySound(target->voice);
        Game* g = Game::Of(*c);
        if (!g) return;
        eng::Engine& e = c->engine();
        if (target->slot != 0) g->BonusPersoComplete(e.pointerX(), e.pointerY(), target->slot);
        else if (!g->LevelBonusComplete(e.pointerX(), e.pointerY())) return;
        g->Save(16, target->slot, true);
    });
    // The label looped to must lie after actionFrame, or the voice and the save would repeat on
    // each round.
    c->addFrameScript(t.lastFrame, [c, target] {
        if (*target->lastLabel) c->gotoAndPlay(std::string_view(target->lastLabel));
        else c->stop();
    });
}

SeaTargetA::SeaTargetA(eng::Engine& e, const eng::Symbol* s, const SeaTarget& t) : Meca_Touch_Remove2(e, s) {
    AddSeaTargetActions(*this, t);
}

SeaTargetB::SeaTargetB(eng::Engine& e, const eng::Symbol* s, const SeaTarget& t) : Meca_Mer_Nageur(e, s) {
    AddSeaTargetActions(*this, t);
}
