#include "engine/Clip.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Engine.h"

namespace eng {

Clip::Clip(Engine& e, const Symbol* symbol) : DisplayObject(e, NodeKind::Clip), symbol_(symbol) {
    scripts_.resize(static_cast<std::size_t>(totalFrames()) + 1);
}

std::string_view Clip::currentLabel() const { return symbol_ ? symbol_->labelOf(frame_) : std::string_view{}; }

void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    jumpTo(frame);
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    jumpTo(frame);
}

void Clip::showFrame(int frame) {
    playing_ = false;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_ || disposed()) return;
    frame_ = frame;
    ++serial_;  // an entry still queued for the frame it leaves is stale, as after any jump
    syncTimeline();
    engine().settleIfIdle();  // the children the frame builds run their first frames
}

bool Clip::gotoAndPlay(std::string_view label) {
    const int f = frameOfLabel(label);
    if (f == 0) return false;
    gotoAndPlay(f);
    return true;
}

bool Clip::gotoAndStop(std::string_view label) {
    const int f = frameOfLabel(label);
    if (f == 0) return false;
    gotoAndStop(f);
    return true;
}

void Clip::addFrameScript(int frame, std::function<void()> fn) {
    if (frame < 1 || frame > totalFrames()) return;
    scripts_[static_cast<std::size_t>(frame)].push_back(std::move(fn));
}

void Clip::jumpTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_ || disposed()) return;
    frame_ = frame;
    // Queued before the sync, so that the frame's own list runs before those of the children it creates.
    enterFrame(false);
    syncTimeline();
    // Outside a tick nobody else will drain: a jump from a test or from start-up settles at once.
    engine().settleIfIdle();
}

void Clip::enterFrame(bool creation) {
    if (!disposed()) engine().queueFrame(*this, frame_, ++serial_, creation);
}

void Clip::runEntry(int frame, std::uint32_t serial, bool creation) {
    if (pooled_) return;
    // A later entry of this clip means the playhead left this frame before it was ever shown.
    if (serial == serial_) runFrameActions(frame);
    if (creation && !disposed() && !pooled_) onFirstFrame();
}

void Clip::runFrameActions(int frame) {
    if (symbol_ && symbol_->stopAt[static_cast<std::size_t>(frame)]) playing_ = false;
    auto& list = scripts_[static_cast<std::size_t>(frame)];
    for (std::size_t i = 0; i < list.size() && !disposed() && !pooled_; ++i) list[i]();
}

void Clip::buildTimeline() {
    if (!symbol_) return;
    layerObjects_.resize(symbol_->layers.size());
    layerState_.assign(symbol_->layers.size(), kAbsent);
    parked_.resize(symbol_->layers.size());
    syncTimeline();
}

void Clip::enterFirstFrame() {
    // Its children, built with its timeline, queued their first frames before it: theirs run first.
    enterFrame(true);
    engine().settleIfIdle();
}

void Clip::tickFrame() {
    if (!playing_ || disposed()) return;
    const int total = totalFrames();
    if (total <= 1) return;  // a single frame never moves, so its actions ran once
    frame_ = frame_ >= total ? 1 : frame_ + 1;
    enterFrame(false);
    syncTimeline();
}

