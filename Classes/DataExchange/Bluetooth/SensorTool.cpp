#include "DataExchange/Bluetooth/SensorTool.h"

#include "AppShell/Constants.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "Core/Text.h"
#include "Programming/Core/ProgrammingCatalogues.h"
#include "Scene/Stage.h"

namespace tumbix {
namespace {

constexpr auto ChangeEvent = "sensorChange";

} // namespace

Sensor Sensor::announcedBy(const Frame& frame)
{
    const auto hex = [&](size_t first, size_t count = 1) {
        return bytesAsText(std::span(frame).subspan(first, count), "%02x");
    };
    return {.serial = hex(6, 5),
            .registerId = frame[4],
            .type = frame[5],
            .version = unpackVersion(frame[14], frame[15]),
            .typeSerial = formatText("%d%s", int(frame[5]), hex(6, 5)),
            .hex11 = hex(11),
            .hex16 = hex(16),
            .hex17 = hex(17),
            .zeroText = "0",
            .frame = frame};
}

void SensorTool::addNewSensor(Sensor sensor)
{
    const auto replaced = std::ranges::find_if(sensors_, [&](const Sensor& listed) {
        return listed.serial == sensor.serial || listed.registerId == sensor.registerId;
    });
    // The record that is replaced must not hold on to its number, or a sensor announced again would change its name.
    const auto place = replaced == sensors_.end() ? replaced : sensors_.erase(replaced);
    sensor.nameIndex = getNameIndexByType(sensor.type);
    sensor.sensorName = getSensorNameByTypeAndIndex(sensor.type, sensor.nameIndex);
    sensors_.insert(place, std::move(sensor));
    raiseEvent(ChangeEvent);
}

void SensorTool::rmNewSensor(int registerId)
{
    const auto found = std::ranges::find(sensors_, registerId, &Sensor::registerId);
    if (found == sensors_.end())
        return;
    sensors_.erase(found);
    raiseEvent(ChangeEvent);
    if (Node* view =
            stage().scene() ? stage().scene()->child(formatText("%s%d", SensorShowLayerPrefix, registerId)) : nullptr)
        view->removeFromParent();
}

void SensorTool::clearSensor()
{
    sensors_.clear();
    raiseEvent(ChangeEvent);
    Node* view = stage().scene() ? stage().scene()->childByTag(LiveViewTag) : nullptr;
    if (view && view->name().starts_with(SensorShowLayerPrefix))
        view->removeFromParent();
}

void SensorTool::addSensorStatusData(int registerId, const SensorStatus& reading)
{
    const auto sensor = std::ranges::find(sensors_, registerId, &Sensor::registerId);
    if (sensor == sensors_.end())
        return;
    const auto earlier = std::ranges::find(sensor->readings, reading.itemIndex, &SensorStatus::itemIndex);
    if (earlier == sensor->readings.end())
        sensor->readings.push_back(reading);
    else
        *earlier = reading;
    raiseEvent(formatText("%s%d", "sensorStatus", registerId), *sensor);
}

const Sensor* SensorTool::getSensorData(int registerId) const
{
    static const Sensor placeholder{.sensorName = "数据错误"};
    const auto found = std::ranges::find(sensors_, registerId, &Sensor::registerId);
    return found == sensors_.end() ? &placeholder : &*found;
}

std::string SensorTool::getSensorNameByType(int type, const std::string& suffix)
{
    const bool upperCaseKey = type == 0x3A || type == 0x3B;
    return formatText("%s %s", trData(formatText(upperCaseKey ? "VS0x%X" : "VS0x%x", unsigned(type))), suffix);
}

std::string SensorTool::getSensorNameByTypeAndIndex(int type, int index)
{
    return getSensorNameByType(type, index == 0 ? "" : std::to_string(index));
}

int SensorTool::getNameIndexByType(int type) const
{
    int index = 1;
    while (std::ranges::any_of(sensors_, [&](const Sensor& s) { return s.type == type && s.nameIndex == index; }))
        ++index;
    return index;
}

void SensorTool::refreshSensonName()
{
    for (Sensor& sensor : sensors_)
        sensor.sensorName = getSensorNameByTypeAndIndex(sensor.type, sensor.nameIndex);
}

const std::map<int, int>* SensorTool::getMapBoardType()
{
    if (boardTypes_.empty()) {
        for (const auto& [name, type] : ProgrammingCatalogues::getMapBoardS())
            boardTypes_.emplace(type, 1);
    }
    return &boardTypes_;
}

int SensorTool::getRgsIdByPhoneType(int type)
{
    switch (type) {
    case PhoneLongitude: return 0;
    case PhoneLatitude: return 1;
    case PhoneTime: return 2;
    case PhoneLight: return 6;
    case PhoneSound: return 7;
    case SensorTimer: return 8;
    case PhoneButtons:
    case PhoneRocker: return 9;
    default: return -1;
    }
}

std::string SensorTool::getSensorValue(int type) const
{
    switch (type) {
    case PhoneLongitude: return formatText(" %.2f°", parseNumber(gpslongitude()));
    case PhoneLatitude: return formatText(" %.2f°", parseNumber(gpslatitude()));
    case PhoneTime: return getTime();
    case PhoneSound: return formatText("%.2fdB", parseNumber(soundSend()));
    case SensorTimer:
    case PhoneLight: return {};
    default: return "不可用";
    }
}

std::tm SensorTool::localTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string SensorTool::getTime()
{
    const std::tm now = localTime();
    return formatText("%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
}

} // namespace tumbix
