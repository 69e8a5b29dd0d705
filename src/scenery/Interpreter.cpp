/*
 * Performs the compiled steps of a scenery kind on a live clip. When the playhead enters a frame,
 * run finds that frame's span, runList walks it and exec turns each step into engine calls, going
 * back into runList for the branches of a chance or coin flip. The program is shared and
 * read-only, while variables, the running shake and the last spawned effect belong to the
 * instance. MakeScripted joins this part to the touch behaviour that the program names.
 */
#include "scenery/Interpreter.h"

#include <cmath>

#include "engine/Engine.h"
#include "shell/SoundControl.h"

namespace scenery {

namespace {

// The dice formulas below count on a fraction between 0 and 1.
double r(eng::Engine& e) { return e.random().next(); }

float uniform(eng::Engine& e, Range range) {
    // A fixed value costs no random draw, so it leaves the sequence of later draws untouched.
    if (range.a == range.b) return range.a;
    // The ends are mixed in double and narrowed once. For 10 to 20, a draw of 0.25 gives 12.5; for
    // 20 to 10 it gives 17.5, so the ends may come in either order.
    return static_cast<float>(range.a + r(e) * (static_cast<double>(range.b) - range.a));
}

// The result can be null, as at the root of a tree, so the callers test it before use.
eng::Clip* parentClip(eng::Clip& self) { return self.parent() ? self.parent()->asClip() : nullptr; }

// A jump of this clip or another one: to a label when the step names one, else to a frame number.
void jump(eng::Clip& c, Op how, std::string_view label, int frame) {
    const bool andStop = how == Op::GoStop;
    if (!label.empty()) {
        if (andStop) c.gotoAndStop(label);
        else c.gotoAndPlay(label);
    } else {
        if (andStop) c.gotoAndStop(frame);
        else c.gotoAndPlay(frame);
    }
}

}  // namespace

// Copies the first values in the program's own order, so an index found by variableIndex is also
// the index into vars_. Variables that only a SetVar step names are in that list too, with 0.
Scripted::Scripted(std::shared_ptr<const KindProgram> program) : program_(std::move(program)) {
    for (const Variable& v : program_->variables()) vars_.push_back(v.first);
}

// Looks the name up by a linear search on each call; varAt skips the search for code that already
// holds the index.
double Scripted::var(std::string_view name) const {
    const int i = program_->variableIndex(name);
    return i < 0 ? 0.0 : vars_[static_cast<std::size_t>(i)];
}

// A name the kind lacks is ignored and creates no variable, because the set is fixed when the
// program is compiled.
void Scripted::setVar(std::string_view name, double v) {
    const int i = program_->variableIndex(name);
    if (i >= 0) vars_[static_cast<std::size_t>(i)] = v;
}

void Scripted::run(eng::Clip& self, int frame) {
    // A frame outside the program's table yields an empty span, so art may run longer than the
    // last frame with actions.
    const Span list = program_->actionsOf(frame);
    if (!list.count) return;
    // An action may take this clip out of the tree (itself, or through its parent's jump): keep it
    // alive until the list has been walked, and stop walking once it is gone.
    const std::shared_ptr<eng::DisplayObject> keep = self.weak_from_this().lock();
    runList(self, list);
}

// Collects the cues of both branches of each chance, since it asks the program rather than the
// frames played, and turns them into paths.
void Scripted::addCues(std::vector<std::string>& out) const {
    for (std::string_view c : program_->cues()) out.push_back(SoundControl::SoundPath(c));
}

// ScriptedKind calls this when a pooled clip is reused, so whatever per-instance state is added to
// this class has to be reset here as well.
void Scripted::resetState() {
    const auto& vars = program_->variables();
    for (std::size_t i = 0; i < vars.size() && i < vars_.size(); ++i) vars_[i] = vars[i].first;
    shake_ = 0;
    lastSpawned_.reset();
}

// The state of the clip is tested before each step, nested lists included. If a chance branch
// retires the clip, the branch ends, and the outer list ends too when control returns to it.
void Scripted::runList(eng::Clip& self, Span list) {
    for (std::uint32_t i = 0; i < list.count && !self.disposed() && !self.pooled(); ++i)
        exec(self, program_->step(list.begin + i));
}

// The meaning of i0, r0 and flag depends on the operation, so each case must read them as
// KindProgram::compile wrote them. A new operation needs a matching change in both places if it
// carries data.
void Scripted::exec(eng::Clip& self, const Step& s) {
    eng::Engine& e = self.engine();
    switch (s.op) {
        case Op::Stop: self.stop(); break;
        case Op::Play: self.play(); break;
        case Op::Cue: SoundControl::PlaySound(s.text); break;
        case Op::CueOneOf: SoundControl::PlayRandomSound(program_->cueList(s.i0)); break;
        case Op::GoPlay:
        case Op::GoStop: jump(self, s.op, s.text, s.i0); break;
        case Op::RandomStart:
        case Op::RandomStill: {
            // ⌈r·N + K⌉; the clip brings a 0 (r exactly 0 with K = 0) up to frame 1.
            const int frame = static_cast<int>(std::ceil(r(e) * s.i0 + s.i1));
            if (s.op == Op::RandomStart) self.gotoAndPlay(frame);
            else self.gotoAndStop(frame);
            break;
        }
        case Op::Chance:
            // A one in N chance, N being i0. With N = 4, a draw of 0.2 gives ceil(0.8) = 1 and
            // runs the first list; 0.3 gives ceil(1.2) = 2 and runs the other. A draw of exactly 0
            // also takes the other.
            runList(self, std::ceil(r(e) * s.i0) == 1.0 ? s.then : s.otherwise);
            break;
        case Op::CoinFlip: {
            const double v = r(e);
            // The first list gets the middle half of the range: 0.25 and 0.5 choose it, 0.1 and
            // 0.75 choose the other.
            runList(self, v >= 0.25 && v < 0.75 ? s.then : s.otherwise);
            break;
        }
        case Op::RemoveSelf: self.retire(); break;
        case Op::ParentStop:
            if (eng::Clip* p = parentClip(self)) p->stop();
            break;
        case Op::ParentPlay:
            if (eng::Clip* p = parentClip(self)) p->play();
            break;
        case Op::ParentRestart:
            if (eng::Clip* p = parentClip(self)) p->gotoAndPlay(1);
            break;
        case Op::ParentRewind:
            if (eng::Clip* p = parentClip(self)) p->gotoAndStop(1);
            break;
        case Op::ShakeParent:
            // Here r0 is not a range to draw from: a holds the pixels and b the seconds, as
            // shake() packs them.
            if (eng::DisplayObject* p = self.parent()) {
                // Two tweens writing the same Y would fight, so the earlier shake ends before the
                // next one starts.
                if (shake_) e.scheduler().cancelTween(shake_);
                // Absolute values: the scene rests at y = 0, drops by A pixels and springs back.
                shake_ = e.tween(*p, eng::Prop::Y, s.r0.a, 0.0f, s.r0.b, eng::ease::elasticOut);
            }
            break;
        case Op::SpawnEffect: spawnEffects(self, program_->spawnRule(s.i0)); break;
        case Op::Place:
            self.setX(uniform(e, s.r0));
            // Without the flag the clip keeps its present y, and no second number is drawn.
            if (s.flag) self.setY(uniform(e, s.r1));
            break;
        case Op::Turn: self.setRotation(uniform(e, s.r0)); break;
        case Op::Resize: {
            // One draw serves both axes, which keeps the proportions of the art.
            const float v = uniform(e, s.r0);
            self.setScaleX(v);
            self.setScaleY(v);
            break;
        }
        case Op::BringToFront:
            if (eng::DisplayObject* p = self.parent()) p->bringToFront(&self);
            break;
        case Op::Tell: {
            eng::DisplayObject* from = s.flag ? self.parent() : &self;
            // The path starts at the parent for a sibling and at this clip for a child. An empty
            // path, a failed search and a target that is no clip all end in the step being
            // dropped.
            eng::DisplayObject* target = from && !s.text.empty() ? from->findPath(s.text) : nullptr;
            eng::Clip* c = target ? target->asClip() : nullptr;
            if (!c) break;
            // Four verbs can be passed to another clip; a different one has no effect.
            if (s.verb == Op::GoPlay || s.verb == Op::GoStop) jump(*c, s.verb, s.label, s.i0);
            else if (s.verb == Op::Play) c->play();
            else if (s.verb == Op::Stop) c->stop();
            break;
        }
        case Op::SetVar:
            // The index is -1 when the action named no variable; the test must come before the
            // cast to an unsigned type.
            if (s.i0 >= 0 && static_cast<std::size_t>(s.i0) < vars_.size()) vars_[static_cast<std::size_t>(s.i0)] = s.r0.a;
            break;
        case Op::Custom:
            // The function receives this part along with the clip, so it can read and set the
            // instance's variables.
            if (s.custom) s.custom(self, *this);
            break;
    }
}

// Settles the container and the starting point once, then creates the effects, each with its own
// random draws for offset, turn and size.
void Scripted::spawnEffects(eng::Clip& self, const SpawnRule& rule) {
    eng::Engine& e = self.engine();
    eng::DisplayObject* container = rule.into == SpawnRule::Into::Self ? &self : self.parent();
    if (!container) return;
    // The pointer is a stage point; the effect stands in the container, so that it shows where the
    // finger touched however the container is placed.
    const auto pointer = [&] { return container->globalToLocal({e.pointerX(), e.pointerY()}); };
    float ox = 0, oy = 0;
    switch (rule.from) {
        case SpawnRule::From::Origin: break;
        // A clip's x and y are measured in its parent, the same space as the container when the
        // effect goes into the parent.
        case SpawnRule::From::Self: ox = self.x(), oy = self.y(); break;
        case SpawnRule::From::Pointer: {
            const eng::Point p = pointer();
            ox = p.x, oy = p.y;
            break;
        }
        case SpawnRule::From::PointerXSelfY: ox = pointer().x, oy = self.y(); break;
        case SpawnRule::From::ParentChild: {
            const eng::DisplayObject* anchor = self.parent() ? self.parent()->childByName(rule.child) : nullptr;
            // Without its anchor the whole spawn is dropped, rather than showing effects at the
            // container's origin.
            if (!anchor) return;
            ox = anchor->x(), oy = anchor->y();
            break;
        }
    }
    // Each round creates one effect of each listed kind: a count of 3 with 2 kinds makes up to 6.
    for (int round = 0; round < rule.count; ++round)
        for (const std::string& kind : rule.kinds) {
            std::shared_ptr<eng::Clip> fx = e.instantiate(kind);
            if (!fx) continue;
            const float x = ox + uniform(e, rule.dx);
            const float y = oy + uniform(e, rule.dy);
            fx->setPosition(x, y);
            if (rule.rotation) fx->setRotation(uniform(e, *rule.rotation));
            if (rule.scale) {
                const float v = uniform(e, *rule.scale);
                fx->setScaleX(v);
                fx->setScaleY(v);
            }
            // The factor multiplies the width set above, so it must follow the scale. A scale of
            // 0.5 and a factor of 2 give 1, and the mirror step may then turn that into -1.
            if (rule.scaleX != 1) fx->setScaleX(fx->scaleX() * rule.scaleX);
            if (rule.mirrorChance > 0 && std::ceil(r(e) * rule.mirrorChance) == 1.0) fx->setScaleX(-fx->scaleX());
            // The index is looked up for each effect, because earlier insertions and first-frame
            // actions can shift the children. If the named child is at 3, the effect goes in at 4,
            // ahead of those inserted there before it.
            const int below = rule.above.empty() ? -1 : container->childIndex(container->childByName(rule.above));
            if (below >= 0) container->addChildAt(fx, static_cast<std::size_t>(below) + 1);
            else container->addChild(fx);
            // Only a weak reference is kept, so this does not prolong the effect's life; after a
            // multiple spawn it is the last one created.
            lastSpawned_ = fx;
            // Attached first, so that its frame 1 can already reach its parent.
            fx->enterFirstFrame();
            // The new effect's first actions may have disposed of this clip, so neither it nor the
            // container is touched again.
            if (self.disposed()) return;
        }
}

// The behaviour is read before a case moves the program into the new instance. A new Behaviour
// needs a case here, or its kinds come out as null.
std::shared_ptr<eng::Clip> MakeScripted(eng::Engine& e, const eng::Symbol* s, std::shared_ptr<const KindProgram> p) {
    switch (p->behaviour()) {
        case Behaviour::Plain: return std::make_shared<ScriptedKind<eng::Clip>>(e, s, std::move(p));
        case Behaviour::Meca_Touch: return std::make_shared<ScriptedKind<Meca_Touch>>(e, s, std::move(p));
        case Behaviour::Meca_Touch_Play: return std::make_shared<ScriptedKind<Meca_Touch_Play>>(e, s, std::move(p));
        case Behaviour::Meca_Touch_Only: return std::make_shared<ScriptedKind<Meca_Touch_Only>>(e, s, std::move(p));
        case Behaviour::Meca_Touch_Count: return std::make_shared<ScriptedKind<Meca_Touch_Count>>(e, s, std::move(p));
        case Behaviour::Meca_Touch_Remove: return std::make_shared<ScriptedKind<Meca_Touch_Remove>>(e, s, std::move(p));
        case Behaviour::Meca_Touch_Remove2: return std::make_shared<ScriptedKind<Meca_Touch_Remove2>>(e, s, std::move(p));
        case Behaviour::Meca_Touch_Path: return std::make_shared<ScriptedKind<Meca_Touch_Path>>(e, s, std::move(p));
        case Behaviour::Meca_Touch_Scrub: return std::make_shared<ScriptedKind<Meca_Touch_Scrub>>(e, s, std::move(p));
        case Behaviour::Meca_Touch_Scrub_Play:
            return std::make_shared<ScriptedKind<Meca_Touch_Scrub_Play>>(e, s, std::move(p));
        case Behaviour::Meca_Touch_Scrub_Only:
            return std::make_shared<ScriptedKind<Meca_Touch_Scrub_Only>>(e, s, std::move(p));
        case Behaviour::Meca_Touch_Play_Stop:
            return std::make_shared<ScriptedKind<Meca_Touch_Play_Stop>>(e, s, std::move(p));
    }
    return nullptr;
}

}  // namespace scenery
