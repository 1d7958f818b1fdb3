#pragma once

#include "Controller/Wire.h"

#include <map>
#include <optional>
#include <vector>

namespace sim {

/// A number with two decimals, as the controller keeps them.
using Hundredths = int64_t;

struct Version {
    int major = 1;
    int minor = 0;
    /// 0 or 1.
    int patch = 0;

    int lowByte() const { return minor; }
    int highByte() const { return major * 2 + patch; }
};

struct AttachedSensor {
    int id = 0;
    int type = 0;
    int serial = 0;
    Version version;
    /// Items whose reading a script or a program has set; the others wander.
    std::map<int, Hundredths> fixed;

    /// The items that a sensor of this type reports.
    std::vector<int> items() const;
    Hundredths read(int item, double time) const;
};

struct Motor {
    /// -127 to 127.
    int speed = 0;
    double degrees = 0;
    /// What is left of a run for a time or an angle.
    std::optional<double> secondsLeft;

    double degreesPerSecond() const { return speed * 7.2; }
    void advance(double seconds);
};

/// The robot's hardware, which commands and programs act on.
struct Body {
    /// One sensor of every type.
    Body();

    AttachedSensor* sensor(int id);
    /// Notes a change of speed in the trace. Ports count from 0.
    void drive(size_t port, int speed, std::optional<double> seconds = std::nullopt);
    void stopMotors();
    void advance(double seconds);

    std::vector<AttachedSensor> sensors;
    std::array<Motor, 4> motors;
    /// The raw reading, from 5000 to 8400.
    int battery = 7900;
    double time = 0;
    /// What the robot has done, a line an action.
    std::vector<std::string> trace;
};

} // namespace sim
