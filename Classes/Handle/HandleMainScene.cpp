/*
 * Turns touches on two joysticks into motor frames for the robot. The constructor builds a driving
 * and a steering joystick, each with a toggle that turns its axis; onEnter loads the table, and
 * rockerCallBack lets touches in once the transition is over. From then on onTouches hands each
 * touch to both sticks, and rockerFunc adds up their motor speeds and sends them through
 * sendJoystickData. onExit removes the listeners and stops the motors.
 */
#include "Handle/HandleMainScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/GameSceneManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Handle/DataProcessing.h"
#include "Handle/HandleFrame.h"
#include "Services/Settings.h"

namespace tumbix {
namespace {

constexpr int HandleMode = 7;
// With AtRest added, speeds of -127 to 127 become 1 to 255, which fits a byte.
constexpr int TopSpeed = 127;
/// The byte of a motor that stands still.
constexpr int AtRest = 128;
constexpr float TurnSeconds = 0.5F;
constexpr int TurnTag = 1;

/// A toggle shows its joystick's axis, and the other one while it is pressed.
void showAxis(Button& toggle, bool horizontal)
{
    const std::string upright = skinPath("Texture/HandleSceneUI/btn_conversionUP.png");
    const std::string sideways = skinPath("Texture/HandleSceneUI/btn_conversionLeft.png");
    toggle.setPictures(horizontal ? sideways : upright, horizontal ? upright : sideways);
}

} // namespace

struct HandleMainScene::Side {
    /// The steering joystick starts horizontal, the driving one vertical.
    bool steering;
    float verticalRotation;
    float horizontalRotation;
    const char* toggleName;
    /// From the middle of the screen.
    float toggleX;
    /// The stored flag that says that the joystick was last turned to the axis it starts with.
    const char* unturnedKey;

    float rotation(bool horizontal) const { return horizontal ? horizontalRotation : verticalRotation; }
};

HandleMainScene::HandleMainScene()
{
    static constexpr Side Sides[] = {
        {false, 0, -90, "oneTog", -88, "forwardOne"},
        {true, 180, 90, "twoTog", 83, "forwardTwo"},
    };
    addHandleFrame(*this, "Button_2", goBack)->onClick([] { goForward(SceneHandleEditor); });
    for (size_t index = 0; index < sticks_.size(); ++index) {
        sticks_[index].joystick = addJoystick(Sides[index]);
        addToggle(Sides[index], *sticks_[index].joystick);
    }
}

ZUJoystick* HandleMainScene::addJoystick(const Side& side)
{
    ZUJoystick* joystick = addChild(make<ZUJoystick>());
    joystick->initialize(skinPath("Texture/HandleSceneUI/btn_rocker.png"),
                         skinPath("Texture/HandleSceneUI/rocker_bg.png"));
    joystick->horizontal = joystick->steering = side.steering;
    joystick->setRotation(side.rotation(joystick->horizontal));
    joystick->setPosition(ZUJoystick::home(side.steering));
    const float half = width() / 2;
    // The screen is split down the middle: touches on the left go to driving, those on the right
    // to steering.
    joystick->touchRect = side.steering ? Rect{half, 0, width(), height()} : Rect{0, 0, half, height()};
    AdaptUIManager::setMinScale(joystick, true);
    return joystick;
}

void HandleMainScene::addToggle(const Side& side, ZUJoystick& joystick)
{
    Button* toggle = addChild(make<Button>(), 1);
    toggle->setName(side.toggleName);
    toggle->setPosition({VisibleRect::center().x + side.toggleX, 95});
    showAxis(*toggle, joystick.horizontal);
    toggle->onClick([side, toggle, &joystick] {
        joystick.horizontal = !joystick.horizontal;
        // A second tap within the half second must end the first turn, or two actions would rotate
        // the node at once.
        joystick.stopAction(TurnTag);
        joystick.run(actions::rotateTo(TurnSeconds, side.rotation(joystick.horizontal)), TurnTag);
        showAxis(*toggle, joystick.horizontal);
        Settings::getInstance()->setBool(side.unturnedKey, joystick.horizontal == side.steering);
    });
}

void HandleMainScene::onEnter()
{
    handleTable().ReadFile();
    addMultiTouchListener([this](TouchPhase phase, std::span<const Touch> touches) { onTouches(phase, touches); });
}

void HandleMainScene::rockerCallBack()
{
    blueService().SwitchState(HandleMode);
    blueService().SwitchState(HandleMode);
    touchEnabled_ = true;
}

void HandleMainScene::onExit()
{
    // Listeners go first, so that no touch can send a frame after the stop. The second argument
    // packs the resting byte twice: 128 * 256 + 128 = 32896.
    removeListeners();
    blueService().moveAllStop(AtRest, AtRest << 8 | AtRest);
}

void HandleMainScene::onTouches(TouchPhase phase, std::span<const Touch> touches)
{
    if (!touchEnabled_ && phase != TouchPhase::Cancelled)
        return;
    for (const Touch& touch : touches) {
        for (Stick& stick : sticks_)
            stick.follow(phase, touch);
    }
    // A touch that begins moves no knob, so it needs no frame. One that ends or is cancelled has
    // put its knob back in the middle, and the frame sent here takes that joystick's share out of
    // the motor speeds.
    if (phase != TouchPhase::Began)
        rockerFunc();
}

void HandleMainScene::Stick::follow(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Began) {
        // A stick that already has a finger ignores further ones until that finger is gone.
        if (!finger && joystick->touchRect.contains(touch.location)) {
            joystick->touchBegan(touch);
            finger = touch.id;
        }
        return;
    }
    // An empty finger differs from every id, so a stick that nobody holds stops here.
    if (finger != touch.id)
        return;
    if (phase == TouchPhase::Moved)
        return joystick->touchMoved(touch);

    if (phase == TouchPhase::Ended)
        joystick->touchEnded();
    else
        joystick->touchCancelled();
    finger.reset();
}

void HandleMainScene::rockerFunc() const
{
    const auto sum = [this](int motor) {
        // 100 from driving and 60 from steering make 160, which is held to 127; unclamped, the
        // byte sent would be 288.
        const int speed = sticks_[0].joystick->motorSpeed(motor) + sticks_[1].joystick->motorSpeed(motor);
        return std::clamp(speed, -TopSpeed, TopSpeed);
    };
    sendJoystickData(sum(1), sum(2), sum(3), sum(4));
}

// Modes other than the two below send nothing. In the self-balancing mode c and d are dropped, and
// each motor's speed goes with a flag that is false when it stands still.
void HandleMainScene::sendJoystickData(int a, int b, int c, int d)
{
    // Reversed, each motor's byte on the wire is 128 less its speed.
    if (config().getModeType() == SelfBalancing)
        blueService().move(a + AtRest, b + AtRest, a != 0, b != 0);
    else if (config().getModeType() == FreeControl)
        blueService().moveABCD(a + AtRest, b + AtRest, c + AtRest, d + AtRest, true, true, true, true);
}

} // namespace tumbix
