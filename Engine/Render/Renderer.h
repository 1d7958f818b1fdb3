#pragma once

#include "Render/Bitmap.h"
#include "Render/DrawList.h"

namespace tumbix {

/// Puts draw lists on the screen.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Fills `viewport` (pixels, from the bottom left) with the list's visible area, and the rest with black.
    virtual void render(const DrawList& list, const Rect& viewport) = 0;
    /// Waits until what has been rendered is complete.
    virtual void finish() = 0;
    /// Draws once with each combination of program, filter, blending and stencil that frames use, so that no later
    /// frame waits while the graphics driver builds its code for one. Some tens of milliseconds in software; best
    /// called once, just after the first frame has been shown.
    virtual void prepareDrawingStates() = 0;
    virtual Bitmap readPixels(int width, int height) = 0;
};

/// What a frame does with a picture that may come late (`TextureCache::showWhenDecoded`) and is still being decoded.
/// A window leaves it out, so that the screen around it is not held up; the driver waits, so that what it draws does
/// not depend on time.
enum class LatePictures { Wait, LeaveOut };

/// For the OpenGL ES 2 context that is current, which needs a stencil buffer and must outlive the renderer.
std::unique_ptr<Renderer> makeGlesRenderer(LatePictures late);

} // namespace tumbix
