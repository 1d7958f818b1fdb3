/*
 * Provides the blocks that move one value between a variable and an attached sensor. Each subclass
 * hands the base a Kind with its sensor type, storage keys, icon and first reading, and the base
 * builds the same row from it. getStatement() fetches variable, sensor and reading by those keys
 * and passes them to the virtual emit(), which reads the sensor unless a subclass overrides it.
 * Overrides exist where a reading has to be renumbered or where the value can go from the variable
 * to the sensor.
 */
#include "Programming/Blocks/Sensor/BusSensorElements.h"

#include "DataExchange/Bluetooth/Sensor.h"

namespace tumbix {
namespace {

using namespace sElementTpye;

constexpr char ServoReadingKey[] = "SteeringSType";
constexpr int ReadAngle = 0;
constexpr int SetAngle = 1;
constexpr int AttackSwitch = 1;
/// The colour sensor's item of this number has no place in the block's list.
constexpr int SkippedColourItem = 2;

} // namespace

// The copy in kind_ holds pointers and not the text, so the strings of a Kind have to outlive the
// block. The subclasses pass literals and constants.
BusSensorElement::BusSensorElement(std::string_view type, const Kind& kind) : SensorElement(type), kind_(kind)
{
    initRow("LaserSensorNode", kind.icon ? formatText("Texture/sensorScene/%s", kind.icon) : "",
            {
                row::device(kind.deviceKey, "btn_laser", kind.sensorType),
                readingEntry(kind.readingKey, kind.sensorType, kind.initialReading),
                row::decoration(HintNode),
                row::variable(kind.variableKey, "btn_var"),
            });
}

void BusSensorElement::getStatement()
{
    const uint8_t variable = variableCode(kind_.variableKey);
    if (hasSensor())
        emit(variable, integer(kind_.deviceKey), integer(kind_.readingKey));
}

void BusSensorElement::emit(int variable, int sensor, int reading)
{
    statements().assignment_sensor(variable, sensor, reading, jumps());
}

LaserSensorElement::LaserSensorElement()
    : BusSensorElement(LaserSensorE, {SensorLaser, "LaserS", "LaserSType", "LaserSVar"})
{
}

FireSensorElement::FireSensorElement()
    : BusSensorElement(FireSensorE, {SensorFlame, "FireS", "FireSType", "FireSVar", "select_fire.png"})
{
}

CompassSensorElement::CompassSensorElement()
    : BusSensorElement(CompassSensorE, {SensorCompass, "CompassS", "CompassSType", "CompassSVar", "select_campass.png"})
{
}

SixAxisSensorElement::SixAxisSensorElement()
    : BusSensorElement(SixAxisSensorE,
                       {SensorSixAxis, "SixAxisSensor", "SixAxisType", "SixAxisVar", "select_tuoluoyi.png"})
{
}

ColorSensorElement::ColorSensorElement()
    : BusSensorElement(ColorSensorE, {SensorColor, "ColorS", "ColorSType", "ColorSVar", "select_color.png"})
{
}

void ColorSensorElement::emit(int variable, int sensor, int reading)
{
    // Items 0 and 1 go through unchanged. From 2 on, the block's list is one behind the sensor's
    // numbering, so 2 is sent as 3 and 3 as 4.
    BusSensorElement::emit(variable, sensor, reading < SkippedColourItem ? reading : static_cast<uint8_t>(reading) + 1);
}

SteeringSensorElement::SteeringSensorElement()
    : BusSensorElement(SteeringSensorE,
                       {SensorServo, "SteeringS", ServoReadingKey, "SteeringSVar", "select_duoji.png", SetAngle})
{
}

void SteeringSensorElement::refreshData()
{
    // Stored programs may have "2" for reading the angle.
    if (value(ServoReadingKey) == "2")
        setValue(ServoReadingKey, std::to_string(ReadAngle));
    // Runs after the rewrite, so that the base class works on "0" and not on the old "2".
    BusSensorElement::refreshData();
}

void SteeringSensorElement::emit(int variable, int sensor, int reading)
{
    // Reading puts the angle into the variable. Each other choice sends the variable's value to
    // the servo.
    if (reading == ReadAngle)
        BusSensorElement::emit(variable, sensor, reading);
    else
        statements().sensor_assignment(variable, sensor, reading, jumps());
}

PKSensorElement::PKSensorElement() : BusSensorElement(PKSensorE, {SensorPK, "PKS", "PKSType", "PKSVar"}) {}

void PKSensorElement::emit(int variable, int sensor, int reading)
{
    if (reading == AttackSwitch)
        statements().sensor_assignment(variable, sensor, reading, jumps());
    else
        BusSensorElement::emit(variable, sensor, reading);
}

} // namespace tumbix
