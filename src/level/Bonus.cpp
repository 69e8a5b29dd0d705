/*
 * Drives a level's collectable bonuses and two decorative clips, mostly through scripts attached
 * to timeline frames. A collectable takes its type on frame 1, stops on frame 4 and, when touched,
 * jumps to its Found label, tells the Game and saves by type. The glint and the ornament save
 * nothing here.
 */
#include "level/Bonus.h"

#include <cmath>

#include "engine/Engine.h"
#include "level/Level.h"
#include "shell/Game.h"

Bonus::Bonus(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Bonus");
    touchReach = kHidingSpotReach;
    touch_ = on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Bonus::Touched() {
    eng::Engine& e = engine();
    // Dropped before anything else, so that a second touch during the found stretch cannot collect
    // again.
    off(touch_);
    e.log("Bonus " + std::to_string(BonusType) + " Trouvé!!!");
    gotoAndPlay(std::string_view("Found"));
    Game* g = Game::Of(*this);
    // Without a Game the found stretch still plays, but nothing is celebrated or saved.
    if (!g) return;
    g->BonusComplete(e.pointerX(), e.pointerY(), BonusType);
    const int level = g->NumCurrentLevel;
    switch (BonusType) {
        case 1: g->SaveBonusCoeur(level, true); break;
        case 2: g->SaveBonusTrefle(level, true); break;
        case 3: g->SaveBonusClef(level, true); break;
        // BonusType is 0 until SetTypeBonus runs, so a touch before that ends here, after
        // BonusComplete has already been called.
        default: e.log("Error, impossible de sauvegarder le Bonus. Il n'existe pas !");
    }
}

BonusItem::BonusItem(eng::Engine& e, const eng::Symbol* s, int type, int foundEnd) : Bonus(e, s) {
    addFrameScript(1, [this, type] { SetTypeBonus(type); });
    addFrameScript(4, [this] { stop(); });
    addFrameScript(foundEnd, [this] { stop(); });
}

Main_Diams_FX_Shiny::Main_Diams_FX_Shiny(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    mouseEnabled = false;
    mouseChildren = false;
    addFrameScript(1, [this] {
        // Frames 2 to 151; frame 1 itself only when r is exactly 0.
        gotoAndPlay(static_cast<int>(std::ceil(engine().random().next() * 150 + 1)));
    });
    addFrameScript(6, [this] {
        eng::Random& r = engine().random();
        // Centred on the holder's origin: a draw of 0.75 gives x = 300, and the same draw for y
        // gives 200.
        const float x = static_cast<float>(r.next() * 1200 - 600);
        const float y = static_cast<float>(r.next() * 800 - 400);
        setPosition(x, y);
        setRotation(static_cast<float>(r.next() * 360));
    });
}

#include "shell/SoundControl.h"

MainBonusOrnament::MainBonusOrnament(eng::Engine& e, const eng::Symbol* s) : Meca_Touch_Remove(e, s) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
        SoundControl::PlayRandomSound({"Ding_4", "Ding_5"});
        if (eng::DisplayObject* p = parent())
            if (eng::Clip* holder = p->asClip()) holder->stop();
    });
    addFrameScript(12, [this] { stop(); });
}
