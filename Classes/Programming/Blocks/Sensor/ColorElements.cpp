/*
 * Reads a colour sensor's red, green and blue into variables, or sets its light from three levels.
 * Both blocks store their inputs under the same keys and pass the three channels through
 * threeBytes() to build one statement, which is left out when there is no sensor. The light
 * block's flag decides in the constructor which kind of input the row gets, and again in
 * getStatement() how those inputs are read, so the two uses have to agree.
 */
#include "Programming/Blocks/Sensor/ColorElements.h"

#include "DataExchange/Bluetooth/Sensor.h"

namespace tumbix {
namespace {

constexpr char DeviceKey[] = "ColorSRGB";
constexpr char RedKey[] = "ColorSRGBVarR";
constexpr char GreenKey[] = "ColorSRGBVarG";
constexpr char BlueKey[] = "ColorSRGBVarB";

constexpr int ReadColour = 2;
constexpr int SetLight = 5;
constexpr int Brightest = 255;

std::string levelText(ElementData& data)
{
    // The sign is dropped first, then the level is rounded and capped: "-300" is stored as "255"
    // and "12.5" as "13".
    const int level = truncateToInt(std::round(std::abs(parseNumber(data.dataValue))));
    data.dataValue = std::to_string(std::min(level, Brightest));
    return data.dataValue;
}

} // namespace

ColorSensorRGBElement::ColorSensorRGBElement() : SensorElement(sElementTpye::ColorSensorRGBE)
{
    initRow("ColorSensorNodeRGB", "",
            {
                row::device(DeviceKey, "btn_sensor", SensorColor),
                row::variable(RedKey, "btn_varR", "A"),
                row::decoration("txt_R"),
                row::variable(GreenKey, "btn_varG", "B"),
                row::decoration("txt_G"),
                row::variable(BlueKey, "btn_varB", "C"),
                row::decoration("txt_B"),
            });
}

void ColorSensorRGBElement::getStatement()
{
    const auto [red, green, blue] = threeBytes({RedKey, GreenKey, BlueKey}, true);
    if (hasSensor())
        statements().equip_sensor_get(red, green, blue, integer(DeviceKey), ReadColour, jumps());
}

ColorLightElement::ColorLightElement(std::string_view type, bool fromVariables)
    : SensorElement(type), fromVariables_(fromVariables)
{
    // Lets one row table serve both light blocks. Number inputs start at "255", variable inputs at
    // the given letter.
    const auto level = [&](const char* key, const char* node, const char* variable) {
        return fromVariables ? row::variable(key, node, variable) : row::number(key, node, "255", levelText);
    };
    initRow("ColorTRGBSensorNode", "",
            {
                row::device(DeviceKey, "btn_sensor", SensorColor),
                row::decoration("txt_R"),
                level(RedKey, "btn_varR", "A"),
                row::decoration("txt_G"),
                level(GreenKey, "btn_varG", "B"),
                row::decoration("txt_B"),
                level(BlueKey, "btn_varB", "C"),
            });
}

void ColorLightElement::getStatement()
{
    const auto [red, green, blue] = threeBytes({RedKey, GreenKey, BlueKey}, fromVariables_);
    if (hasSensor())
        statements().equip_sensor_set(red, green, blue, integer(DeviceKey), SetLight, fromVariables_, jumps());
}

} // namespace tumbix
