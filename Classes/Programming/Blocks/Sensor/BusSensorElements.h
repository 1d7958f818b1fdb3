#pragma once

#include "Programming/Blocks/Sensor/SensorElement.h"

namespace tumbix {

/// Moves one value between a variable and a sensor that is attached to the robot.
class BusSensorElement : public SensorElement {
public:
    struct Kind {
        int sensorType = 0;
        const char* deviceKey = "";
        const char* readingKey = "";
        const char* variableKey = "";
        /// A file of the sensor list's icons.
        const char* icon = nullptr;
        int initialReading = 0;
    };

    void getStatement() override;

protected:
    BusSensorElement(std::string_view type, const Kind& kind);
    /// Appends the statement; this one reads the sensor.
    virtual void emit(int variable, int sensor, int reading);

private:
    Kind kind_;
};

class LaserSensorElement : public BusSensorElement {
public:
    LaserSensorElement();
};

/// The flame and ball sensor.
class FireSensorElement : public BusSensorElement {
public:
    FireSensorElement();
};

class CompassSensorElement : public BusSensorElement {
public:
    CompassSensorElement();
};

class SixAxisSensorElement : public BusSensorElement {
public:
    SixAxisSensorElement();
};

class ColorSensorElement : public BusSensorElement {
public:
    ColorSensorElement();

protected:
    void emit(int variable, int sensor, int reading) override;
};

/// Sets or reads a servo's angle.
class SteeringSensorElement : public BusSensorElement {
public:
    SteeringSensorElement();
    void refreshData() override;

protected:
    void emit(int variable, int sensor, int reading) override;
};

/// The battle sensor. The palette does not offer it, but stored programs may use it.
class PKSensorElement : public BusSensorElement {
public:
    PKSensorElement();

protected:
    void emit(int variable, int sensor, int reading) override;
};

} // namespace tumbix
