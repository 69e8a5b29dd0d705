#include "level/Level.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "level/BigThings.h"
#include "level/SeaTargets.h"
#include "shell/Game.h"
#include "shell/SoundControl.h"

Level::Level(eng::Engine& e, const eng::Symbol* s, int number) : Clip(e, s), number_(number) {
    addClassName("Level");
}

void Level::SetUp() {
    for (const CandidateList& list : LevelTableOf(number_).draws) Draw(Resolve(list.paths));
    answers_.Start(*this, number_);
    SetUpLevel();
    // After the level's own set-up, which gives some objects their answers.
    GiveBigThingsAnAnswer(*this, number_);
    engine().scheduler().everyTick(shared_from_this(), [this] { HintTick(); });
}

namespace {

// Hands every object under `o` to `pick`, in stacking order, depth first.
template <class Pick>
void eachUnder(eng::DisplayObject& o, Pick&& pick) {
    for (std::size_t i = 0; i < o.numChildren(); ++i) {
        eng::DisplayObject* c = o.childAt(i);
        pick(*c);
        eachUnder(*c, pick);
    }
}

eng::Point middleOf(const eng::DisplayObject& o) {
    const eng::Rect b = o.stageBounds();
    return b.empty() ? o.localToGlobal({0, 0}) : eng::Point{b.x + b.w / 2, b.y + b.h / 2};
}

// A friend's giggle, by the slot of the bonus level's record entry.
std::string_view giggleOf(int slot) {
    switch (slot) {
        case 1: return "Voix/Cochon/Rire_guillis";
        case 2: return "Voix/Ecureuil/Rire_moqueur";
        case 3: return "Voix/Lapin/Guillis";
        case 4: return "Voix/Renard/Rire_guillis";
        default: return "Voix/Zibou/Rire_guillis";
    }
}

// A small shake of the rotation, unless the art's keyframes move the object: a tween would take it
// away from its timeline for good.
void wiggle(eng::DisplayObject& o) {
    if (!o.scripted() && o.layerIndex >= 0 && o.parent() && o.parent()->asClip() && o.parent()->asClip()->symbol()) {
        const auto& layers = o.parent()->asClip()->symbol()->layers;
        const auto i = static_cast<std::size_t>(o.layerIndex);
        if (i < layers.size() && layers[i].animated()) return;
    }
    o.engine().tween(o, eng::Prop::Rotation, 12, 0, 0.8f, eng::ease::elasticOut);
}

}  // namespace

eng::DisplayObject* Level::HintTarget(std::string_view& cue) {
    eng::DisplayObject* best = nullptr;
    if (number_ != 16) {
        // Finding Zibou takes the heads-up display away; until then the one on show is the one to find.
        const Game* g = Game::Of(*this);
        bool searching = false;
        if (g)
            for (const auto& c : g->ContainerInterface->children()) searching = searching || c->isA("GUI_Level");
        if (!searching) return nullptr;
        eachUnder(*this, [&](eng::DisplayObject& o) {
            if (!best && o.isA("Meca_Zibou") && o.visibleOnStage()) best = &o;
        });
        cue = giggleOf(0);
        return best;
    }
    float bestD = 0;
    const eng::Point mid{engine().stageWidth() / 2, engine().stageHeight() / 2};
    eachUnder(*this, [&](eng::DisplayObject& o) {
        eng::Clip* c = o.asClip();
        if (!c || !o.visibleOnStage()) return;
        for (const SeaTarget& t : SeaTargets()) {
            // Past its idle stretch a swimmer is being found, or was.
            if (o.className() != t.name || c->currentFrame() > t.idleEnd) continue;
            const eng::Point p = middleOf(o);
            const float d = (p.x - mid.x) * (p.x - mid.x) + (p.y - mid.y) * (p.y - mid.y);
            if (!best || d < bestD) best = &o, bestD = d, cue = giggleOf(t.slot);
        }
    });
    return best;
}

void Level::HintTick() {
    Game* g = Game::Of(*this);
    if (!g) return;
    const bool counting = g->LoadHint() && g->Shown() && g->ContainerPopUp->numChildren() == 0;
    const HintClock::Cue due = hint_.Advance(1000.0 / eng::Engine::kFps, counting);
    if (due == HintClock::Cue::None) return;
    std::string_view cue;
    eng::DisplayObject* target = HintTarget(cue);
    if (!target) return;
    {
        // The giggle comes from the one who giggles, so it leans to his side.
        eng::Engine::ActorScope as(engine(), target);
        SoundControl::PlaySound(cue);
    }
    if (due == HintClock::Cue::GiggleAndWiggle) wiggle(*target);
}

std::vector<eng::DisplayObject*> Level::Resolve(const std::vector<std::string>& paths) {
    std::vector<eng::DisplayObject*> out;
    out.reserve(paths.size());
    for (const std::string& p : paths) {
        // A missing path shortens the list, so the remaining candidates share its chance.
        if (eng::DisplayObject* o = findPath(p)) out.push_back(o);
        else engine().log("Level" + std::to_string(number_) + ": pas d'objet " + p);
    }
    return out;
}

void Level::Draw(const std::vector<eng::DisplayObject*>& list) {
    // Returning here uses up no random number and keeps size() - 1 below from wrapping around.
    if (list.empty()) return;
    for (eng::DisplayObject* o : list) o->setVisible(false);
    const double r = engine().random().next();
    // With four candidates, r = 0.7 gives 2.8, cut to index 2: the third one shows.
    std::size_t k = static_cast<std::size_t>(r * static_cast<double>(list.size()));
    if (k >= list.size()) k = list.size() - 1;
    list[k]->setVisible(true);
}

eng::Clip* Level::ClipNamed(eng::DisplayObject& parent, const std::string& name) {
    eng::DisplayObject* o = parent.childByName(name);
    return o ? o->asClip() : nullptr;
}

int Level::RandomFrame(int n) { return std::max(1, static_cast<int>(std::ceil(engine().random().next() * n))); }

void Level::RandomStart(eng::DisplayObject& parent, const std::string& name, int n) {
    if (eng::Clip* c = ClipNamed(parent, name)) c->gotoAndPlay(RandomFrame(n));
}

void Level::RandomStill(eng::DisplayObject& parent, const std::string& name, int n) {
    if (eng::Clip* c = ClipNamed(parent, name)) c->showFrame(RandomFrame(n));
}
