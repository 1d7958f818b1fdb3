#pragma once

#include "Programming/Blocks/Sensor/SensorElement.h"

namespace tumbix {

/// Reads the phone's position or the sound level at its microphone.
class VirtualSensorElement : public SensorElement {
public:
    VirtualSensorElement();
    void getStatement() override;

private:
    std::string refreshSensor(ElementData& data);
};

/// Reads the phone's clock into three variables.
class VTimeSensorElement : public SensorElement {
public:
    VTimeSensorElement();
    void getStatement() override;
};

} // namespace tumbix
