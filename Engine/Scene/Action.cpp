/*
 * Builds actions as plain values: no node is touched until an action's `start` is called with a
 * target, and one action can be started many times. Changes to a node go through `tween`, which
 * looks at the node at that moment and hands back a player driven by progress. `sequence`,
 * `repeat` and `forever` run on `chain`, which starts a step when the one before it has ended.
 * Players keep references to the node or the target, so both must outlive them.
 */
#include "Scene/Action.h"

#include "Scene/Sprite.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace tumbix {
namespace easing {

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;

// A rate above 1 starts slowly: with 2, half the time gives 0.25 of the change.
Easing in(float rate)
{
    return [rate](float progress) { return std::pow(progress, rate); };
}

// The reciprocal power makes the start fast instead: with 2, a quarter of the time gives 0.5 of
// the change.
Easing out(float rate)
{
    return in(1 / rate);
}

float sineIn(float progress)
{
    return 1 - std::cos(progress * QuarterTurn);
}

float sineOut(float progress)
{
    return std::sin(progress * QuarterTurn);
}

// The cosine runs over half a turn, so the curve is slow at both ends: 0.25 gives about 0.15, and
// 0.5 gives 0.5.
float sineInOut(float progress)
{
    return (1 - std::cos(2 * progress * QuarterTurn)) / 2;
}

} // namespace easing

namespace actions {
namespace {

using Tween = std::function<void(float progress)>;

/// An action whose `begin` looks at the node and returns what to do at each progress from 0 to 1.
Action tween(float seconds, std::function<Tween(Node&)> begin)
{
    // A negative length counts as 0. The time is then never below the duration, so the player goes
    // straight to progress 1 and does not divide by zero.
    const double duration = seconds > 0 ? seconds : 0;
    return {duration, [duration, begin = std::move(begin)](ActionTarget& target) -> Action::Player {
                return [duration, apply = begin(*target.node)](double time) {
                    apply(time < duration ? static_cast<float>(time / duration) : 1);
                };
            }};
}

// A player is called once for an action without length, so the effect happens once per start.
Action instant(std::function<void(Node&)> effect)
{
    return tween(0, [effect = std::move(effect)](Node& node) { return [effect, &node](float) { effect(node); }; });
}

// std::lerp is exact at both ends, so every change ends on its target.
Point mix(Point from, Point to, float progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// Rounds to the nearest value: halfway from 0 to 255 is 128. Progress from 0 to 1 keeps the result
// within a byte.
uint8_t mix(uint8_t from, uint8_t to, float progress)
{
    return static_cast<uint8_t>(std::lround(std::lerp(float(from), float(to), progress)));
}

/// Whatever else moves the node meanwhile adds to the move.
Tween moving(Node& node, Point to)
{
    // `last` is where this move put the node, so any difference from it is someone else's doing.
    // On a move from 0 to 100, a push of 10 at the halfway point shifts the ends to 10 and 110.
    return [&node, to, from = node.position(), last = node.position()](float progress) mutable {
        const Point drift = node.position() - last;
        from = from + drift;
        to = to + drift;
        last = mix(from, to, progress);
        node.setPosition(last);
    };
}

Tween turning(Node& node, float from, float to)
{
    return [=, &node](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

/// Plays `count` steps one after another; `stepAt` gives each when its turn comes.
Action chain(double duration, size_t count, const std::function<const Action&(size_t)>& stepAt)
{
    return {duration, [=](ActionTarget& target) -> Action::Player {
                // The state lives in the player, so each start of the chain begins at the first
                // step. `began` is the time at which the current step's turn came. One call may
                // finish several steps: with steps of 1 and 2 seconds, a first call at 1.5 ends
                // the first and plays the second at 0.5.
                return [=, &target, index = size_t(0), began = 0.0, player = Action::Player()](double time) mutable {
                    while (index < count && !target.stopped) {
                        const Action& step = stepAt(index);
                        if (!player)
                            player = step.start(target);
                        // Once the whole duration is reached, all remaining steps are ended, even
                        // if rounding in the sum of their lengths says otherwise.
                        if (time < duration && time + TimeTolerance < began + step.duration) {
                            // The tolerance may have ended the previous step slightly early, which
                            // would make this time negative.
                            player(std::max(0.0, time - began));
                            return;
                        }
                        // The player is cleared before its last call, so that the next step, or
                        // the next round of a repeat, is started afresh. That call may stop the
                        // action, which the loop checks before going on.
                        std::exchange(player, nullptr)(step.duration);
                        began += step.duration;
                        ++index;
                        // An endless repeat of something instant does one round a frame.
                        if (std::isinf(duration) && step.duration == 0 && count == SIZE_MAX)
                            return;
                    }
                };
            }};
}

} // namespace

Action moveTo(float seconds, Point position)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float progress) { node.setPosition(mix(from, position, progress)); };
    });
}

