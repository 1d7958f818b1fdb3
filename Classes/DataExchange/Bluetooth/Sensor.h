#pragma once

#include "DataExchange/Bluetooth/Frame.h"

namespace tumbix {

/// The type codes of what can be attached to the controller.
enum SensorType : int {
    SensorMotor = 44,
    SensorTimer = 50,
    SensorLaser = 81,
    SensorColor = 82,
    SensorFlame = 85,
    SensorCompass = 86,
    SensorSixAxis = 87,
    SensorPK = 88,
    SensorServo = 139
};

enum SensorPhoneType : int {
    PhoneLongitude = 140,
    PhoneLatitude = 141,
    PhoneTime = 142,
    PhoneLight = 146,
    PhoneSound = 147,
    /// The on-screen buttons and slider.
    PhoneButtons = 148,
    PhoneRocker = 2372
};

/// One reading of one of a sensor's data items. Each member is a byte of the frame that brought it.
struct SensorStatus {
    int itemIndex = 0;
    /// The integer part's high and low byte, and the hundredths.
    int valueByte0 = 0;
    int valueByte1 = 0;
    int valueByte2 = 0;
    int auxByte10 = 0;
    int auxByte8 = 0;
    int auxByte9 = 0;
    int auxByte17 = 0;

    static SensorStatus readFrom(const Frame& f) { return {f[11], f[5], f[6], f[7], f[10], f[8], f[9], f[17]}; }
};

/// A sensor that is attached to the controller.
struct Sensor {
    /// Tells the physical sensor.
    std::string serial;
    /// The controller's number for it, by which readings and statements name it.
    int registerId = -1;
    int type = 0;
    /// Tells sensors of one type apart, from 1.
    int nameIndex = 0;
    std::string sensorName;
    std::string version;
    std::string typeSerial;
    std::string hex11;
    std::string hex16;
    std::string hex17;
    std::string zeroText;
    Frame frame{};
    /// At most one for each item, in the order of their first arrival.
    std::vector<SensorStatus> readings;

    /// Without a name yet; the registry gives it one.
    static Sensor announcedBy(const Frame& frame);
};

} // namespace tumbix
