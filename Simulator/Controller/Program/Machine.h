#pragma once

#include "Controller/Motor.h"
#include "Controller/Program/Number.h"

#include <string>

namespace sim {

/// What a running program reaches outside itself.
class Machine {
public:
    virtual ~Machine() = default;

    virtual Motors& motors() = 0;
    virtual Number microphone() const = 0;

    /// One item of a sensor or module. One that is not attached reads 0.
    virtual Number readSensor(int registerId, int item) = 0;
    /// The three values that a function of a sensor or module gives together; none for one that takes them,
    /// and when it is not attached.
    virtual std::optional<std::array<Number, 3>> readSensorValues(int registerId, int function) = 0;
    /// One value or three.
    virtual void writeSensor(int registerId, int function, std::span<const Number> values) = 0;

    /// The answer comes through `Interpreter::hearAnswer`.
    virtual void askPhone(uint8_t registerId, uint8_t item) = 0;
    virtual void report(uint8_t screen, Number value) = 0;

    /// One line for something that the robot does.
    virtual void trace(std::string action) = 0;
};

} // namespace sim
