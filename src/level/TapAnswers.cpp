#include "level/TapAnswers.h"

#include <cmath>

#include "engine/Engine.h"
#include "level/Level.h"
#include "scenery/AnswerThemes.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

namespace {


// A hiding spot still to be found (what the forgiving touch reaches) on the way up from n.
bool inSpot(const eng::DisplayObject* n) {
    for (; n; n = n->parent())
        if (n->touchReach > 0 && n->hasListeners(eng::EventType::TouchBegin)) return true;
    return false;
}

}  // namespace

void TapAnswers::Start(Level& level, int number) {
    level_ = &level;
    const auto& themes = scenery::AnswerThemes();
    theme_ = &themes[static_cast<std::size_t>(number >= 1 && number <= 16 ? number - 1 : 0)];
    eng::Engine& e = level.engine();
    e.prewarm(theme_->effect, kAlive);
    e.onStageEvent(level.shared_from_this(), eng::EventType::TouchBegin, [this](const eng::InputEvent& ev) { Answer(ev); });
}

bool TapAnswers::inFront() const {
    // A touch on nothing at all (a sky with no drawing of its own) is the scene's while its heads-up
    // display is up and nothing stands over it: no pop-up, no transition, no level-complete screen.
    Game* g = Game::Of(*level_);
    return g && level_->onStage() && g->ContainerInterface->numChildren() > 0 && g->ContainerPopUp->numChildren() == 0 &&
           g->ContainerTransition->numChildren() == 0;
}

void TapAnswers::AddSounds(std::vector<std::string>& out) const {
    if (theme_)
        for (std::string_view c : theme_->cues) out.push_back(SoundControl::SoundPath(c));
}

bool TapAnswers::coversSomething(eng::Point at) const {
    // Looks round the finger as far as the pieces fly: a hiding spot, or a button of the heads-up
    // display, seen there would be covered.
    const eng::Engine& e = level_->engine();
    Game* g = Game::Of(*level_);
    const eng::DisplayObject* hud = g ? g->ContainerInterface.get() : nullptr;
    constexpr int kRings = 3, kDirections = 12;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float r = kRadius * static_cast<float>(ring) / kRings;
        for (int d = 0; d < (ring ? kDirections : 1); ++d) {
            const float a = 6.2831853f * static_cast<float>(d) / kDirections;
            const eng::DisplayObject* h = e.hitTest(at.x + r * std::cos(a), at.y + r * std::sin(a));
            if (inSpot(h) || (hud && hud->contains(h) && eng::Engine::answering(h))) return true;
        }
    }
    return false;
}

void TapAnswers::Answer(const eng::InputEvent& ev) {
    // Only a touch on the scene itself, and on nothing of it that answers.
    const eng::DisplayObject* target = ev.target;
    if (target ? target->disposed() || !level_->contains(target) || eng::Engine::answering(target) : !inFront()) return;
    eng::Engine& e = level_->engine();
    const eng::Point at{ev.stageX, ev.stageY};
    e.trace().event("answer", "effect", theme_->effect);
    SoundControl::PlayRandomSound({theme_->cues[0], theme_->cues[1]});
    if (coversSomething(at)) return;  // heard, not drawn: it would hide a spot or a button
    // The oldest of three goes, so that a drumming child never piles them up.
    if (auto old = alive_[next_].lock(); old && !old->disposed() && old->parent()) old->retire();
    std::shared_ptr<eng::Clip> fx = e.instantiate(theme_->effect);
    if (!fx) return;
    fx->touchThrough = true;
    const eng::Point l = level_->globalToLocal(at);
    fx->setPosition(l.x, l.y);
    level_->addChild(fx);
    fx->enterFirstFrame();
    alive_[next_] = fx;
    next_ = (next_ + 1) % kAlive;
}
