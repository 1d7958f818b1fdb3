#pragma once

#include "Programming/Blocks/Sensor/SensorElement.h"

namespace tumbix {

/// Reads a motor's angle or speed.
class EMSensorElement : public SensorElement {
public:
    EMSensorElement();
    void getStatement() override;
};

/// Sets a motor's angle to 0.
class EMResetASensorElement : public SensorElement {
public:
    EMResetASensorElement();
    void getStatement() override;
};

/// Reads the sound level at the robot's own microphone.
class MICSensorElement : public SensorElement {
public:
    MICSensorElement();
    void getStatement() override;
};

/// Reads or resets one of the robot's two timers.
class TimerSensorElement : public SensorElement {
public:
    TimerSensorElement();
    void getStatement() override;
};

} // namespace tumbix