void Clip::syncTimeline() {
    if (!symbol_ || layerObjects_.size() != symbol_->layers.size()) return;
    Engine& e = engine();
    for (std::size_t i = 0; i < symbol_->layers.size(); ++i) {
        const Layer& L = symbol_->layers[i];
        const bool inSpan = frame_ >= L.from && frame_ <= L.to;
        std::shared_ptr<DisplayObject> obj = layerObjects_[i].lock();
        if (layerState_[i] == kPresent && (!obj || obj->disposed() || obj->parent() != this)) {
            // Code took it away: it stays away until the playhead leaves its span and comes back.
            obj.reset();
            layerObjects_[i].reset();
            layerState_[i] = kTakenAway;
        }
        if (!inSpan) {
            const Clip* asClip = obj && obj->kind() == NodeKind::Clip ? static_cast<const Clip*>(obj.get()) : nullptr;
            if (obj && (obj->kind() == NodeKind::Shape || (asClip && asClip->canPark()))) parked_[i] = takeChild(obj.get());
            else if (obj) removeChild(obj.get());
            layerObjects_[i].reset();
            layerState_[i] = kAbsent;
            continue;
        }
        if (obj) {
            if (L.animated() && !obj->scripted()) obj->applyKeyframe(L.sample(frame_));
            continue;
        }
        if (layerState_[i] == kTakenAway) continue;
        std::shared_ptr<Clip> childClip;
        if (parked_[i]) {
            obj = std::move(parked_[i]);
            obj->forgetCode();
            if (obj->kind() == NodeKind::Clip) {
                childClip = std::static_pointer_cast<Clip>(obj);
                childClip->resetAsBuilt();
            }
        } else switch (L.kind) {
            case LayerKind::Svg: {
                auto sh = std::make_shared<Shape>(e, e.art().svg(L.svg));
                sh->hitDisabled = symbol_->hit.has_value();
                obj = sh;
                break;
            }
            case LayerKind::Text:
                obj = std::make_shared<TextField>(e, L.text);
                break;
            case LayerKind::Symbol:
                childClip = e.registry().instantiate(e, L.symbol, L.name);
                obj = childClip;
                break;
        }
        if (!obj) continue;
        obj->setName(L.name);
        obj->layerIndex = static_cast<int>(i);
        obj->applyKeyframe(L.sample(frame_));
        // Stack it above the objects of lower layers and below those of higher ones.
        std::size_t at = numChildren();
        for (std::size_t c = 0; c < numChildren(); ++c)
            if (childAt(c)->layerIndex > static_cast<int>(i)) {
                at = c;
                break;
            }
        addChildAt(obj, at);
        layerObjects_[i] = obj;
        layerState_[i] = kPresent;
        // Attached first, so that its frame 1 actions can already reach its parent. Only queued: the
        // rest of this sync (the children of later layers) must be done before any of them runs.
        if (childClip) {
            onChildBuilt(*childClip);
            childClip->enterFrame(true);
        }
    }
}

bool Clip::canPark() const {
    // Only a clip of no class of its own, made of its art alone.
    return typeid(*this) == typeid(Clip) && artOnly();
}

bool Clip::artOnly() const {
    if (!symbol_) return false;
    for (const auto& list : scripts_)
        if (!list.empty()) return false;
    for (const auto& c : children()) {
        if (c->layerIndex < 0 || c->kind() == NodeKind::Text) return false;
        if (c->kind() == NodeKind::Clip && !static_cast<const Clip*>(c.get())->canPark()) return false;
    }
    return true;
}

void Clip::retire() {
    DisplayObject* p = parent();
    if (!p || disposed()) return;
    if (!recyclable() || !engine().poolHasRoom(className())) {
        removeFromParent();
        return;
    }
    std::shared_ptr<DisplayObject> self = p->takeChild(this);
    stop();
    pooled_ = true;  // what is left of a running list, and anything queued for it, is skipped
    engine().pool(std::static_pointer_cast<Clip>(self));
}

void Clip::reviveFromPool(std::string_view instanceName) {
    pooled_ = false;
    ++life_;
    forgetCode();
    applyKeyframe(Keyframe{});
    setName(std::string(instanceName));
    resetAsBuilt();
    onReuse();
}

void Clip::resetAsBuilt() {
    frame_ = 1;
    playing_ = true;
    ++serial_;  // whatever was queued for it before it left is stale
    // Its children as they were built, deepest first, so that their first frames queue before its own.
    for (std::size_t i = 0; i < numChildren(); ++i) {
        DisplayObject* c = childAt(i);
        c->forgetCode();
        if (c->layerIndex >= 0 && static_cast<std::size_t>(c->layerIndex) < symbol_->layers.size())
            c->applyKeyframe(symbol_->layers[static_cast<std::size_t>(c->layerIndex)].sample(1));
        if (c->kind() == NodeKind::Clip) {
            Clip* cc = static_cast<Clip*>(c);
            cc->resetAsBuilt();
            cc->enterFrame(true);
        }
    }
    syncTimeline();
}

bool Clip::hitSelf(float lx, float ly) const { return symbol_ && symbol_->hit && symbol_->hit->contains(lx, ly); }

Rect Clip::localSelfBounds() const {
    if (!symbol_ || !symbol_->hit) return {};
    const HitShape& h = *symbol_->hit;
    if (h.kind == HitShape::Circle) return {h.x - h.w, h.y - h.w, 2 * h.w, 2 * h.w};
    return {h.x, h.y, h.w, h.h};
}

}  // namespace eng
