#pragma once

#include "Platform/Bridge.h"

namespace tumbix {

/// The phone's own sensors. Values come as texts that start with a decimal number.
class SensorPlugin {
public:
    bool isLocationEnable() const { return SDKCommonUtilsJNI_isLocationEnable(); }
    std::string gpslongitude() const { return SDKCommonUtilsJNI_getLongitudeValue(); }
    std::string gpslatitude() const { return SDKCommonUtilsJNI_getLatitudeValue(); }
    std::string soundSend() const { return SDKCommonUtilsJNI_getAudioSensorValue(); }
    std::string lightSend() const { return {}; }
    bool isAudioEnable() const { return true; }
    void settingAuidoEnable() {}
    void settingLocationEnable() {}
};

} // namespace tumbix
