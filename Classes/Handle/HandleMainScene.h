#pragma once

#include "Handle/ZUJoystick.h"
#include "Scene/Layer.h"

#include <array>
#include <optional>

namespace tumbix {

/// Drives the robot with two joysticks, a finger on each. Only touches make frames; leaving stops the motors.
class HandleMainScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<HandleMainScene>(); }

    HandleMainScene();

    /// Sends each motor the sum of what the two joysticks ask of it.
    void rockerFunc() const;
    /// Speeds of -127 to 127. The self-balancing mode has motors A and B only.
    static void sendJoystickData(int a, int b, int c, int d);
    /// Puts the controller under the handle's control and starts to take touches.
    void rockerCallBack();

protected:
    void onEnter() override;
    void onTransitionFinished() override { rockerCallBack(); }
    void onExit() override;

private:
    struct Side;
    struct Stick {
        ZUJoystick* joystick = nullptr;
        /// The finger that it was handed, even if it refused it.
        std::optional<int> finger;

        void follow(TouchPhase phase, const Touch& touch);
    };

    ZUJoystick* addJoystick(const Side& side);
    void addToggle(const Side& side, ZUJoystick& joystick);
    void onTouches(TouchPhase phase, std::span<const Touch> touches);

    std::array<Stick, 2> sticks_;
    bool touchEnabled_ = false;
};

} // namespace tumbix
