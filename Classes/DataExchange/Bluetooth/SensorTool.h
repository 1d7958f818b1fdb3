#pragma once

#include "Core/Singleton.h"
#include "DataExchange/Bluetooth/Sensor.h"
#include "Platform/SensorPlugin.h"

#include <ctime>
#include <map>
#include <utility>

namespace tumbix {

/// The sensors attached to the controller, with their latest readings, and the way to the phone's own.
///
/// A change of the list raises "sensorChange". A reading raises "sensorStatus" followed by the register id, with the
/// `Sensor` as its payload.
class SensorTool : public Singleton<SensorTool> {
public:
    /// The tag of a sensor's live view among the running scene's children.
    static constexpr int LiveViewTag = 888;

    /// Numbers and names the sensor. It takes the place of the first one with its serial or register id.
    void addNewSensor(Sensor sensor);
    /// Both also close the live view of a sensor that goes.
    void rmNewSensor(int registerId);
    void clearSensor();
    void addSensorStatusData(int registerId, const SensorStatus& reading);

    /// Never null: an unknown id gives a placeholder whose register id is -1.
    const Sensor* getSensorData(int registerId) const;
    const std::vector<Sensor>* getSensorList() const { return &sensors_; }

    static std::string getSensorNameByType(int type, const std::string& suffix);
    static std::string getSensorNameByTypeAndIndex(int type, int index);
    /// The smallest number from 1 that no sensor of the type has.
    int getNameIndexByType(int type) const;
    void refreshSensonName();

    /// Its keys are the type codes of the expansion board's modules.
    const std::map<int, int>* getMapBoardType();

    /// The register id under which the controller asks for a phone value, or -1.
    static int getRgsIdByPhoneType(int type);
    /// A phone sensor's value as it is shown.
    std::string getSensorValue(int type) const;

    bool isLocationEnable() const { return phone_.isLocationEnable(); }
    bool isAudioEnable() const { return phone_.isAudioEnable(); }
    /// Empty while the location service is off.
    std::string gpslongitude() const { return isLocationEnable() ? phone_.gpslongitude() : ""; }
    std::string gpslatitude() const { return isLocationEnable() ? phone_.gpslatitude() : ""; }
    std::string soundSend() const { return phone_.soundSend(); }
    std::string lightSend() const { return phone_.lightSend(); }

    static std::tm localTime();
    static int getTimeHour() { return localTime().tm_hour; }
    static int getTimeMin() { return localTime().tm_min; }
    static int getTimeSec() { return localTime().tm_sec; }
    static std::string getTime();

    const std::vector<SensorPhoneType>& getSensorPhoneList() const { return sensorPhoneList_; }
    void setSensorPhoneList(std::vector<SensorPhoneType> value) { sensorPhoneList_ = std::move(value); }

private:
    std::vector<Sensor> sensors_;
    std::map<int, int> boardTypes_;
    SensorPlugin phone_;

    std::vector<SensorPhoneType> sensorPhoneList_{PhoneSound, PhoneLongitude, PhoneLatitude, PhoneTime};
};

} // namespace tumbix
