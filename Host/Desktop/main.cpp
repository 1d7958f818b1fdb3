/*
 * Runs the app in a desktop window, in real time. Each turn of the loop sleeps until the next
 * frame is due, hands every queued SDL event to the pointer, the stage, the host or the focused
 * edit box, sends the gathered moves, and then steps the host by the time that has passed. It
 * draws only when the stage asks for it and is not paused. The loop ends once the stage is
 * quitting.
 */
#include "Common/AppHost.h"
#include "Common/Screen.h"
#include "Core/Log.h"
#include "Desktop/Pointer.h"
#include "Services/Audio.h"
#include "Widgets/EditBox.h"

#include <SDL.h>

#include <iostream>
#include <thread>

namespace tumbix {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the app goes on where it was, and does not rush to catch up.
constexpr double LongestFrame = 0.1;

std::string systemLanguage()
{
    // SDL allocates the list as one block, so a single SDL_free releases it. An entry with a null
    // language ends the list, so an empty list also gives "en".
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

class WindowApp {
public:
    explicit WindowApp(const Options& options)
        : host_(options), screen_(options.width, options.height, false, LatePictures::LeaveOut)
    {
    }

    int run()
    {
        draw();
        logDebug("The first frame is on the screen");
        screen_.prepareDrawingStates();
        audio::openDevice();
        for (auto last = Clock::now(); !stage().isQuitting();) {
            // The wait counts from the start of the last frame, so the frame's own work shortens
            // it, and a frame that ran over does not wait at all.
            std::this_thread::sleep_until(last + Seconds(stage().frameInterval()));
            const auto now = Clock::now();
            for (SDL_Event event; SDL_PollEvent(&event) != 0;)
                handle(event);
            // This comes after the whole queue, so that several motions in one frame end as one
            // move.
            pointer_.flushMoves();
            // The exchange yields the old time and stores the new one. A stall of 2 seconds
            // reaches the app as 0.1.
            host_.step(std::min(Seconds(now - std::exchange(last, now)).count(), LongestFrame));
            followKeyboardFocus();
            printRobot();
            if (stage().needsDraw() && !stage().isPaused())
                draw();
        }
        return 0;
    }

private:
    void draw()
    {
        screen_.drawStage();
        screen_.present();
    }

    Point mouseAt(int x, int y) const
    {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(screen_.window(), &width, &height);
        // Mouse events count in window coordinates, while toStage takes shares of the window, as
        // SDL gives them for fingers: x 200 in a window 800 wide becomes 0.25.
        return screen_.toStage({float(x) / float(width), float(y) / float(height)});
    }

    void handle(const SDL_Event& event)
    {
        // This only names a member of the event's union; it may be read in the finger cases alone.
        const SDL_TouchFingerEvent& touch = event.tfinger;
        switch (event.type) {
        case SDL_QUIT: stage().quit(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointer_.pressMouse(mouseAt(event.button.x, event.button.y), (SDL_GetModState() & KMOD_CTRL) != 0);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointer_.releaseMouse();
            break;
        case SDL_MOUSEMOTION: pointer_.moveMouse(mouseAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: pointer_.turnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: pointer_.pressFinger(touch.fingerId, screen_.toStage({touch.x, touch.y})); break;
        case SDL_FINGERMOTION: pointer_.moveFinger(touch.fingerId, screen_.toStage({touch.x, touch.y})); break;
        case SDL_FINGERUP: pointer_.releaseFinger(touch.fingerId); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (const Ref<EditBox> box = EditBox::focused())
                box->type(event.text.text);
            break;
        default: break;
        }
    }

    void handleWindow(Uint8 change)
    {
        if (change == SDL_WINDOWEVENT_MINIMIZED)
            host_.setBackground(true);
        else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                 change == SDL_WINDOWEVENT_SHOWN)
            host_.setBackground(false);
        else if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED)
            stage().requestDraw();
    }

    // While a box has the focus, Escape ends the editing on release and the stage gets no back
    // key. A held key repeats its press, so repeats are left out.
    void handleKey(const SDL_KeyboardEvent& key)
    {
        const SDL_Keycode code = key.keysym.sym;
        const bool released = key.state == SDL_RELEASED;
        const Ref<EditBox> box = EditBox::focused();
        if (!box && code == SDLK_ESCAPE && key.repeat == 0)
            stage().key(BackKey, released);
        else if (box && code == SDLK_BACKSPACE && !released)
            box->deleteBackward();
        else if (box && released && (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_ESCAPE))
            box->endEditing();
    }

    static void followKeyboardFocus()
    {
        const bool wanted = EditBox::focused() != nullptr;
        // SDL sends text events only while text input is active, so this follows the focus, and
        // calls SDL only on a change.
        if (wanted != (SDL_IsTextInputActive() == SDL_TRUE))
            wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void printRobot()
    {
        DesktopPhone& phone = host_.phone();
        for (const std::string& line : std::exchange(host_.robot()->body().trace, {}))
            std::cout << "robot: " << line << std::endl;
        for (const std::string& fault : std::exchange(phone.faults, {}))
            std::cerr << "robot: FAULT: it was sent " << fault << '\n';
        // The window has no use for these lists, and they would grow for as long as it is open.
        phone.writes.clear();
        phone.toasts.clear();
    }

    // Members are made in this order and destroyed in reverse, so the host outlives the screen.
    AppHost host_;
    Screen screen_;
    Pointer pointer_;
};

int runWindow(Options options)
{
    // Without this, SDL would also report a touch as a mouse press, and one finger would count
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the app.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    options.systemLanguage = systemLanguage();
    return WindowApp(options).run();
}

} // namespace
} // namespace tumbix

int main(int argc, char** argv)
{
    return tumbix::runProgram(tumbix::Program::Window, argc, argv, tumbix::runWindow);
}
