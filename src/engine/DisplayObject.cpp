/*
 * Keeps the display tree and delivers input events to its nodes. Ownership runs downward through
 * the shared pointers in `children_`, while `parent_` is a plain pointer that each attach or
 * detach must keep in step. Adding a node under a joined, on-stage parent sets off joinStage;
 * removing one runs disposeTree, which cannot be undone, whereas takeChild only detaches.
 * Matrices, bounds and stage membership are worked out afresh on each call by walking the tree, so
 * there is no cache to invalidate.
 */
#include "engine/DisplayObject.h"

#include <algorithm>

#include "engine/Clip.h"
#include "engine/Engine.h"

namespace eng {

DisplayObject::DisplayObject(Engine& engine, NodeKind kind) : engine_(&engine), kind_(kind) {}

DisplayObject::~DisplayObject() {
    // A part that someone still holds outlives its parent: it must not keep the way up to freed memory.
    for (auto& c : children_)
        if (c->parent_ == this) c->parent_ = nullptr;
}

Clip* DisplayObject::asClip() { return kind_ == NodeKind::Clip ? static_cast<Clip*>(this) : nullptr; }

const std::string& DisplayObject::className() const {
    // The function returns a reference, so the empty result needs a string that outlives the call.
    static const std::string none;
    return classes_.empty() ? none : classes_.front();
}

bool DisplayObject::isA(std::string_view cls) const {
    return std::find(classes_.begin(), classes_.end(), cls) != classes_.end();
}

void DisplayObject::addClassName(std::string cls) {
    if (!isA(cls)) classes_.push_back(std::move(cls));
}

void DisplayObject::setCreatedClass(std::string cls) {
    // An earlier entry is dropped first, so the name moves to the front, where className() reads
    // it, without being listed twice.
    classes_.erase(std::remove(classes_.begin(), classes_.end(), cls), classes_.end());
    classes_.insert(classes_.begin(), std::move(cls));
}

void DisplayObject::applyKeyframe(const Keyframe& k) {
    x_ = k.x, y_ = k.y, sx_ = k.sx, sy_ = k.sy, rot_ = k.r, alpha_ = k.a, visible_ = k.v;
}

// With duplicate names the lowest in the stacking order wins.
DisplayObject* DisplayObject::childByName(std::string_view n) const {
    for (auto& c : children_)
        if (c->name_ == n) return c.get();
    return nullptr;
}

DisplayObject* DisplayObject::findPath(std::string_view path) const {
    const DisplayObject* cur = this;
    while (!path.empty() && cur) {
        const std::size_t cut = path.find_first_of("/.");
        const std::string_view step = path.substr(0, cut);
        // Empty steps are skipped, so "/a//b" finds the same object as "a.b", and an empty path
        // gives this object itself.
        if (!step.empty()) cur = cur->childByName(step);
        if (cut == std::string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    return const_cast<DisplayObject*>(cur);
}

int DisplayObject::childIndex(const DisplayObject* c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

void DisplayObject::addChild(std::shared_ptr<DisplayObject> c) { addChildAt(std::move(c), children_.size()); }

void DisplayObject::addChildAt(std::shared_ptr<DisplayObject> c, std::size_t index) {
    if (!c || c.get() == this || c->disposed_) return;
    if (c->parent_ == this) {
        // Already a child: only its place changes, with no detaching and no second join.
        setChildIndex(c.get(), index);
        return;
    }
    if (c->parent_) {
        // Moving between parents keeps the object alive: take it out without disposing it.
        auto& sib = c->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), c), sib.end());
    }
    c->parent_ = this;
    // Clamped only now, so an index past the end means on top.
    index = std::min(index, children_.size());
    DisplayObject* added = c.get();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(c));
    // If this parent has not joined yet, its own joinStage will reach the new child later.
    if (joinedStage_ && onStage()) added->joinStage();
}

void DisplayObject::joinStage() {
    if (disposed_) return;
    // The flag is set before the call, so re-entry cannot run the lifecycle point twice. A node
    // that joined earlier still goes on to the loop, which picks up children added while it was
    // off the stage.
    if (!joinedStage_) {
        joinedStage_ = true;
        onAddedToStage();
    }
    // By index: a lifecycle point may add children, which join on their own add.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->joinedStage_) children_[i]->joinStage();
}

