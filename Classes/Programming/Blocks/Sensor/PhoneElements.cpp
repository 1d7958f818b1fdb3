/*
 * Reads the phone's own sensors: one block puts a single reading into one variable, the other puts
 * hour, minute and second into three. The statements address the phone through register ids that
 * SensorTool gives for each phone type. The first block stores the id, and refreshSensor() works
 * back from it to the type, the range hint and the name whenever the text of the choice is made.
 * The clock block's source is fixed, so only its variables can be chosen.
 */
#include "Programming/Blocks/Sensor/PhoneElements.h"

#include "AppShell/CultrureService.h"
#include "DataExchange/Bluetooth/SensorTool.h"

namespace tumbix {
namespace {

constexpr char SensorKey[] = "VirtualS";
constexpr char VariableKey[] = "VirtualSVar";
constexpr SensorElement::ThreeKeys ClockKeys{"VTimeSensorVarH", "VTimeSensorVarM", "VTimeSensorVarS"};

// The types that refreshSensor() can find from a register id. With an id that matches none of
// them, the entry keeps the type it had.
constexpr std::array PhoneSensors{PhoneLongitude, PhoneLatitude, PhoneTime, PhoneLight, PhoneSound};
/// By register id.
constexpr std::array Ranges{"-180°~180°", "-90°~90°", "23.59.59", "-∞~+∞", "-∞~+∞", "-∞~+∞", "0~1200", "0~120"};

std::string registerText(int type)
{
    return std::to_string(SensorTool::getRgsIdByPhoneType(type));
}

} // namespace

VirtualSensorElement::VirtualSensorElement() : SensorElement(sElementTpye::VirtualSensorE)
{
    const auto name = [this](ElementData& data) { return refreshSensor(data); };
    // The choice's value is a register id and its type a phone type. These are two separate
    // numberings, and both start out describing PhoneSound.
    initRow("VirtualSensorNode", "Texture/ProgrammingUI/ElementUI/icon_phoneSensor.png",
            {
                row::choice(SensorKey, "btn_virtualSensor", registerText(PhoneSound), ShowPhoneSensor, name)
                    .typed(std::to_string(PhoneSound)),
                row::decoration(HintNode),
                row::variable(VariableKey, "btn_var"),
            });
}

std::string VirtualSensorElement::refreshSensor(ElementData& data)
{
    // A file holds the register id alone, so the type follows from that.
    const int registerId = parseInteger(data.dataValue);
    // The last argument is a projection: each type is turned into its register id before it is
    // compared with the stored one.
    const auto* type = std::ranges::find(PhoneSensors, registerId, SensorTool::getRgsIdByPhoneType);
    if (type != PhoneSensors.end())
        data.dataType = std::to_string(*type);
    // Id 1 shows "-90°~90°". A file may hold an id outside the table, and the bounds test then
    // clears the hint instead of indexing past the array.
    getTxtInstruction()->setText(registerId >= 0 && registerId < std::ssize(Ranges) ? Ranges[registerId] : "");
    // Needs the type as updated above, or the name would belong to the sensor chosen before.
    return SensorTool::getSensorNameByType(parseInteger(data.dataType), "");
}

void VirtualSensorElement::getStatement()
{
    statements().assignment_sensor(variableCode(VariableKey), integer(SensorKey), 0, jumps());
}

VTimeSensorElement::VTimeSensorElement() : SensorElement(sElementTpye::VTimeSensorE)
{
    const InputText name = row::constantText(SensorTool::getSensorNameByType(PhoneTime, ""));
    initRow("ColorSensorNodeRGB", "Texture/sensorScene/select_time.png",
            {
                row::fixed("VTimeSensor", "btn_sensor", registerText(PhoneTime), name).typed(std::to_string(PhoneTime)),
                row::variable(ClockKeys[0], "btn_varR", "A"),
                row::decoration("txt_R"),
                row::variable(ClockKeys[1], "btn_varG", "B"),
                row::decoration("txt_G"),
                row::variable(ClockKeys[2], "btn_varB", "C"),
                row::decoration("txt_B"),
            });
    // The labels are looked up after initRow(), which builds the layout they belong to.
    for (const auto& [node, key] : {std::pair{"txt_R", "HourE"}, {"txt_G", "MinuteE"}, {"txt_B", "SecondE"}})
        require<Label>(node)->setText("=" + tr(key));
}

void VTimeSensorElement::getStatement()
{
    const auto [hour, minute, second] = threeBytes(ClockKeys, true);
    statements().equip_sensor_get(hour, minute, second, SensorTool::getRgsIdByPhoneType(PhoneTime), 0, jumps());
}

} // namespace tumbix
