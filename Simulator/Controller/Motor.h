#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace sim {

/// A motor that follows its orders at once and exactly.
class Motor {
public:
    static constexpr int FullSpeed = 127;
    static constexpr int FullRpm = 130;

    /// Each order replaces the one before. Speeds are held to -127..127.
    void run(int speed);
    void runFor(int speed, int64_t milliseconds);
    /// At speed 0 there is nothing to wait for.
    void turn(int speed, double degrees);
    void stop() { run(0); }
    void resetAngle() { travelled_ = 0; }

    /// One millisecond passes.
    void tick();

    int speed() const { return speed_; }
    /// Turns a minute, whichever way.
    double rpm() const;
    /// Whole degrees travelled either way since the last reset; wraps after 65535.
    int angle() const;
    /// A `runFor` or a `turn` has not ended yet.
    bool isBusy() const { return millisecondsLeft_ || degreesLeft_; }

private:
    int speed_ = 0;
    double travelled_ = 0;
    std::optional<int64_t> millisecondsLeft_;
    std::optional<double> degreesLeft_;
};

/// Ports A to D.
using Motors = std::array<Motor, 4>;

} // namespace sim
