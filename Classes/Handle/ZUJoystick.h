#pragma once

#include "Scene/Sprite.h"

namespace tumbix {

enum moveForwardSound : int { MovingForward = 0, MovingBack = 2, NotMoving = 4 };
enum TurningSound : int { TurningLeft = 8, TurningRight = 10, NotTurning = 12 };

/// A knob that slides along the node's own y axis, and the motor speeds that its offset stands for.
/// It has no listener: the scene hands it its touches.
class ZUJoystick : public Node {
public:
    /// Where the driving and the steering joystick stand.
    static Point home(bool steering);

    /// Both are full paths.
    void initialize(const std::string& knobPicture, const std::string& backgroundPicture);
    void setOpacity(uint8_t opacity);

    /// Refuses a touch that is far from the knobs; without the handshake it refuses all, and offers to connect.
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded();
    void touchCancelled();

    /// -127 to 127. The side that the knob is on chooses the table's record, and the record gives the sign.
    int motorSpeed(int motor) const;
    int getANum() const { return motorSpeed(1); }
    int getBNum() const { return motorSpeed(2); }
    int getCNum() const { return motorSpeed(3); }
    int getDNum() const { return motorSpeed(4); }
    /// The speed for a value of the table.
    int getSpeedNum(int value) const;
    static std::vector<int> getControl(size_t index);

    /// Where the scene hands new touches to this joystick, in the world.
    Rect touchRect{0, 0, 500, 500};
    /// The screen's axis that the knob follows; the scene turns the node to match.
    bool horizontal = false;
    /// Turns left and right, instead of driving up and down.
    bool steering = false;

    moveForwardSound getForwardState() const { return forwardState_; }
    void setForwardState(moveForwardSound value) { forwardState_ = value; }
    TurningSound getTurningState() const { return turningState_; }
    void setTurningState(TurningSound value) { turningState_ = value; }

private:
    void showSide(bool positive);

    Sprite* background_ = nullptr;
    Sprite* knob_ = nullptr;
    Sprite* highlight_ = nullptr;
    bool accepted_ = false;

    moveForwardSound forwardState_ = NotMoving;
    TurningSound turningState_ = NotTurning;
};

} // namespace tumbix
