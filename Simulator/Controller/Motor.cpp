/*
 * Moves a motor on by the millisecond and stops it at its time or angle limit. run() lifts both
 * limits, so runFor() and turn() set theirs after calling it.
 */
#include "Controller/Motor.h"

#include <algorithm>
#include <cmath>

namespace sim {

void Motor::run(int speed)
{
    speed_ = std::clamp(speed, -FullSpeed, FullSpeed);
    millisecondsLeft_.reset();
    degreesLeft_.reset();
}

void Motor::runFor(int speed, int64_t milliseconds)
{
    if (milliseconds <= 0)
        return stop();
    run(speed);
    millisecondsLeft_ = milliseconds;
}

void Motor::turn(int speed, double degrees)
{
    if (speed == 0 || degrees <= 0)
        return stop();
    run(speed);
    degreesLeft_ = degrees;
}

void Motor::tick()
{
    // Degrees in one millisecond: 100 rpm make 0.6.
    double degrees = rpm() * 360 / 60'000;
    if (degreesLeft_) {
        // Cutting the last step to what is left brings the remainder to exactly zero, which the
        // comparison below relies on.
        degrees = std::min(degrees, *degreesLeft_);
        *degreesLeft_ -= degrees;
    }
    travelled_ += degrees;
    if (degreesLeft_ == 0.0 || (millisecondsLeft_ && --*millisecondsLeft_ == 0))
        stop();
}

double Motor::rpm() const
{
    return std::abs(speed_) * double{FullRpm} / FullSpeed;
}

int Motor::angle() const
{
    // Wraps at 65536 degrees: 65537 reads as 1.
    return static_cast<uint16_t>(std::llround(travelled_));
}

} // namespace sim
