#pragma once

#include "Render/Renderer.h"

struct SDL_Window;

namespace tumbix {

/// A window with a renderer or, for the driver, a surface that nobody sees. Throws when there can be none.
class Screen {
public:
    Screen(int width, int height, bool offscreen, LatePictures late);
    ~Screen();

    SDL_Window* window() const { return window_.get(); }
    /// The pixels that show the visible area: all that its shape can fill, in the middle.
    Rect viewport() const;
    /// From shares of the window's size, measured from its top left corner, to design units.
    Point toStage(Point share) const;

    void drawStage();
    void present();
    /// Waits until what has been drawn is complete.
    void finish() { renderer_->finish(); }
    void prepareDrawingStates() { renderer_->prepareDrawingStates(); }
    Bitmap readPixels();

private:
    Size pixels() const;

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<void> context_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace tumbix
