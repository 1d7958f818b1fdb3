#pragma once

#include "Render/DrawList.h"
#include "Render/GlyphAtlas.h"

namespace tumbix {

struct Vertex {
    /// In clip space.
    Point position;
    Point texturePoint;
    /// Premultiplied.
    Color color;
};

/// Consecutive triangles that need the same state. With neither a texture nor glyphs they are a plain fill.
struct BatchState {
    /// A mask's shape is counted into the stencil buffer and, when the mask ends, out again.
    enum class Stencil { Test, Increment, Decrement };

    Ref<Texture> texture;
    int detailLevel = 0;
    std::shared_ptr<GlyphPage> glyphs;
    const Shader* shader = nullptr;
    /// Texels fall exactly on pixels, so no filtering is needed.
    bool aligned = false;
    bool translucent = false;
    /// In design units.
    Rect scissor;
    Stencil stencil = Stencil::Test;
    /// Only pixels with this stencil value are touched.
    int maskDepth = 0;

    bool operator==(const BatchState&) const = default;
};

struct Batch {
    BatchState state;
    int firstVertex = 0;
    int vertexCount = 0;
};

struct DrawBatches {
    struct Clip {
        Rect scissor;
        int maskDepth = 0;
    };

    Size visible;
    float pixelsPerUnit = 1;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// The one in force is the last.
    std::vector<Clip> clips;
    /// Some picture may be left out, for it is still being decoded.
    bool hasLatePictures = false;
};

} // namespace tumbix
