/*
 * Slides a knob along the node's own y axis and turns its offset into motor speeds. touchBegan
 * decides whether a gesture counts, and touchMoved and touchEnded obey its accepted_. The knob's y
 * position is the source of the speed: motorSpeed reads it, looks up the handle's table and lets
 * getSpeedNum scale it. initialize must come before the touches, since it creates the sprites they
 * use.
 */
#include "Handle/ZUJoystick.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/VisibleRect.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "Handle/DataProcessing.h"

namespace tumbix {
namespace {

constexpr float TouchRadius = 90;
constexpr float VerticalLimit = 72.5F;
// An offset just under 73 gives almost 73 * 42 / 24 = 127.75, cut to 127, the highest speed that a
// frame takes.
constexpr float HorizontalLimit = 73;
constexpr uint8_t RestingOpacity = 150;
constexpr uint8_t HeldOpacity = 255;

bool isNearHome(Point location, bool steering)
{
    return (location - ZUJoystick::home(steering)).length() < TouchRadius;
}

} // namespace

Point ZUJoystick::home(bool steering)
{
    const Size screen = stage().visibleSize();
    return {static_cast<float>(screen.width * (steering ? 0.78 : 0.22)), static_cast<float>(screen.height * 0.38)};
}

void ZUJoystick::initialize(const std::string& knobPicture, const std::string& backgroundPicture)
{
    // Keeps the node's opacity from its children, so that the knob can be dimmed alone; setOpacity
    // passes it on by hand.
    setPassesOpacity(false);
    highlight_ = addChild(make<Sprite>(skinPath("Texture/HandleSceneUI/rocker_Color.png")), 100);
    highlight_->setVisible(false);
    background_ = addChild(make<Sprite>(backgroundPicture));
    knob_ = addChild(make<Sprite>(knobPicture));
    knob_->setOpacity(RestingOpacity);
}

void ZUJoystick::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    background_->setOpacity(opacity);
    knob_->setOpacity(opacity);
}

bool ZUJoystick::touchBegan(const Touch& touch)
{
    const bool connected = blueService().getIsShakeHands();
    if (!connected)
        BlueconnectScene::offerSoon(*parent());
    // Either home will do here, since the scene has already used touchRect to pick the joystick.
    accepted_ = connected && (isNearHome(touch.location, false) || isNearHome(touch.location, true));
    if (accepted_)
        knob_->setOpacity(HeldOpacity);
    return accepted_;
}

void ZUJoystick::touchMoved(const Touch& touch)
{
    if (!accepted_)
        return;
    knob_->setOpacity(HeldOpacity);
    highlight_->setVisible(true);

    // The signs undo the node's rotation: 0 or -90 degrees when it drives, 180 or 90 when it steers.
    const float step = horizontal ? -touch.delta().x : touch.delta().y;
    // A steering knob on the horizontal axis dragged 10 to the right has a step of -10, so its
    // offset grows by 10. A step that would reach the limit is dropped, and the knob stays where
    // it was.
    const float offset = knob_->position().y + (steering ? -step : step);
    if (std::abs(offset) < (horizontal ? HorizontalLimit : VerticalLimit))
        knob_->setY(offset);

    const Point fromCentre = touch.location - position();
    if ((horizontal ? fromCentre.x : fromCentre.y) != 0)
        showSide(offset > 0);
}

void ZUJoystick::showSide(bool positive)
{
    if (horizontal) {
        highlight_->setRotation(positive ? 0 : 180);
        turningState_ = positive ? TurningRight : TurningLeft;
    } else {
        highlight_->setRotation(positive ? 0 : -180);
        forwardState_ = positive ? MovingForward : MovingBack;
    }
}

void ZUJoystick::touchEnded()
{
    if (!accepted_)
        return;
    touchCancelled();
    knob_->setOpacity(RestingOpacity);
    forwardState_ = NotMoving;
    turningState_ = NotTurning;
}

void ZUJoystick::touchCancelled()
{
    highlight_->setVisible(false);
    // Centring the knob is what brings motorSpeed back to 0.
    knob_->setPosition({});
}

int ZUJoystick::motorSpeed(int motor) const
{
    const bool positive = knob_->position().y > 0;
    const HandleDirection turning = positive ? HandleRight : HandleLeft;
    const HandleDirection driving = positive ? HandleUp : HandleDown;
    return getSpeedNum(handleTable().choice(steering ? turning : driving, motor));
}

int ZUJoystick::getSpeedNum(int value) const
{
    const float offset = knob_->position().y;
    if (value == 0 || offset == 0) {
        logDebug("ndicator->getPositionY()=%f", offset);
        return 0;
    }
    // An offset of 40 gives 40 * 42 / 24 = 70. The knob's side has already chosen the record, so
    // the offset's sign is dropped and the value sets it: 1 gives 70, 2 gives -70.
    const int speed = std::abs(static_cast<int>(offset * 42 / 24));
    return value % 2 == 1 ? speed : -speed;
}

// An index past the lists of the current mode gives an empty list.
std::vector<int> ZUJoystick::getControl(size_t index)
{
    const JoystickData::Control lists = config().getJoystickData()->getControl(config().getModeType());
    return index < lists.size() ? lists[index] : std::vector<int>();
}

} // namespace tumbix
