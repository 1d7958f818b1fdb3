#pragma once

#include "DataExchange/Bluetooth/Sensor.h"
#include "Scene/Node.h"

namespace tumbix {

/// The card of a sensor on the controller: it opens the live view, or makes the sensor show itself.
class SensorPhysical : public Node {
public:
    SensorPhysical();
    void initData(const Sensor& sensor);

    int getSensorType() const { return sensorType_; }
    void setSensorType(int value) { sensorType_ = value; }
    int getRegisterID() const { return registerID_; }
    void setRegisterID(int value) { registerID_ = value; }

private:
    void initClick();
    void initIDClick();
    void openView() const;

    int sensorType_ = 0;
    int registerID_ = 0;
};

/// The card of one of the phone's own sensors, with its present value.
class SensorVirtual : public Node {
public:
    SensorVirtual();
    void initData(int type);
    void updateValue();

    int getSensorType() const { return sensorType_; }
    void setSensorType(int value) { sensorType_ = value; }

private:
    int sensorType_ = 0;
};

} // namespace tumbix
