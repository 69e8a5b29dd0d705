#include "menus/Debug.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "shell/Game.h"

namespace {
// Where the frame rate stands, beside the overlay's buttons on its dark strip.
constexpr float kFpsX = 394, kFpsY = 14;
}  // namespace

Debug::Debug(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addFrameScript(1, [this] {
        if (!fps.expired()) return;
        framesNumber = 0;
        theGame = Game::Of(*this);
        fpsCounter();
        for (auto [name, fn] : {std::pair{"AllZibous", &Debug::GotAllZibous}, std::pair{"AllBonus", &Debug::GotAllBonus}})
            if (eng::DisplayObject* b = childByName(name))
                b->on(eng::EventType::TouchBegin, [this, handler = fn](const eng::InputEvent&) { (this->*handler)(); });
    });
}

double Debug::now() const { return theGame ? theGame->DebugClockMs() : engine().nowMs(); }

void Debug::fpsCounter() {
    eng::TextSpec spec;
    spec.dynamic = true;
    spec.size = 22;
    spec.bold = true;
    spec.outline = 2;
    auto text = std::make_shared<eng::TextField>(engine(), spec);
    text->setName("fps");
    fps = text;
    fpsText_ = text;
    placeFps();
    startTime = now();
    engine().scheduler().everyTick(shared_from_this(), [this] { checkFPS(); });
}

void Debug::placeFps() {
    // Beside the overlay in its parent, so that the overlay's own art stays as drawn. An overlay made
    // by name runs its frame 1 before it is placed: the text then follows on the first tick.
    eng::DisplayObject* p = parent();
    if (!fpsText_ || !p) return;
    p->addChild(fpsText_);
    fpsText_->setPosition(x() + kFpsX, y() + kFpsY);
    fpsText_.reset();
}

std::string Debug::FpsText(double rate) {
    // The nudge keeps a rate of exactly 30 from showing as 29.9 through rounding of the clock.
    const long tenths = static_cast<long>(std::floor(rate * 10 + 1e-6));
    return "FPS: " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void Debug::checkFPS() {
    if (fpsText_) placeFps();
    const double t = now();
    const double elapsed = (t - startTime) / 1000;
    ++framesNumber;
    if (elapsed <= 0.5) return;
    if (auto f = fps.lock()) f->setText(FpsText(framesNumber / elapsed));
    startTime = t;
    framesNumber = 0;
}

void Debug::GotAllZibous() {
    if (!theGame) return;
    for (int n = 1; n <= 15; ++n) theGame->SaveZibou(n, true);
}

void Debug::GotAllBonus() {
    if (!theGame) return;
    for (int n = 1; n <= 15; ++n) {
        theGame->SaveBonusCoeur(n, true);
        theGame->SaveBonusTrefle(n, true);
        theGame->SaveBonusClef(n, true);
    }
}
