#include "Common/Screen.h"

#include "Core/Text.h"
#include "Scene/Stage.h"

#include <SDL.h>
#include <malloc.h>

namespace tumbix {
namespace {

constexpr int LargeBlockBytes = 2 << 20;

// One heap for every thread, set before any starts: the decoding threads and the graphics driver's would otherwise
// each keep a heap of their own, some megabytes in all, and gain no speed by it.
[[maybe_unused]] const int oneHeap = mallopt(M_ARENA_MAX, 1);

void require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::runtime_error(formatText("cannot %s: %s", what, SDL_GetError()));
}

} // namespace

Screen::Screen(int width, int height, bool offscreen, LatePictures late)
{
    // Left to itself, the allocator would keep the memory of every large picture that has been decoded.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * LargeBlockBytes);
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy"))
        throw std::runtime_error("there is no display; tumbix-drive runs the app without one");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    // The graphics driver stays loaded to the end of the process: it is slow to load, and does not unload cleanly.
    require(SDL_GL_LoadLibrary(nullptr) == 0, "load OpenGL ES");
    const Uint32 flags = SDL_WINDOW_OPENGL | (offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_.reset(
        SDL_CreateWindow(stage().title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
        SDL_DestroyWindow);
    require(window_ != nullptr, "open a window");
    context_.reset(SDL_GL_CreateContext(window()), SDL_GL_DeleteContext);
    require(context_ != nullptr, "start OpenGL ES");
    renderer_ = makeGlesRenderer(late);
}

Screen::~Screen() = default;

Size Screen::pixels() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Rect Screen::viewport() const
{
    const Size all = pixels();
    const Size visible = stage().visibleSize();
    const float scale = std::min(all.width / visible.width, all.height / visible.height);
    // A pixel that only the rounding of the visible width leaves over is filled too.
    const auto fit = [&](float units, float room) {
        return units * scale + 2 > room ? room : std::round(units * scale);
    };
    const Size used{fit(visible.width, all.width), fit(visible.height, all.height)};
    return {std::floor((all.width - used.width) / 2), std::floor((all.height - used.height) / 2), used.width,
            used.height};
}

Point Screen::toStage(Point share) const
{
    const Point pixel{share.x * pixels().width, (1 - share.y) * pixels().height};
    return (pixel - viewport().origin()) * (stage().visibleSize().height / viewport().height);
}

void Screen::drawStage()
{
    const Rect area = viewport();
    DrawList list(stage().visibleSize(), area.height / stage().visibleSize().height);
    stage().draw(list);
    renderer_->render(list, area);
}

void Screen::present()
{
    SDL_GL_SwapWindow(window());
}

Bitmap Screen::readPixels()
{
    return renderer_->readPixels(static_cast<int>(pixels().width), static_cast<int>(pixels().height));
}

} // namespace tumbix
