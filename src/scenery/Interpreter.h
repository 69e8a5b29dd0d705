// The one interpreter of frame actions. A scripted kind is its touch behaviour (or a plain clip) with a
// Scripted part that runs the kind's program each time the playhead enters a frame, in list order,
// under the clip's stepping rules: a jump moves the playhead at once, the rest of the list still runs,
// then the target frame's list. An action aimed at a missing label, child or parent does nothing.
//
// Running a frame allocates nothing, except where an action creates an object (SpawnEffect) or plays
// a cue (the sound layer builds the file's path).
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Clip.h"
#include "engine/Scheduler.h"
#include "mechanics/TouchBehaviours.h"
#include "scenery/KindProgram.h"

namespace eng {
class Engine;
struct Symbol;
}  // namespace eng

namespace scenery {

class Scripted {
public:
    explicit Scripted(std::shared_ptr<const KindProgram> program);
    virtual ~Scripted() = default;

    const KindProgram& program() const { return *program_; }

    // Per-instance variables (Zoo_Lion's LoopNumber, the robot lamps' Etat); 0 for a name the kind lacks.
    double var(std::string_view name) const;
    void setVar(std::string_view name, double v);
    double& varAt(int index) { return vars_[static_cast<std::size_t>(index)]; }

    // The effect this instance spawned last, while it exists.
    std::shared_ptr<eng::DisplayObject> lastSpawned() const { return lastSpawned_.lock(); }

    // The files of the cues its program may play.
    void addCues(std::vector<std::string>& out) const;
    // Runs the actions of `frame` on `self` (the clip this part belongs to).
    void run(eng::Clip& self, int frame);
    // Back to the state of a new instance: first values of the variables, no shake, nothing spawned.
    void resetState();

private:
    void runList(eng::Clip& self, Span list);
    void exec(eng::Clip& self, const Step& s);
    void spawnEffects(eng::Clip& self, const SpawnRule& rule);

    std::shared_ptr<const KindProgram> program_;
    std::vector<double> vars_;
    eng::TweenId shake_ = 0;  // the running shake this clip started, replaced by its next one
    std::weak_ptr<eng::DisplayObject> lastSpawned_;
};

// A kind's instance: behaviour B (a touch behaviour, or eng::Clip for a plain kind) with its program.
template <class B>
class ScriptedKind final : public B, public Scripted {
public:
    ScriptedKind(eng::Engine& e, const eng::Symbol* s, std::shared_ptr<const KindProgram> p)
        : B(e, s), Scripted(std::move(p)) {}

    // A plain kind made of its art alone (the spawned effects) comes back from the pool as new.
    bool recyclable() const override {
        if constexpr (std::is_same_v<B, eng::Clip>) return this->artOnly();
        return false;
    }
    void onReuse() override { resetState(); }
    void soundsItMayPlay(std::vector<std::string>& out) const override {
        B::soundsItMayPlay(out);
        addCues(out);
    }

protected:
    void runFrameActions(int frame) override {
        // The art's own stops and added frame scripts first, then the kind's actions.
        eng::Clip::runFrameActions(frame);
        if (!this->disposed() && !this->pooled()) run(*this, frame);
    }
};

// Builds an instance of a kind with the class its record's behaviour names.
std::shared_ptr<eng::Clip> MakeScripted(eng::Engine& e, const eng::Symbol* s, std::shared_ptr<const KindProgram> p);

}  // namespace scenery