void DisplayObject::addBehind(std::shared_ptr<DisplayObject> c, const DisplayObject* sibling) {
    const int at = childIndex(sibling);  // counted before `c` moves
    if (at < 0) return addChild(std::move(c));
    // For a new `c` and children [A, B, S] with S as sibling, `at` is 2 and `c` goes in at 1: [A,
    // c, B, S].
    addChildAt(std::move(c), static_cast<std::size_t>(at > 0 ? at - 1 : 0));
}

void DisplayObject::setChildIndex(DisplayObject* c, std::size_t index) {
    const int at = childIndex(c);
    if (at < 0) return;
    auto keep = children_[static_cast<std::size_t>(at)];
    children_.erase(children_.begin() + at);
    // The index counts places after the child has been taken out: moving A to 1 in [A, B, C] gives
    // [B, A, C].
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

bool DisplayObject::removeChild(DisplayObject* c) {
    const int at = childIndex(c);
    if (at < 0) return false;
    removeChildAt(static_cast<std::size_t>(at));
    return true;
}

void DisplayObject::removeChildAt(std::size_t i) {
    if (i >= children_.size()) return;
    auto keep = children_[i];  // alive until it has been disposed
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    // Detached before disposal, so onDispose already finds no parent and the object off the stage.
    keep->parent_ = nullptr;
    keep->disposeTree();
}

std::shared_ptr<DisplayObject> DisplayObject::takeChild(DisplayObject* c) {
    const int at = childIndex(c);
    if (at < 0) return nullptr;
    auto keep = children_[static_cast<std::size_t>(at)];
    children_.erase(children_.begin() + at);
    keep->parent_ = nullptr;
    // Engine moves a dragged object whenever it has a parent, so a drag left running would resume
    // once this one was added elsewhere.
    engine_->stopDrag(keep.get());
    return keep;
}

void DisplayObject::forgetCode() {
    listeners_.clear();
    // The transform keeps its present values until the next applyKeyframe overwrites them.
    scripted_ = false;
    engine_->scheduler().cancelTweensOf(this);
}

void DisplayObject::removeFromParent() {
    // The parent may hold the last reference, so `this` may be gone when the call returns.
    if (parent_) parent_->removeChild(this);
}

void DisplayObject::disposeTree() {
    if (disposed_) return;
    // Set first, so a nested call returns at once. Parents are disposed before their children,
    // which stay in `children_`.
    disposed_ = true;
    listeners_.clear();
    onDispose();
    engine_->stopDrag(this);
    for (auto& c : children_) c->disposeTree();
}

bool DisplayObject::onStage() const {
    if (disposed_) return false;
    const DisplayObject* n = this;
    while (n->parent_) n = n->parent_;
    return n == engine_->root();
}

bool DisplayObject::contains(const DisplayObject* o) const {
    for (; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

bool DisplayObject::visibleOnStage() const {
    // Only the visible flags count here: an object faded to alpha 0 still passes.
    for (const DisplayObject* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return onStage();
}

Matrix DisplayObject::worldMatrix() const {
    Matrix m = localMatrix();
    // Each ancestor multiplies from the left, so a point goes through the innermost transform
    // first. With a parent at x 100 and scale 2, a child at x 10 has its origin at 120.
    for (const DisplayObject* n = parent_; n; n = n->parent_) m = n->localMatrix() * m;
    return m;
}

bool DisplayObject::hitSelf(float, float) const { return false; }

Rect DisplayObject::stageBounds() const {
    Rect out;
    const Matrix w = worldMatrix();
    // Walk the subtree with its matrices; hidden parts do not count.
    struct Walk {
        static void run(const DisplayObject* n, const Matrix& m, Rect& acc) {
            if (!n->visible()) return;
            Rect self = n->localSelfBounds();
            if (!self.empty()) acc = acc.united(m.applyRect(self));
            for (auto& c : n->children()) run(c.get(), m * c->localMatrix(), acc);
        }
    };
    // Hidden ancestors are not looked at; only this object's own flag and those below it matter.
    if (visible_) {
        Rect self = localSelfBounds();
        if (!self.empty()) out = w.applyRect(self);
        for (auto& c : children_) Walk::run(c.get(), w * c->localMatrix(), out);
    }
    return out;
}

ListenerId DisplayObject::on(EventType t, Listener fn) {
    // Ids start at 1, so 0 tells the caller that nothing was registered. They are counted per
    // object and mean nothing on another one.
    if (disposed_) return 0;
    const ListenerId id = nextListener_++;
    listeners_.push_back({id, t, std::move(fn)});
    return id;
}

void DisplayObject::off(ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Slot& s) { return s.id == id; }),
                     listeners_.end());
}

void DisplayObject::offAll(EventType t) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [t](const Slot& s) { return s.type == t; }),
                     listeners_.end());
}

