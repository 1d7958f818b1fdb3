/*
 * Builds a joystick from a base picture and a knob above it, and turns drags of the knob into one
 * of eight directions. A touch passes from `grab` to `follow` and ends in `release`;
 * `isTouching_`, set by a grab on the knob, lets the later two act. Both hand their direction to
 * `report`, which sets the lights and then calls `rockerCallback`.
 */
#include "Programming/Game/HRocker.h"

#include "AppShell/ConfigDataManager.h"

#include <numbers>

namespace tumbix {
namespace {

constexpr int KnobTag = 0;
constexpr int BaseTag = 1;
/// From the corner of the screen to the corner of the base.
constexpr Point BaseMargin{80, 50};
constexpr float LightInset = 33;
constexpr float ReturnSeconds = 0.08F;
constexpr int DirectionCount = 8;

struct Light {
    RockerDirection side{};
    Point outward;
};

/// By tag.
constexpr std::array<Light, 4> Lights{
    {{RockerUp, {0, 1}}, {RockerRight, {1, 0}}, {RockerDown, {0, -1}}, {RockerLeft, {-1, 0}}}};

// Bounds in radians, about odd multiples of pi / 8.
struct Sector {
    RockerDirection direction;
    double from;
    double to;
};

/// Left also takes all that lies beyond up-left.
constexpr Sector Sectors[] = {
    {RockerRight, -0.3926875, 0.3926875},
    {RockerUpRight, 0.3926875, 1.1780625},
    {RockerUp, 1.1780625, 1.9634375},
    {RockerUpLeft, 1.9634375, 2.7488125},
    {RockerLeft, -std::numbers::pi, -2.7488125},
    {RockerDownLeft, -2.7488125, -1.9634375},
    {RockerDown, -1.9634375, -1.1780625},
    {RockerDownRight, -1.1780625, -0.3926875},
};

} // namespace

Ref<HRocker> HRocker::createHRocker(const std::string& knob, const std::string& base)
{
    return make<HRocker>(knob, base);
}

// `rockerRadius_` is computed from the widths of both sprites, so `base_` and `knob_` must stay
// declared before it.
HRocker::HRocker(const std::string& knob, const std::string& base)
    : base_(addChild(make<Sprite>(base))), knob_(addChild(make<Sprite>(knob), 1))
{
    rockerInit();
}

void HRocker::rockerInit()
{
    base_->setTag(BaseTag);
    knob_->setTag(KnobTag);
    stopRocker();
    const Point half = base_->size().center();
    rockerCenter_ = BaseMargin + half;
    base_->setPosition(rockerCenter_);
    knob_->setPosition(rockerCenter_);

    for (int tag = 0; tag < std::ssize(Lights); ++tag) {
        const Point outward = Lights.at(tag).outward;
        Sprite* dark = base_->addChild(make<Sprite>(skinPath("Texture/AppleAgainstUI/sp_direction_dark.png")));
        Sprite* lit = base_->addChild(make<Sprite>(skinPath("Texture/AppleAgainstUI/sp_direction_bright.png")), 1);
        // `setDirLightVisible` finds a light by this tag among the base's children. The knob and
        // the base carry their own 0 and 1 as children of the layer, so these do not clash.
        lit->setTag(tag);
        for (Sprite* light : {dark, lit}) {
            // With a base of 200 by 200, `half` is (100, 100) and the upper light sits at (100,
            // 167).
            light->setPosition(half + Point{outward.x * (half.x - LightInset), outward.y * (half.y - LightInset)});
            light->setRotation(90 * static_cast<float>(tag));
        }
    }
    setAllDirLightVisible(false);

    TouchListener* listener = addTouchListener();
    listener->began = [this](const Touch& touch) { return grab(touch); };
    listener->moved = [this](const Touch& touch) { follow(touch); };
    listener->ended = listener->cancelled = [this](const Touch&) { release(); };
}

RockerDirection HRocker::directionAt(double radians)
{
    for (const auto& [direction, from, to] : Sectors) {
        if (radians >= from && radians <= to)
            return direction;
    }
    // Reached from 2.7488125 up to pi: an offset straight to the left gives pi, which no sector
    // holds.
    return RockerLeft;
}

bool HRocker::leansTo(RockerDirection direction, RockerDirection side)
{
    // The circle closes between 8 and 1: down-right and right are 7 steps apart, yet neighbours.
    // Released is 0, one step from right and 7 from down, so it must be ruled out separately or it
    // would light both.
    const int steps = std::abs(direction - side);
    return direction != RockerReleased && (steps <= 1 || steps == DirectionCount - 1);
}

void HRocker::setPartsVisible(bool visible)
{
    base_->setVisible(visible);
    knob_->setVisible(visible);
}

void HRocker::setAllDirLightVisible(bool visible)
{
    for (int tag = 0; tag < std::ssize(Lights); ++tag)
        setDirLightVisible(tag, visible);
}

bool HRocker::grab(const Touch& touch)
{
    if (!knob_->worldBounds().contains(touch.location))
        return false;
    isTouching_ = true;
    return true;
}

void HRocker::follow(const Touch& touch)
{
    if (!isTouching_)
        return;
    const Point offset = toLocal(touch.location) - rockerCenter_;
    const float distance = offset.length();
    // Beyond the radius the offset is shortened but keeps its angle: with radius 50, (60, 80) has
    // length 100 and becomes (30, 40).
    knob_->setPosition(rockerCenter_ + (distance > rockerRadius_ ? offset * (rockerRadius_ / distance) : offset));
    setAllDirLightVisible(false);
    // At the exact centre there is no angle, so the lights stay off and the callback is not told.
    if (distance > 0)
        report(directionAt(std::atan2(offset.y, offset.x)));
}

void HRocker::release()
{
    // Clearing the flag while testing it makes a second end of the same touch do nothing.
    if (!std::exchange(isTouching_, false))
        return;
    knob_->stopAllActions();
    knob_->run(actions::moveTo(ReturnSeconds, rockerCenter_));
    report(RockerReleased);
}

void HRocker::report(RockerDirection direction)
{
    for (int tag = 0; tag < std::ssize(Lights); ++tag)
        setDirLightVisible(tag, leansTo(direction, Lights.at(tag).side));
    // Calling an empty `std::function` would throw.
    if (rockerCallback)
        rockerCallback(direction);
}

} // namespace tumbix
