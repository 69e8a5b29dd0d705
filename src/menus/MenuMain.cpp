/*
 * Runs the main menu from frame scripts: frame 1 counts the finds of levels 1 to 15, later frames
 * bring in the title, the start button and a Zibou that answers touches, and frame 50 stops. The
 * navigation buttons play a sound and ask the root for the next screen, while the letter and
 * greeting clips stay within their own timelines.
 */
#include "menus/MenuMain.h"

#include "engine/Engine.h"
#include "shell/Game.h"
#include "shell/GrownUpGate.h"
#include "shell/SoundControl.h"

namespace {
// Both scales end at 1, whatever they were before.
void springScale(eng::DisplayObject& o, float from, float seconds) {
    o.engine().tween(o, eng::Prop::ScaleX, from, 1.0f, seconds, eng::ease::elasticOut);
    o.engine().tween(o, eng::Prop::ScaleY, from, 1.0f, seconds, eng::ease::elasticOut);
}
}  // namespace

MenuMain::MenuMain(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(1, [this] {
        eng::DisplayObject* gold = childByName("cadre_Gold");
        // Hidden before the root is looked up, so it also stays hidden when there is no record to
        // count.
        if (gold) gold->setVisible(false);
        Game* g = Game::Of(*this);
        if (!g) return;
        // The loop adds to these fields, so without the reset a second run of frame 1 would count
        // every find twice.
        nbCoeur = nbTrefle = nbClef = 0;
        for (int level = 1; level <= 15; ++level) {
            nbCoeur += g->LoadBonusCoeur(level);
            nbTrefle += g->LoadBonusTrefle(level);
            nbClef += g->LoadBonusClef(level);
        }
        // One gap is enough to keep it hidden: 15, 15 and 14 fails.
        if (gold && nbCoeur >= 15 && nbTrefle >= 15 && nbClef >= 15) gold->setVisible(true);
    });
    addFrameScript(5, [this] {
        eng::DisplayObject* title = childByName("Title");
        if (!title) return;
        // The y read here is the end of the slide, so the title starts at 50 and settles where it
        // stood.
        engine().tween(*title, eng::Prop::Y, 50, title->y(), 1.0f, eng::ease::strongOut);
        engine().tween(*title, eng::Prop::Alpha, 0, 1, 1.0f, eng::ease::regularOut);
        title->on(eng::EventType::TouchBegin, [title](const eng::InputEvent&) {
            SoundControl::PlayRandomSound({"Bongos_1", "Bongos_2", "Bongos_3", "Bongos_4", "Bongos_5", "Bongos_6"});
            title->engine().tween(*title, eng::Prop::ScaleX, 0.95f, 1.0f, 0.6f, eng::ease::elasticOut);
            title->engine().tween(*title, eng::Prop::ScaleY, 0.95f, 1.0f, 0.6f, eng::ease::elasticOut);
        });
    });
    addFrameScript(15, [this] {
        if (eng::DisplayObject* b = childByName("Bt_Start")) springScale(*b, 0.5f, 1.0f);
    });
    addFrameScript(30, [this] {
        if (eng::DisplayObject* z = childByName("Zibou"))
            z->on(eng::EventType::TouchBegin, [z](const eng::InputEvent&) {
                if (eng::Clip* c = z->asClip()) c->gotoAndPlay(std::string_view("Touch"));
            });
    });
    addFrameScript(50, [this] { stop(); });
}

void Bt_Jouer::Pressed() {
    SoundControl::PlaySound("Menu_Button_Start");
    if (Game* g = Game::Of(*this)) g->LoadTransitionFromMain(x(), y());
}

void Bt_Options::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    Game* g = Game::Of(*this);
    if (!g) return;
    // The options erase all progress and change the language: a child who cannot read must not get
    // there in a tap, so the way leads through the parental gate.
    g->AskGrownUp(GrownUpGate::kOpensOptions);
}

void Bt_BackToMenuMain::Pressed() {
    SoundControl::PlaySound("Menu_Button_Click");
    if (Game* g = Game::Of(*this)) g->LoadTransitionBackToMain();
}

// Not a BT, so it repeats that class's visibility test and spring itself.
Bt_MenuSelection::Bt_MenuSelection(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        if (!ShownOnStage(*this)) return;
        springScale(*this, 0.9f, 0.6f);
        SoundControl::PlaySound("Menu_Button_Click");
        if (onLabel("Ready")) {
            if (Game* g = Game::Of(*this)) g->LoadTransitionToMenuSelection();
            stop();
        } else {
            // A press made before "Ready" is reached, even on the way there, starts the way over.
            gotoAndPlay(std::string_view("toReady"));
        }
    });
}

Bt_Logo_Letter::Bt_Logo_Letter(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(1, [this] { gotoAndStop(std::string_view("OFF")); });
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        // The else keeps one press from switching to "ON" and straight back.
        if (onLabel("OFF")) gotoAndStop(std::string_view("ON"));
        else if (onLabel("ON")) gotoAndStop(std::string_view("OFF"));
    });
}

Zibou_Intro::Zibou_Intro(eng::Engine& e, const eng::Symbol* s) : Meca_Touch(e, s) {
    addClassName("Zibou_Intro");
    // Plain play turns back here, so the greeting on frame 161 is heard only after a jump past
    // this frame.
    addFrameScript(160, [this] { gotoAndPlay(std::string_view("Loop")); });
    addFrameScript(161, [] {
        SoundControl::PlayRandomSound(
            {"Voix/Zibou/Cri_reussite", "Voix/Zibou/Salut", "Voix/Zibou/Salut2", "Voix/Zibou/Salut3"});
    });
}
