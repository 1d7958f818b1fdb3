#pragma once

#include "Controller/Motor.h"
#include "Controller/Sensor.h"
#include "Controller/Wire.h"

namespace sim {

/// The robot's hardware, which commands and programs act on.
struct Body {
    /// One sensor of every type.
    Body();

    AttachedSensor* sensor(int id);
    /// Notes a change of speed in the trace. Ports count from 0.
    void drive(size_t port, int speed);
    void stopMotors();
    /// One millisecond passes.
    void tick();

    std::vector<AttachedSensor> sensors;
    Motors motors;
    /// The raw reading, from 5000 to 8400.
    int battery = 7900;
    Number microphone = Number::whole(120);
    /// In seconds.
    double time = 0;
    /// What the robot has done, a line an action.
    std::vector<std::string> trace;
};

} // namespace sim
