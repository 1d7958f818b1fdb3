#include "AppShell/ClipLayer.h"

#include "AppShell/ZBands.h"

namespace tumbix {

ClipLayer::ClipLayer()
{
    setGlobalZ(FingerGuardZ);
    TouchListener* listener = addTouchListener();
    const auto passOldest = [this, listener](const Touch& touch) {
        listener->swallows = fingers_.empty() || fingers_.front() != touch.id;
    };
    listener->began = [this, listener](const Touch& touch) {
        listener->swallows = !fingers_.empty();
        fingers_.push_back(touch.id);
        return true;
    };
    listener->moved = passOldest;
    listener->ended = [this, passOldest](const Touch& touch) {
        passOldest(touch);
        std::erase(fingers_, touch.id);
    };
    listener->cancelled = listener->ended;
}

} // namespace tumbix
