/*
 * Builds the blocks for the motors, the microphone and the timers. None of them asks hasSensor(),
 * so each appends its statement whenever it is called. Motor and microphone readings go through
 * fixed register numbers, and the motor block packs port and reading into one item number.
 * Resetting a motor's angle and controlling a timer have statements of their own.
 */
#include "Programming/Blocks/Sensor/RobotElements.h"

#include "AppShell/CultrureService.h"
#include "DataExchange/Bluetooth/Sensor.h"

#include <bit>

namespace tumbix {
namespace {

constexpr char MotorPortKey[] = "EMSensor";
constexpr char MotorReadingKey[] = "EMSensorType";
constexpr char MotorVariableKey[] = "EMSensorVar";
constexpr char ResetPortKey[] = "EMResetASensor";
constexpr char MicrophoneVariableKey[] = "MICSVar";
constexpr char TimerKey[] = "TimerSensor";
constexpr char TimerActionKey[] = "TimerSensorType";
constexpr char TimerUnitKey[] = "TimerSensorTypeUnit";
constexpr char TimerVariableKey[] = "TimerSensorVar";

constexpr char MotorIcon[] = "Texture/ProgrammingUI/ElementUI/ElectricMachineryIcon.png";

constexpr int MicrophoneRegister = 10;
constexpr int MotorRegister = 11;
/// A motor's item is its port's number in the low bits, and the reading above them.
constexpr int PortBits = 2;
constexpr int ResetTimer = 1;

// Shared by both motor blocks, which store the port under separate keys. A new block starts at
// port "A".
RowEntry portEntry(std::string_view key)
{
    return row::choice(key, "btn_laser", "A", ShowEM, row::prefixedText("ElectricMachinery"));
}

} // namespace

EMSensorElement::EMSensorElement() : SensorElement(sElementTpye::EMSensorE)
{
    initRow("LaserSensorNode", MotorIcon,
            {
                portEntry(MotorPortKey),
                readingEntry(MotorReadingKey, SensorMotor),
                row::decoration(HintNode),
                row::variable(MotorVariableKey, "btn_var"),
            });
}

void EMSensorElement::getStatement()
{
    // Turns the port's bit into its number, so 0b0100 becomes 2. The number has to stay below 4 to
    // fit into PortBits, or it would run into the reading.
    const int port = std::countr_zero(ProgrammingStatement::getEMBYTE(value(MotorPortKey)));
    // Port 2 with reading 1 gives 2 | (1 << 2) = 6.
    const int item = port | (integer(MotorReadingKey) << PortBits);
    statements().assignment_sensor(variableCode(MotorVariableKey), MotorRegister, item, jumps());
}

EMResetASensorElement::EMResetASensorElement() : SensorElement(sElementTpye::EMResetASensorE)
{
    initRow("LaserSensorNode", MotorIcon, {portEntry(ResetPortKey), row::decoration(HintNode)});
    getTxtInstruction()->setText(tr("ResetEMAngle"));
    // The shared layout also has a reading and a variable button. This row has no entries for
    // them, so they are hidden by hand.
    require("btn_type")->setVisible(false);
    require("btn_var")->setVisible(false);
}

void EMResetASensorElement::getStatement()
{
    // The port goes in as getEMBYTE() gives it, not as the number that the reading block works
    // out.
    statements().reset_EM(ProgrammingStatement::getEMBYTE(value(ResetPortKey)), 1, jumps());
}

MICSensorElement::MICSensorElement() : SensorElement(sElementTpye::MICSensorE)
{
    // The source cannot be chosen, so "VS0x3D" serves both as the stored value and as the key of
    // its translated name.
    initRow("VirtualSensorNode", "Texture/sensorScene/select_sound.png",
            {
                row::fixed("MICS", "btn_virtualSensor", "VS0x3D", row::constantText(tr("VS0x3D"))),
                row::decoration(HintNode),
                row::variable(MicrophoneVariableKey, "btn_var"),
            });
    getTxtInstruction()->setText("0-1000");
}

void MICSensorElement::getStatement()
{
    statements().assignment_sensor(variableCode(MicrophoneVariableKey), MicrophoneRegister, 0, jumps());
}

TimerSensorElement::TimerSensorElement() : SensorElement(sElementTpye::TimerSensorE)
{
    // Wraps the ordinary name lookup, which is made once and kept in the capture, so that each
    // refresh of the action also updates the inputs that depend on it.
    const auto actionText =
        [this, name = row::checkedChoiceText(ProgrammingCatalogues::getMapTimerTypeData())](ElementData& data) {
            // Action 1 resets the timer and needs neither unit nor variable, so both inputs are
            // hidden. Each other number shows them.
            entry(TimerUnitKey).shown = entry(TimerVariableKey).shown = parseInteger(data.dataValue) != ResetTimer;
            return name(data);
        };
    const InputText timerText = row::checkedChoiceText(ProgrammingCatalogues::getMapTimerData());
    const InputText unitText = row::checkedChoiceText(ProgrammingCatalogues::getMapTimerUnitData());
    initRow(
        "TimerSensorNode", "",
        {
            row::choice(TimerKey, "btn_timer", "0", ShowTimer, timerText),
            row::choice(TimerActionKey, "btn_type", "0", ShowSensorType, actionText).typed(std::to_string(SensorTimer)),
            row::choice(TimerUnitKey, "btn_typeUnit", "0", ShowTimerUnit, unitText),
            row::variable(TimerVariableKey, "btn_var"),
        });
}

void TimerSensorElement::getStatement()
{
    // The unit and the variable are passed for a reset too, with the values stored in their hidden
    // inputs.
    statements().equip_count_control(integer(TimerKey), integer(TimerActionKey), variableCode(TimerVariableKey),
                                     integer(TimerUnitKey), jumps());
}

} // namespace tumbix
