/*
 * Turns touches into playhead moves: the constructors subscribe listeners that either jump to a
 * label or play on from the current frame. The variants differ in whether a running reaction may
 * be restarted, whether a sliding finger counts, and whether the listener removes itself after one
 * answer. The play/stop toggle also needs its first frame, where it records its rest scale and
 * comes to a halt before touches switch it on and off.
 */
#include "mechanics/TouchBehaviours.h"

#include "engine/Engine.h"
#include "shell/SoundControl.h"

namespace {

constexpr std::string_view kTouch = "Touch";
constexpr std::string_view kDestroy = "Destroy";

eng::DisplayObject* slot(const eng::Clip& c, std::string_view name) { return c.childByName(name); }

// Gives nullptr both for a missing parent and for a parent that is not a clip, so callers need a
// single test.
eng::Clip* parentClip(const eng::Clip& c) { return c.parent() ? c.parent()->asClip() : nullptr; }

}  // namespace

Meca_Touch::Meca_Touch(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { gotoAndPlay(kTouch); });
}

eng::DisplayObject* Meca_Touch::Anim() const {
    eng::DisplayObject* a = slot(*this, "Anim");
    return a ? a : slot(*this, "anim");
}

Meca_Touch_Only::Meca_Touch_Only(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Only");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        if (!onLabel(kTouch)) gotoAndPlay(kTouch);
    });
}

eng::DisplayObject* Meca_Touch_Only::Anim() const { return slot(*this, "Anim"); }
eng::DisplayObject* Meca_Touch_Only::Arbre() const { return slot(*this, "Arbre"); }
eng::DisplayObject* Meca_Touch_Only::Coeur() const { return slot(*this, "Coeur"); }

Meca_Touch_Play::Meca_Touch_Play(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Play");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { play(); });
}

eng::DisplayObject* Meca_Touch_Play::Clef1() const { return slot(*this, "Clef1"); }
eng::DisplayObject* Meca_Touch_Play::Coeur() const { return slot(*this, "Coeur"); }

Meca_Touch_Count::Meca_Touch_Count(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Count");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Touch_Count::Touched() {
    ++Count;
    if (onLabel(kDestroy)) return;  // the raised count stands
    // With CountMax 3, Count goes from 1 to 2 and then 3, both playing "Touch"; the third touch
    // makes it 4 and plays "Destroy" with Count back at 1. A touch during "Destroy" raises it to
    // 2, so the next cycle has one "Touch" fewer.
    if (Count <= CountMax) {
        gotoAndPlay(kTouch);
    } else {
        Count = 1;
        gotoAndPlay(kDestroy);
    }
}

eng::DisplayObject* Meca_Touch_Count::PositionFX() const { return slot(*this, "PositionFX"); }

Meca_Touch_Remove::Meca_Touch_Remove(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Remove");
    // The id is kept in a member because the handler needs it to unsubscribe itself.
    touch_ = on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        off(touch_);
        play();
    });
}

Meca_Touch_Remove2::Meca_Touch_Remove2(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Remove2");
    touchReach = kHidingSpotReach;
    touch_ = on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        off(touch_);
        gotoAndPlay(kTouch);
    });
}

Meca_Touch_Path::Meca_Touch_Path(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Path");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) {
        gotoAndPlay(kTouch);
        // Only the parent's own playhead stops; this clip goes on playing its reaction.
        if (eng::Clip* path = parentClip(*this)) path->stop();
    });
}

Meca_Touch_Scrub::Meca_Touch_Scrub(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Scrub");
    auto react = [this](const eng::InputEvent&) { gotoAndPlay(kTouch); };
    on(eng::EventType::TouchBegin, react);
    on(eng::EventType::TouchOver, react);
}

Meca_Touch_Scrub_Play::Meca_Touch_Scrub_Play(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Scrub_Play");
    auto react = [this](const eng::InputEvent&) { play(); };
    on(eng::EventType::TouchBegin, react);
    on(eng::EventType::TouchOver, react);
}

Meca_Touch_Scrub_Only::Meca_Touch_Scrub_Only(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Scrub_Only");
    auto react = [this](const eng::InputEvent&) {
        // One finger can send a begin and then further overs as it slides across the parts; the
        // label test drops those that come during the reaction.
        if (!onLabel(kTouch)) gotoAndPlay(kTouch);
    };
    on(eng::EventType::TouchBegin, react);
    on(eng::EventType::TouchOver, react);
}

Meca_Touch_Play_Stop::Meca_Touch_Play_Stop(eng::Engine& e, const eng::Symbol* s) : Clip(e, s) {
    addClassName("Meca_Touch_Play_Stop");
    on(eng::EventType::TouchBegin, [this](const eng::InputEvent&) { Touched(); });
}

void Meca_Touch_Play_Stop::onFirstFrame() {
    // Read here rather than in the constructor: a timeline places its children before frame 1 runs.
    StartScale = scaleX();
    stop();
}

void Meca_Touch_Play_Stop::Touched() {
    // The pulse starts from the recorded scale and not the present one, so quick repeated touches
    // do not add up. A StartScale of 0.8 springs from 0.9 back to 0.8.
    engine().tween(*this, eng::Prop::ScaleX, StartScale + 0.1f, StartScale, 0.7f, eng::ease::elasticOut);
    engine().tween(*this, eng::Prop::ScaleY, StartScale + 0.1f, StartScale, 0.7f, eng::ease::elasticOut);
    // onFirstFrame stops the clip while isMoving is false, so the first touch starts it. The new
    // state is kept in a local because the sounds below depend on it too.
    const bool starting = !isMoving;
    isMoving = starting;
    if (starting) play();
    else stop();
    if (name() == "Wind_Mill") {
        SoundControl::PlaySound("Wood_1");
        SoundControl::PlaySound(starting ? "WindMill_On" : "WindMill_Off");
    } else if (name() == "Clock") {
        SoundControl::PlaySound(starting ? "Ding_3" : "Door_Close_1");
    }
}
