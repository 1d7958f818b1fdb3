/*
 * Sets up nodes that fill, clip or repeat parts of a scene, mostly through settings and drawing
 * hooks of `Node`.
 */
#include "Scene/Layer.h"

#include "Scene/Painter.h"
#include "Scene/Stage.h"

namespace tumbix {

Layer::Layer()
{
    setAnchorShifts(false);
    setAnchor(Middle);
    setSize(stage().visibleSize());
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, stage().visibleSize()) {}

ColorLayer::ColorLayer(Color color, Size size)
{
    setSize(size);
    setColor(color);
    // `setColor` ignores alpha, so it has to be passed on as the opacity.
    setOpacity(color.alpha);
    setPassesOpacity(false);
}

void ColorLayer::draw(DrawList& list, const Paint& paint) const
{
    list.addRect(Rect::of(size()), paint);
}

ClipNode::ClipNode(const Rect& area, bool inverted) : area_(area), inverted_(inverted)
{
    setClipsChildren(true);
}

void ClipNode::pushClip(DrawList& list, const Paint& paint) const
{
    const Quad shape = quadOf(area_, paint.transform);
    list.pushMask({&shape, 1}, inverted_);
}

void Mirror::draw(DrawList& list, const Paint& paint) const
{
    if (const Node* source = source_) {
        // Undoing the source's world transform first puts its origin on the mirror's, wherever the
        // source stands in the tree.
        const Transform view = paint.transform * source->worldTransform().inverse();
        Painter(list, view, static_cast<float>(paint.color.alpha) / 255).paint(*source);
    }
}

} // namespace tumbix
