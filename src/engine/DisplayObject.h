// Display tree nodes. A DisplayObject has a transform, a tint, visibility, input flags, named children in
// stacking order and input listeners. Shapes (drawings) and text fields are leaves; clips (Clip.h) add
// a timeline. Removing an object from its parent disposes it and its subtree for good: its listeners,
// timers, tweens and queued actions never run again, even if something still holds a pointer to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Art.h"
#include "engine/Events.h"
#include "engine/Geometry.h"

namespace eng {

class Engine;
class Clip;

enum class NodeKind : std::uint8_t { Shape, Text, Clip };

// Whether an object whose alpha, times its ancestors', is `alpha` shows nothing: the 8-bit alpha it
// would be drawn with rounds to 0.
inline bool drawsNothing(float alpha) { return !(alpha >= 0.5f / 255.0f); }

// A colour an object's drawings and its subtree's are multiplied by, each channel in [0, 1]: white
// leaves them as drawn. A scene dims and cools its ground at night with it; it never changes what a
// touch finds.
struct Tint {
    float r = 1, g = 1, b = 1;
    bool operator==(const Tint&) const = default;
    Tint operator*(const Tint& o) const { return {r * o.r, g * o.g, b * o.b}; }
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(Engine& engine, NodeKind kind);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Engine& engine() const { return *engine_; }
    NodeKind kind() const { return kind_; }
    Clip* asClip();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Class identity: the class name it was created under and every base class it is built on.
    const std::string& className() const;
    bool isA(std::string_view cls) const;
    void addClassName(std::string cls);
    void setCreatedClass(std::string cls);  // the name it was created under goes first

    // Transform in the parent's coordinates. Setting any of these from code takes the object away
    // from its parent's timeline, so keyframes no longer move it.
    float x() const { return x_; }
    float y() const { return y_; }
    float scaleX() const { return sx_; }
    float scaleY() const { return sy_; }
    float rotation() const { return rot_; }
    float alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(float v) { x_ = v, scripted_ = true; }
    void setY(float v) { y_ = v, scripted_ = true; }
    void setPosition(float px, float py) { x_ = px, y_ = py, scripted_ = true; }
    void setScaleX(float v) { sx_ = v, scripted_ = true; }
    void setScaleY(float v) { sy_ = v, scripted_ = true; }
    void setRotation(float v) { rot_ = v, scripted_ = true; }
    void setAlpha(float v) { alpha_ = v, scripted_ = true; }
    void setVisible(bool v) { visible_ = v, scripted_ = true; }
    bool scripted() const { return scripted_; }
    // Belongs to code alone: no keyframe writes it, so setting it leaves the timeline in charge.
    const Tint& tint() const { return tint_; }
    void setTint(Tint t) { tint_ = t; }
    void applyKeyframe(const Keyframe& k);  // the timeline's own write; leaves `scripted` alone

    // Input flags: whether this object can be an event target, and whether its children can.
    bool mouseEnabled = true;
    bool mouseChildren = true;
    // How far beyond its drawing, in stage units, a touch that lands on nothing that answers still
    // finds this object (Engine::touchTarget): what a small child looks for forgives a near miss.
    float touchReach = 0;
    // Takes no touch at all, nor do its children: a touch goes to what lies beneath (a passing effect).
    bool touchThrough = false;

