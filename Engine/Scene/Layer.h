#pragma once

#include "Scene/Node.h"

namespace tumbix {

/// A node of the visible area's size whose anchor (the middle) does not shift it.
class Layer : public Node {
public:
    Layer();
};

/// The root of a screen.
class Scene : public Layer {};

/// A new scene that holds one new `T`.
template <class T, class... Args>
Ref<Scene> makeSceneWith(Args&&... args)
{
    auto scene = make<Scene>();
    scene->addChild(make<T>(std::forward<Args>(args)...));
    return scene;
}

/// A filled rectangle. The colour's alpha is the layer's opacity, which its children do not take on.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = Black);
    ColorLayer(Color color, Size size);

protected:
    void draw(DrawList& list, const Paint& paint) const override;
};

/// Draws its children only inside a rectangle of its own space or, inverted, only outside it.
class ClipNode : public Node {
public:
    explicit ClipNode(const Rect& area = {}, bool inverted = false);

protected:
    void pushClip(DrawList& list, const Paint& paint) const override;
    bool clipAdmits(Point local) const override { return area_.contains(local) != inverted_; }

private:
    Rect area_;
    bool inverted_ = false;
};

/// Shows another node and its descendants a second time, with the source's origin at its own and at its own opacity.
class Mirror : public Node {
public:
    /// The mirror must not be below its source.
    explicit Mirror(Node* source = nullptr) : source_(source) {}
    Node* source() const { return source_; }

protected:
    void draw(DrawList& list, const Paint& paint) const override;

private:
    Weak<Node> source_;
};

} // namespace tumbix
