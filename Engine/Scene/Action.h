#pragma once

#include "Core/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace tumbix {

class Node;

/// The node that an action works on, and whether the action has been stopped meanwhile.
struct ActionTarget {
    Node* node = nullptr;
    bool stopped = false;
};

/// The description of a change over time: a value that can be copied and run any number of times.
struct Action {
    /// Brings the node to its state at a time since the start. The last call passes exactly the duration.
    using Player = std::function<void(double seconds)>;

    double duration = 0;
    std::function<Player(ActionTarget&)> start;
};

/// Maps progress from 0 to 1 onto progress from 0 to 1.
using Easing = std::function<float(float)>;

namespace easing {
Easing in(float rate);
Easing out(float rate);
float sineIn(float progress);
float sineOut(float progress);
float sineInOut(float progress);
} // namespace easing

namespace actions {

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Point scale);
/// Clockwise; `rotateTo` takes the shorter way.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);
/// Shows the pictures one after another on a `Sprite`.
Action animate(std::vector<std::string> pictures, float secondsEach);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action place(Point position);
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);
Action ease(Action action, Easing curve);

/// A delay, then a call.
Action after(float seconds, std::function<void()> callback);

} // namespace actions
} // namespace tumbix
