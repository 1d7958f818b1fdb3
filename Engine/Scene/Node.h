#pragma once

#include "Core/Events.h"
#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Core/Timers.h"
#include "Scene/Action.h"
#include "Scene/Input.h"

#include <string>
#include <vector>

namespace tumbix {

class DrawList;
struct Behaviour;
struct Paint;
struct Shader;

inline constexpr int NoTag = -1;
inline constexpr Point Middle{0.5F, 0.5F};

/// An element of a scene. A parent owns its children. A removed node lives to the end of the frame at least, so a
/// callback may remove its own node or an ancestor. Nothing here recurses: a tree may be thousands of nodes deep.
class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The localisation key that a layout file gave the node.
    const std::string& textKey() const;
    void setTextKey(std::string key);
    /// The layout element that the node was built from; the layout loader's own business.
    const void* origin() const { return origin_; }
    void setOrigin(const void* element) { origin_ = element; }
    template <class T = RefCounted>
    T* userObject() const
    {
        return dynamic_cast<T*>(userObject_.get());
    }
    void setUserObject(Ref<RefCounted> object) { userObject_ = std::move(object); }

    // The tree. Children are kept by z, then by arrival; those with a negative z are drawn behind their parent.

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }

    template <class T>
    T* addChild(const Ref<T>& child, int z = 0)
    {
        return addChild(child.get(), z);
    }
    /// A child that has a parent is moved, as by `moveTo`.
    template <class T>
    T* addChild(T* child, int z = 0)
    {
        child->moveTo(*this, z);
        return child;
    }
    /// Changes the parent, keeping the position as a number, the listeners, timers, actions and claimed touches.
    /// Within the stage, no node leaves or enters.
    void moveTo(Node& parent, int z = 0);
    /// Also stops the actions and timers of the node and its descendants.
    void removeFromParent();
    /// Removes without that clean-up.
    Ref<Node> detach();
    void removeAllChildren();

    int z() const { return z_; }
    /// Also puts the node in front of its siblings of the same z.
    void setZ(int z);
    /// Lifts the node and its descendants above everything with a lower global z, for drawing and for input.
    void setGlobalZ(int z);
    int globalZ() const { return globalZ_; }

    /// A direct child; null when there is none or it is no `T`.
    template <class T = Node>
    T* child(std::string_view name) const
    {
        return dynamic_cast<T*>(childNamed(name));
    }
    template <class T = Node>
    T* childByTag(int tag) const
    {
        return dynamic_cast<T*>(childTagged(tag));
    }
    /// A descendant, the nearest level first.
    template <class T = Node>
    T* find(std::string_view name) const
    {
        return dynamic_cast<T*>(descendantNamed(name));
    }
    /// As `find`, for what a layout must hold: a missing node is reported and a detached stand-in is returned.
    template <class T = Node>
    T* require(std::string_view name)
    {
        T* found = find<T>(name);
        return found ? found : static_cast<T*>(standIn(name, make<T>()));
    }
    /// The nearest ancestor that is a `T`.
    template <class T>
    T* ancestor() const
    {
        Node* node = parent_;
        while (node && !dynamic_cast<T*>(node))
            node = node->parent_;
        return static_cast<T*>(node);
    }

    // Geometry. The anchor, a fraction of the size, is the point that lies at the position. Children are placed
    // from the bottom left corner, so resizing a node whose anchor is (0, 0) leaves them where they are.

    Point position() const { return position_; }
    void setPosition(Point position);
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor);
    /// From the unscaled box's bottom left corner to the position.
    Point anchorOffset() const;
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size);
    Point scale() const { return scale_; }
    void setScale(Point scale);
    void setScale(float scale) { setScale({scale, scale}); }
    /// Clockwise, in degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    Transform localTransform() const;
    const Transform& worldTransform() const;
    Point toWorld(Point local) const { return worldTransform().apply(local); }
    Rect toWorld(const Rect& local) const { return worldTransform().apply(local); }
    Point toLocal(Point world) const { return worldTransform().inverse().apply(world); }
    /// The box in the parent's space, and in the world.
    Rect bounds() const { return localTransform().apply(Rect::of(size_)); }
    Rect worldBounds() const { return toWorld(Rect::of(size_)); }

    // The look. Opacity passes on to children, colour and shader do not.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// Visible, and so is every ancestor.
    bool isShown() const;
    uint8_t opacity() const { return color_.alpha; }
    void setOpacity(uint8_t opacity);
    void setPassesOpacity(bool passes);
    Color color() const { return color_.withAlpha(255); }
    /// Tints what the node draws; the alpha is ignored.
    void setColor(Color color);
    const Shader* shader() const { return shader_; }
    /// For the node's pictures; texts are never shaded.
    void setShader(const Shader* shader);
    /// Cuts drawing, and the touches of widgets, to the node's box.
    void setClipsChildren(bool clips);
    bool clipsChildren() const { return clipsChildren_; }
    /// Whether no clipping ancestor cuts this world point away.
    bool isUnclippedAt(Point world) const;

    // Behaviour. Actions, repeating timers and listeners work only on stage, and end with the node.

    bool isOnStage() const { return onStage_; }

    /// Starts in the next frame.
    void run(Action action, int tag = NoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool isRunningAction(int tag) const;
    bool hasActions() const;

    /// One-shot timers fire off stage too.
    Timers& timers();

    void listen(std::string event, EventCallback callback);
    void stopListening(std::string_view event);
    TouchListener* addTouchListener();
    void addMultiTouchListener(MultiTouchCallback callback);
    void addKeyListener(KeyCallback callback);
    /// Of every kind; a widget's own touch handling stays.
    void removeListeners();

    /// Wraps a callback so that it does nothing once this node has been destroyed.
    template <class Callback>
    auto guard(Callback callback)
    {
        return [node = Weak<Node>(this), callback = std::move(callback)](auto&&... arguments) mutable {
            if (const Ref<Node> held = node.get())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Parents enter first and leave last. Overrides need not call the base.
    virtual void onEnter() {}
    /// Once the scene's transition has finished; at once for a node added later.
    virtual void onTransitionFinished() {}
    virtual void onExit() {}
    virtual void onResize() {}

    /// Draws the node itself, in its own space.
    virtual void draw(DrawList& /*list*/, const Paint& /*paint*/) const {}
    /// Starts the clip of a node that clips its children.
    virtual void pushClip(DrawList& list, const Paint& paint) const;
    virtual bool clipAdmits(Point local) const;
    /// Asks for a new frame after a change of what `draw` draws.
    void redraw() const;
    /// The position then places the bottom left corner; the anchor is only the centre of scaling and rotation.
    void setAnchorShifts(bool shifts);
    /// A promise that nothing of the node or its descendants lies above its origin: below the screen, all are skipped.
    void setHangsDown(bool hangs) { hangsDown_ = hangs; }

private:
    friend class Stage;
    friend class Painter;
    friend class InputRouter;
    friend class ActionRunner;
    friend class Widget;

    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    Node* descendantNamed(std::string_view name) const;
    Node* standIn(std::string_view name, const Ref<Node>& node);
    Behaviour& behaviour();
    void noteListenerChange() const;

    void link(Node& parent, int z);
    void unlink();
    void invalidateTransform();
    void enterTree();
    void finishTransitionInTree();
    void exitTree();
    void cleanUpTree();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    mutable Transform world_;
    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int z_ = 0;
    int globalZ_ = 0;
    int tag_ = NoTag;
    Color color_;
    /// Below a stale node every node is stale.
    mutable bool worldStale_ = true;
    bool visible_ = true;
    bool passesOpacity_ = true;
    bool clipsChildren_ = false;
    bool anchorShifts_ = true;
    bool hangsDown_ = false;
    bool onStage_ = false;
    bool transitionFinished_ = false;
    const Shader* shader_ = nullptr;
    const void* origin_ = nullptr;
    std::unique_ptr<Behaviour> behaviour_;
    Ref<RefCounted> userObject_;
    std::string name_;
};

} // namespace tumbix