Action moveBy(float seconds, Point offset)
{
    // The target position is worked out when the move starts, so repeating the action carries the
    // node further each round.
    return tween(seconds, [=](Node& node) { return moving(node, node.position() + offset); });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, {scale, scale});
}

Action scaleTo(float seconds, Point scale)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.scale()](float progress) { node.setScale(mix(from, scale, progress)); };
    });
}

// The start angle is moved by whole turns to lie within half a turn of the target. From 350 to 10
// degrees, the remainder is 20, so the node turns from -10 to 10 and ends on exactly the angle
// asked for.
Action rotateTo(float seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        return turning(node, degrees - std::remainder(degrees - node.rotation(), 360.F), degrees);
    });
}

Action rotateBy(float seconds, float degrees)
{
    // Whole turns are kept: 720 degrees spins the node twice.
    return tween(seconds, [=](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

Action fadeTo(float seconds, uint8_t opacity)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float progress) { node.setOpacity(mix(from, opacity, progress)); };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.color()](float progress) {
            node.setColor({mix(from.red, color.red, progress), mix(from.green, color.green, progress),
                           mix(from.blue, color.blue, progress)});
        };
    });
}

// Each blink hides the node for its first half and shows it for the second. At progress 1 the node
// gets back the visibility it had at the start, so a hidden node ends hidden.
Action blink(float seconds, int times)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, before = node.isVisible()](float progress) {
            node.setVisible(progress == 1 ? before : std::fmod(progress * float(times), 1.F) > 0.5F);
        };
    });
}

Action animate(std::vector<std::string> pictures, float secondsEach)
{
    std::vector<Action> steps;
    for (std::string& picture : pictures) {
        steps.push_back(instant([picture = std::move(picture)](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node))
                sprite->setPicture(picture);
        }));
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

Action delay(float seconds)
{
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback)
{
    return instant([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

Action place(Point position)
{
    return moveTo(0, position);
}

Action removeSelf()
{
    return instant(&Node::removeFromParent);
}

Action after(float seconds, std::function<void()> callback)
{
    return sequence({delay(seconds), call(std::move(callback))});
}

Action sequence(std::vector<Action> steps)
{
    // Calling an empty `start` would throw, so steps without one are dropped before the lengths
    // are added up.
    std::erase_if(steps, [](const Action& step) { return !step.start; });
    double duration = 0;
    for (const Action& step : steps)
        duration += step.duration;
    // Copies of the action and its players share one list, which keeps the references that `chain`
    // takes to its steps valid.
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return chain(duration, shared->size(), [shared](size_t index) -> const Action& { return (*shared)[index]; });
}

Action repeat(Action action, int times)
{
    // A negative count would turn into a huge unsigned one; as 0 it gives an action that does
    // nothing.
    const size_t count = std::max(times, 0);
    const double duration = action.duration * static_cast<double>(count);
    return chain(duration, count, [action = std::move(action)](size_t) -> const Action& { return action; });
}

// The infinite duration means that `chain` never takes the time for its end.
Action forever(Action action)
{
    return chain(std::numeric_limits<double>::infinity(), SIZE_MAX,
                 [action = std::move(action)](size_t) -> const Action& { return action; });
}

Action parallel(std::vector<Action> parts)
{
    double duration = 0;
    for (Action& part : parts) {
        duration = std::max(duration, part.duration);
        part = sequence({part}); // A sequence ignores the time after its end.
    }
    // All parts get the same target, so when one of them stops the action, the others do no
    // further steps.
    return {duration, [parts = std::move(parts)](ActionTarget& target) -> Action::Player {
                std::vector<Action::Player> players;
                players.reserve(parts.size());
                for (const Action& part : parts)
                    players.push_back(part.start(target));
                return [players = std::move(players)](double time) {
                    for (const Action::Player& player : players)
                        player(time);
                };
            }};
}

// Bends the time rather than the values: a 2 second action with `in(2)` is played at 0.5 after 1
// second. The end is passed exactly, whatever the curve gives. A curve that falls back does not
// undo steps a sequence has finished.
Action ease(Action action, Easing curve)
{
    const double duration = action.duration;
    return {duration,
            [=, action = std::move(action), curve = std::move(curve)](ActionTarget& target) -> Action::Player {
                return [=, player = action.start(target)](double time) {
                    player(time < duration ? duration * curve(static_cast<float>(time / duration)) : duration);
                };
            }};
}

} // namespace actions
} // namespace tumbix
