#pragma once

#include "Core/Geometry.h"
#include "Render/Shader.h"
#include "Render/TextBlock.h"
#include "Render/Texture.h"

#include <array>
#include <span>

namespace tumbix {

/// Where and how something is drawn.
struct Paint {
    /// From the thing's own space to the visible area.
    Transform transform;
    /// Multiplied with the pixels; not premultiplied.
    Color color;
    const Shader* shader = nullptr;
};

/// Four corners in order around the outline; two may coincide.
using Quad = std::array<Point, 4>;

Quad quadOf(const Rect& rect, const Transform& transform = {});

struct DrawBatches;

/// One frame's drawing, back to front, batched for the renderer. What lies outside the visible area or the
/// current clip is dropped at once.
class DrawList {
public:
    /// `pixelsPerUnit` decides the size at which glyphs are rasterised.
    DrawList(Size visible, float pixelsPerUnit);
    ~DrawList();

    void addRect(const Rect& area, const Paint& paint);
    /// Stretches the picture over `area`, keeping the size of the `corners` (a nine-slice) as far as they fit.
    void addPicture(const Ref<Texture>& texture, const Rect& area, const Insets& corners, const Paint& paint);
    /// The text's bottom left corner lies at the origin.
    void addText(const TextBlock& text, const Paint& paint);

    /// Until the matching `popClip`, draws only inside `area` (in the visible area's space). Clips nest.
    void pushClip(const Rect& area);
    /// The same with any shape; `inverted` draws only outside it.
    void pushMask(std::span<const Quad> shape, bool inverted);
    void popClip();

    const DrawBatches& batches() const { return *batches_; }

private:
    std::unique_ptr<DrawBatches> batches_;
};

} // namespace tumbix