    // Tree.
    DisplayObject* parent() const { return parent_; }
    std::size_t numChildren() const { return children_.size(); }
    DisplayObject* childAt(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    DisplayObject* childByName(std::string_view n) const;
    // Follows a path of instance names separated by '/' or '.'; nullptr if a step is missing.
    DisplayObject* findPath(std::string_view path) const;
    int childIndex(const DisplayObject* c) const;
    void addChild(std::shared_ptr<DisplayObject> c);
    void addChildAt(std::shared_ptr<DisplayObject> c, std::size_t index);
    // Adds `c` (or moves it, if it is a child already) just beneath the object that lies directly
    // beneath `sibling`, as smoke and trails are drawn behind what makes them; on top when `sibling`
    // is not a child.
    void addBehind(std::shared_ptr<DisplayObject> c, const DisplayObject* sibling);
    // Moves an existing child within the stacking order.
    void setChildIndex(DisplayObject* c, std::size_t index);
    void bringToFront(DisplayObject* c) { setChildIndex(c, children_.size() - 1); }
    // Detaches and disposes the child with its subtree. Returns false if it is not a child.
    bool removeChild(DisplayObject* c);
    void removeChildAt(std::size_t i);
    void removeFromParent();
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    bool disposed() const { return disposed_; }
    bool onStage() const;  // in the engine's tree under its root
    // Whether `o` is this object or one of its parts, at any depth.
    bool contains(const DisplayObject* o) const;
    // Visible and every ancestor visible.
    bool visibleOnStage() const;

    // Geometry.
    Matrix localMatrix() const { return Matrix::fromTransform(x_, y_, sx_, sy_, rot_); }
    Matrix worldMatrix() const;
    Point localToGlobal(Point p) const { return worldMatrix().apply(p); }
    Point globalToLocal(Point p) const { return worldMatrix().inverted().apply(p); }
    // Own hit area (drawings, hit shape) in local coordinates; children are tested separately.
    virtual bool hitSelf(float lx, float ly) const;
    // Bounds of the object and its visible children in stage coordinates.
    Rect stageBounds() const;
    virtual Rect localSelfBounds() const { return {}; }

    // The sound files (as the audio takes them) this object's own code or actions may play, added to
    // `out`, so that a screen's sounds can be prepared when it loads; children answer for themselves.
    virtual void soundsItMayPlay(std::vector<std::string>& out) const { (void)out; }

    // Listeners, called when an event reaches this object (as target or ancestor of the target).
    ListenerId on(EventType t, Listener fn);
    void off(ListenerId id);
    void offAll(EventType t);
    bool hasListeners(EventType t) const;
    void dispatchHere(const InputEvent& e);

    // Which layer of the parent's timeline made this object (-1: placed by code).
    int layerIndex = -1;

    // Engine side: tells this object and its subtree that they are now under the stage's root.
    void joinStage();
    // Engine side: takes a child out of the tree without disposing it (nullptr if it is not a child).
    std::shared_ptr<DisplayObject> takeChild(DisplayObject* c);
    // Engine side: forgets what code did to a kept drawing (listeners, a transform set by code), so
    // that it can be shown again as the timeline first drew it.
    void forgetCode();

protected:
    void disposeTree();
    virtual void onDispose() {}
    // Lifecycle point: runs once in an object's life, when it first becomes part of the tree under the
    // stage's root (set-up that needs the root object or its siblings waits for this).
    virtual void onAddedToStage() {}

private:
    Engine* engine_;
    NodeKind kind_;
    std::string name_;
    std::vector<std::string> classes_;
    float x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    Tint tint_;
    bool visible_ = true;
    bool scripted_ = false;
    bool disposed_ = false;
    bool joinedStage_ = false;
    DisplayObject* parent_ = nullptr;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    struct Slot {
        ListenerId id;
        EventType type;
        Listener fn;
    };
    std::vector<Slot> listeners_;
    ListenerId nextListener_ = 1;
};

// A drawing from the art set.
class Shape : public DisplayObject {
public:
    Shape(Engine& e, const SvgInfo* svg) : DisplayObject(e, NodeKind::Shape), svg_(svg) { mouseEnabled = false; }
    const SvgInfo* svg() const { return svg_; }
    bool hitSelf(float lx, float ly) const override;
    Rect localSelfBounds() const override { return svg_ ? svg_->viewBox : Rect{}; }
    // Set by the owning clip when its symbol names a hit shape: the shape then hits nowhere itself.
    bool hitDisabled = false;

private:
    const SvgInfo* svg_;
};

// A text field: literal, bound to a string id, or set by code.
class TextField : public DisplayObject {
public:
    TextField(Engine& e, const TextSpec& spec);
    ~TextField() override;
    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextSpec& spec() const { return spec_; }
    const std::string& stringId() const { return spec_.stringId; }
    // Bumped on every change so a renderer can tell its cached picture is stale.
    unsigned version() const { return version_; }
    Rect localSelfBounds() const override;
    bool hitSelf(float, float) const override { return false; }

protected:
    void onDispose() override;

private:
    TextSpec spec_;
    std::string text_;
    unsigned version_ = 1;
};

}  // namespace eng
