/*
 * Plays the hidden character from its clip's own timeline. A table gives each variant its frame
 * numbers and cues, and the constructor hangs scripts on those frames to loop the idle, end a
 * peek, speak and loop the celebration. A touch jumps to "Found", tells the parent level, then
 * asks the Game to complete the level before anything is recorded.
 */
#include "level/Zibou.h"

#include "engine/Engine.h"
#include "level/Level.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

const std::vector<ZibouVariant>& ZibouVariants() {
    // The frame scripts keep a pointer to their row instead of a copy, so a row must outlive the
    // clips made from it; static storage gives that.
    static const std::vector<ZibouVariant> v = {
        {"Zibou_Zoo_A", 149, 150, {}, "Voix/Zibou/Cri_reussite", 177, "Found_Loop"},
        {"Zibou_Zoo_B", 149, 150, {"Water_Splash_1", "Water_Splash_2", "Water_Splash_3"}, "Voix/Zibou/Etonnement", 177, "Found_Loop"},
        {"Zibou_Train", 119, 120, {}, "Voix/Zibou/Surpris_joyeux", 149, "Found_Loop"},
        {"Zibou_Pirate", 181, 182, {}, "Voix/Zibou/Etonnement", 211, "Found_Loop"},
        {"Zibou_Chambre", 119, 120, {}, "Voix/Zibou/Cri_reussite", 143, "Found_Loop"},
        {"Zibou_Automn", 119, 120, {}, "Voix/Zibou/Cri_reussite", 143, "Found_Loop"},
        {"Zibou_Space", 104, 105, {}, "Voix/Zibou/Salut3", 138, "FoundLoop", 0, false, true},
        {"Zibou_Neige", 0, 54, {}, "Voix/Zibou/Surpris_joyeux", 87, "Found_Loop", 53},
        {"Zibou_Mine", 101, 102, {}, "Voix/Zibou/Salut3", 126, "Found_Loop", 0, true},
        {"Zibou_Sky", 93, 95, {}, "Voix/Zibou/Salut2", 145, "Found_Loop"},
        {"Zibou_Car", 119, 120, {}, "Voix/Zibou/Etonnement", 149, "Found_Loop"},
        {"Zibou_Halloween", 60, 61, {}, "Voix/Zibou/Rire_court", 86, "Found_Loop"},
        {"Zibou_Sheep", 0, 48, {}, "Voix/Zibou/Salut", 76, "Found_Loop", 47},
        {"Zibou_Carnaval_A", 75, 76, {}, "Voix/Zibou/Rire_guillis", 101, "Found_Loop"},
        {"Zibou_Carnaval_B", 101, 102, {}, "Voix/Zibou/Rire_guillis", 135, "Found_Loop"},
        {"Zibou_Carnaval_C", 101, 102, {}, "Voix/Zibou/Rire_guillis", 135, "Found_Loop"},
        {"Zibou_Rue", 122, 123, {}, "Voix/Zibou/Rire_guillis", 146, "Found_Loop"},
        {"Zibou_Robot", 115, 116, {}, "Voix/Zibou/Rire_court", 136, "Found_Loop"},
    };
    return v;
}

Meca_Zibou::Meca_Zibou(eng::Engine& e, const eng::Symbol* s, const ZibouVariant& v) : Clip(e, s) {
    addClassName("Meca_Zibou");
    touchReach = kHidingSpotReach;
    touch_ = on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
    if (v.loopFromStart) addFrameScript(1, [this] { gotoAndPlay(std::string_view("Loop")); });
    if (v.peekEnd) {
        // Every spot starts hidden and still; the level shows one and sets it peeking.
        addFrameScript(1, [this] {
            setVisible(false);
            stop();
        });
        // Zibou_Neige ends its peek on frame 53 and speaks on 54: without the jump to "OFF" an
        // untouched peek would run on into the voice. The level draws the next spot and restarts
        // its timer first.
        addFrameScript(v.peekEnd, [this] {
            if (auto* level = dynamic_cast<Level*>(parent())) level->PickRandomZibou();
            gotoAndStop(std::string_view("OFF"));
        });
    }
    // Zoo_A, for one, turns back on frame 149, just before its voice on 150.
    if (v.idleEnd) addFrameScript(v.idleEnd, [this] { gotoAndPlay(std::string_view("Loop")); });
    const ZibouVariant* var = &v;
    addFrameScript(v.voiceFrame, [this, var] {
        if (var->stopsDrift)
            if (auto* level = dynamic_cast<Level*>(parent())) level->Delete_Zibou_Move();
        if (!var->randomFirst.empty()) SoundControl::PlayRandomSound(var->randomFirst);
        SoundControl::PlaySound(var->voice);
    });
    addFrameScript(v.foundEnd, [this, var] { gotoAndPlay(std::string_view(var->foundLoop)); });
}

void Meca_Zibou::Touched() {
    eng::Engine& e = engine();
    e.log("Trouvé!!!");
    gotoAndPlay(std::string_view("Found"));
    off(touch_);
    // Must be set before ZibouFound: PeekLevel answers by calling StopPeeking on its five spots,
    // this one included, and would otherwise send the celebration back to "OFF".
    found_ = true;
    if (auto* level = dynamic_cast<Level*>(parent())) level->ZibouFound();
    Game* g = Game::Of(*this);
    if (!g) return;
    // When LevelComplete returns false, neither the record nor the count is touched.
    if (!g->LevelComplete(e.pointerX(), e.pointerY())) return;
    g->SaveZibou(g->NumCurrentLevel, true);
    g->AddZibouCount();
}

void Meca_Zibou::StopPeeking() {
    if (found_) return;
    off(touch_);
    // A spot already at rest stays as it is, hidden or on "OFF"; one in mid-peek is cut short.
    if (isPlaying()) gotoAndStop(std::string_view("OFF"));
}
