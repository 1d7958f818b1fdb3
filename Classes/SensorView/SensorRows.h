#pragma once

#include "AppShell/Property.h"
#include "DataExchange/Bluetooth/Sensor.h"
#include "Scene/Node.h"

namespace tumbix {

/// The card of a sensor on the controller: it opens the live view, or makes the sensor show itself.
class SensorPhysical : public Node {
public:
    SensorPhysical();
    void initData(const Sensor& sensor);

    PROPERTY(int, SensorType) = 0;
    PROPERTY(int, RegisterID) = 0;

private:
    void initClick();
    void initIDClick();
    void openView() const;
};

/// The card of one of the phone's own sensors, with its present value.
class SensorVirtual : public Node {
public:
    SensorVirtual();
    void initData(int type);
    void updateValue();

    PROPERTY(int, SensorType) = 0;
};

} // namespace tumbix
