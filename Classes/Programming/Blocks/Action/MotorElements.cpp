/*
 * Builds the motor blocks from two constant descriptions, one of the motor model and one of what
 * the run is measured in. The concrete blocks only pick a pair of descriptions and a caption; the
 * shared constructor lays out the row from them, and the shared getStatement uses them again to
 * encode the inputs. The text functions of the inputs also correct the stored numbers, so the
 * encoding relies on them for the speed range.
 */
#include "Programming/Blocks/Action/MotorElements.h"

#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"

namespace tumbix {

// What differs between the motor models: the device number in the statement, the pad and caption
// prefix for the port, and the caption of the speed.
struct MotorElement::Model {
    int device;
    ImputShowType portPad;
    const char* portPrefix;
    const char* speedCaption;
};

// How the run's length is entered, corrected and sent. The text function is a plain pointer, so it
// cannot be a lambda with captures.
struct MotorElement::Amount {
    enum Unit { Degrees, Tenths, Turns };

    const char* key;
    const char* initial;
    std::string (*text)(ElementData&);
    /// A typed number is sent as so many of `unit`; a variable can only be sent as it is.
    int unitsPerOne;
    Unit unit;
    // Differs from `unit` where a variable's value cannot be converted beforehand, as with turns.
    Unit variableUnit;
    const char* layout;
    const char* captionNode;
};

namespace {

using Amount = MotorElement::Amount;

constexpr char PortKey[] = "EMType";
constexpr char SpeedKey[] = "speed";
constexpr char WaitsKey[] = "isDelayed";

constexpr int TopSpeed = 127;
// Added to a typed speed so that it fits an unsigned byte: -127 becomes 1, 0 becomes 128 and 127
// becomes 255.
constexpr int StopByte = 128;
// A bit of its own beside AmountIsVariable; with both operands variable the flags are 3.
constexpr int SpeedIsVariable = 2;
constexpr int AmountIsVariable = 1;

// Writes the limited speed back, so the statement gets it too. A stored -200 becomes -127, and the
// caption shows 127 behind the word for reverse.
std::string speedText(ElementData& data)
{
    const int speed = std::clamp(parseInteger(data.dataValue), -TopSpeed, TopSpeed);
    data.dataValue = std::to_string(speed);
    return tr(speed > 0    ? "SpeedPositive"
              : speed == 0 ? "SpeedStop"
                           : "Speedreverse") +
           std::to_string(std::abs(speed));
}

// The limit is a template argument because Amount holds a plain function pointer. The limited text
// is both stored and shown.
template <std::string (*Clamp)(float)>
std::string clampedText(ElementData& data)
{
    data.dataValue = Clamp(static_cast<float>(parseNumber(data.dataValue)));
    return data.dataValue;
}

constexpr MotorElement::Model FirstModel{0x2C, ShowEM, "ElectricMachinery", "EMSpeed"};
constexpr MotorElement::Model SecondModel{0x2E, ShowEMV8, "ElectricMachineryV8", "speed"};

constexpr Amount Time{"time",         "10",           row::secondsText,    10,
                      Amount::Tenths, Amount::Tenths, "EMTimeElementNode", "txt_time"};
constexpr Amount Angle{
    "Angle",    "10", clampedText<GlobalFunction::getMaxInt>, 1, Amount::Degrees, Amount::Degrees, "EMAngleElementNode",
    "txt_angle"};
// Two typed turns are sent as 720 degrees, while a variable is sent unconverted and marked as
// turns.
constexpr Amount Circle{"Circle",
                        "1",
                        clampedText<GlobalFunction::getEMCircleMaxInt>,
                        360,
                        Amount::Degrees,
                        Amount::Turns,
                        "EMAngleElementNode",
                        "txt_angle"};

} // namespace

// Both descriptions are kept by reference, so they must outlive the block, as the constants above
// do.
MotorElement::MotorElement(std::string_view type, const Model& model, const Amount& amount, const char* amountCaption)
    : ElementBase(type), model_(model), amount_(amount)
{
    initUI(amount.layout, InputMap::Default,
           {
               row::decoration("img_ElectricMachinery"),
               row::choice(PortKey, "btn_imputEM", "A", model.portPad, row::prefixedText(model.portPrefix)),
               row::decoration("txt_speed"),
               row::operand(SpeedKey, "btn_imputSpeed", "10", speedText),
               row::decoration(amount.captionNode),
               row::operand(amount.key, "btn_imputTime", amount.initial, amount.text),
               row::onOff(WaitsKey, "btn_switch"),
           });
    // The labels come with the layout, so they can be set only after initUI.
    require<Label>("txt_speed")->setText(tr(model.speedCaption));
    require<Label>(amount.captionNode)->setText(tr(amountCaption));
}

void MotorElement::getStatement()
{
    const Operand speed = operand(SpeedKey);
    const Operand amount = operand(amount_.key);
    // A variable speed goes without the offset, and the flag tells the two cases apart. A typed
    // -20 is sent as 108.
    const int speedByte = truncateToInt(speed.number) + (speed.isVariable ? 0 : StopByte);
    const int flags = (speed.isVariable ? SpeedIsVariable : 0) | (amount.isVariable ? AmountIsVariable : 0);
    statements().equip_motor_alone_control(model_.device, ProgrammingStatement::getEMBYTE(value(PortKey)), speedByte,
                                           amount.inUnits(amount_.unitsPerOne), flags, integer(WaitsKey),
                                           amount.isVariable ? amount_.variableUnit : amount_.unit, jumps());
}

EMTimeElement::EMTimeElement() : MotorElement(sElementTpye::EMTimeE, FirstModel, Time, "EMTime") {}

EMMVTimeElement::EMMVTimeElement() : MotorElement(sElementTpye::EMMVTimeE, SecondModel, Time, "valueMotorType3") {}

EMAngleElement::EMAngleElement() : MotorElement(sElementTpye::EMAngleE, FirstModel, Angle, "EMAngle") {}

EMCircleElement::EMCircleElement() : MotorElement(sElementTpye::EMCircleE, FirstModel, Circle, "CircleNumber") {}

} // namespace tumbix