bool DisplayObject::hasListeners(EventType t) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [t](const Slot& s) { return s.type == t; });
}

void DisplayObject::dispatchHere(const InputEvent& e) {
    // Listeners may add or drop listeners of this object: call the ones present now, by id. One that
    // takes the object out of the tree ends the event here.
    ListenerId ids[16];
    std::size_t n = 0;
    for (auto& s : listeners_)
        if (s.type == e.type && n < 16) ids[n++] = s.id;
    // An object that was off the stage from the start still gets its calls; only leaving the stage
    // midway stops them. The caller must hold a reference throughout, as the route in
    // Engine::dispatch does.
    const bool staged = onStage();
    for (std::size_t i = 0; i < n && !disposed_ && (!staged || onStage()); ++i) {
        for (auto& s : listeners_) {
            if (s.id != ids[i]) continue;
            Listener fn = s.fn;  // the slot may go away while the listener runs
            fn(e);
            // The listener may have changed `listeners_`, which invalidates this loop's iterators,
            // so the loop must end here.
            break;
        }
    }
}

bool Shape::hitSelf(float lx, float ly) const {
    // The cheap box test comes first; without a pixel tester the whole view box counts as painted.
    if (!svg_ || hitDisabled || !svg_->viewBox.contains(lx, ly)) return false;
    if (PixelHitTester* t = engine().pixelHitTester()) return t->painted(*svg_, lx, ly);
    return true;
}

TextField::TextField(Engine& e, const TextSpec& spec) : DisplayObject(e, NodeKind::Text), spec_(spec) {
    mouseEnabled = false;
    text_ = spec_.literal;
    if (!spec_.stringId.empty()) {
        // The literal stays as the text when the table has no entry for the id.
        if (const std::string* s = e.strings().find(spec_.stringId)) text_ = *s;
        e.strings().bind(this);
    }
}

TextField::~TextField() {
    // Destruction does not run onDispose, so a field dropped without being disposed is unbound
    // here. A disposed field comes through unbind twice.
    if (!spec_.stringId.empty()) engine().strings().unbind(this);
}

void TextField::onDispose() {
    if (!spec_.stringId.empty()) engine().strings().unbind(this);
}

void TextField::setText(std::string t) {
    // Equal text leaves the version alone, so a renderer keeps its cached picture.
    if (t == text_) return;
    text_ = std::move(t);
    ++version_;
}

Rect TextField::localSelfBounds() const {
    // An estimate for layout and tapping; the renderer measures the real glyphs.
    const float w = spec_.width > 0 ? static_cast<float>(spec_.width)
                                    : static_cast<float>(text_.size()) * static_cast<float>(spec_.size) * 0.55f;
    // Five bytes at size 20 with no set width give a box 55 wide and 26 high, starting at x -27.5
    // when centred and -55 when right-aligned.
    const float h = static_cast<float>(spec_.size) * 1.3f;
    float x0 = 0;
    if (spec_.align == TextAlign::Center) x0 = -w / 2;
    if (spec_.align == TextAlign::Right) x0 = -w;
    return {x0, 0, w, h};
}

}  // namespace eng
