/*
 * Builds the block for one module of the expansion board and turns its inputs into a program
 * statement. The constructor lays out the inputs for all functions at once, and mode() works out
 * from the chosen function, and in some cases from the toggle, which of them apply. refreshType()
 * is the text callback of the function input and shows just those inputs, while getStatement()
 * switches on the same mode() to pick the statement, so what the user sees and what is emitted
 * agree. A new mode has to be handled in both places.
 */
#include "Programming/Blocks/Sensor/BoardSensorElement.h"

#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"

namespace tumbix {
namespace {

constexpr char DeviceKey[] = "BoardS";
constexpr char FunctionKey[] = "BoardSType";
constexpr char ToggleKey[] = "BoardVNChange";
constexpr char VariableKey[] = "BoardVar";
constexpr char NumberKey[] = "BoardNum";
constexpr SensorElement::ThreeKeys VariableKeys{"BoardVar1", "BoardVar2", "BoardVar3"};
constexpr SensorElement::ThreeKeys NumberKeys{"BoardNum1", "BoardNum2", "BoardNum3"};

constexpr int GetDataFunction = 0;
constexpr int SetDataFunction = 1;

// Rewrites the stored text as well as returning it, so the statement later reads the same whole
// number that the row displays: "2.7" is stored as "2".
std::string wholeText(ElementData& data)
{
    data.dataValue = std::to_string(truncateToInt(parseNumber(data.dataValue)));
    return data.dataValue;
}

std::string toggleText(const ElementData& data)
{
    return tr(data.dataValue == "1" ? "VariableControl" : "NumericalControl");
}

} // namespace

BoardSensorElement::BoardSensorElement(std::string_view type) : SensorElement(type)
{
    const std::string typeCode = std::to_string(moduleType());
    // The argument is ignored because function() looks the choice up by its key. The callback
    // holds this, so it must not outlive the element.
    const auto functionText = [this](const ElementData&) { return refreshType(); };
    // The icon's number is written in hexadecimal, so module type 26 uses sIcon_1a.png.
    initRow("BoardSensorNode", "Texture/sensorScene/boardIcon/" + formatText("sIcon_%x.png", moduleType()),
            {
                row::device(DeviceKey, "btn_sensor", moduleType()),
                row::choice(FunctionKey, "btn_type", "0", ShowDataKeyName, functionText).typed(typeCode),
                row::decoration(HintNode),
                row::toggle(ToggleKey, "btn_varNumChange", "0", toggleText).typed(typeCode),
                row::variable(VariableKeys[0], "btn_var1", "A"),
                row::variable(VariableKeys[1], "btn_var2", "B"),
                row::variable(VariableKeys[2], "btn_var3", "C"),
                row::number(NumberKeys[0], "btn_num1", "1", wholeText),
                row::number(NumberKeys[1], "btn_num2", "1", wholeText),
                row::number(NumberKeys[2], "btn_num3", "1", wholeText),
                row::variable(VariableKey, "btn_var"),
                row::operand(NumberKey, "btn_num", "1", wholeText),
            });
}

int BoardSensorElement::moduleType() const
{
    return ProgrammingCatalogues::getBoardTypeByName(getElementType());
}

const DataKeyName& BoardSensorElement::function() const
{
    return choiceOrFirst(ProgrammingCatalogues::getMapBoardDataByType(moduleType()), integer(FunctionKey));
}

BoardSensorElement::Mode BoardSensorElement::mode() const
{
    const DataKeyName& chosen = function();
    // Reading data is settled first, before the function's type or the toggle can have a say.
    if (chosen.index == GetDataFunction)
        return Mode::GetData;
    // The light's colour is three values too.
    if (chosen.index != SetDataFunction && getElementType() != sElementTpye::RGBSE)
        return chosen.type == 0 ? Mode::ReadQuantity : Mode::WriteQuantity;
    // Reached by the set-data function and, on the RGBSE module, by each function other than
    // get-data. Any stored text besides "0" and "1" gives Nothing.
    const std::string& toggle = value(ToggleKey);
    return toggle == "0" ? Mode::SetNumbers : toggle == "1" ? Mode::SetVariables : Mode::Nothing;
}

// With the set-data function and the toggle at "1", for example, the toggle and the three variable
// inputs are shown, and the three numbers, the single variable and the single number are hidden.
std::string BoardSensorElement::refreshType()
{
    const Mode now = mode();
    setInsString(function().otherData);
    show(ToggleKey, now == Mode::SetNumbers || now == Mode::SetVariables);
    for (const char* key : VariableKeys)
        show(key, now == Mode::GetData || now == Mode::SetVariables || now == Mode::Nothing);
    for (const char* key : NumberKeys)
        show(key, now == Mode::SetNumbers);
    show(VariableKey, now == Mode::ReadQuantity);
    show(NumberKey, now == Mode::WriteQuantity);
    return function().text();
}

void BoardSensorElement::setInsString(const std::string& range)
{
    getTxtInstruction()->setText(range);
    // An empty range hides the hint instead of leaving a blank label in the row.
    entry(HintNode).shown = !range.empty();
}

void BoardSensorElement::show(std::string_view key, bool shown)
{
    ElementNode& input = entry(key);
    input.shown = shown;
    input.nodeWidget->setScale(shown ? 1.F : 0.F);
}

void BoardSensorElement::getStatement()
{
    // Here the block adds no statement at all, unlike Mode::Nothing, which still appends a
    // loop_break.
    if (!hasSensor())
        return;
    const int module = integer(DeviceKey);
    const int index = function().index;
    switch (mode()) {
    case Mode::GetData:
    case Mode::SetNumbers:
    case Mode::SetVariables: return emitThree();
    case Mode::ReadQuantity: return statements().assignment_sensor(variableCode(VariableKey), module, index, jumps());
    case Mode::WriteQuantity: {
        const Operand amount = operand(NumberKey);
        // For a variable, the operand's number is the variable's code and is passed as the source.
        // Otherwise the amount itself goes into the statement.
        if (amount.isVariable)
            return statements().sensor_assignment(truncateToInt(amount.number), module, index, jumps());
        return statements().sensor_assignment_value(module, index, amount.value(), jumps());
    }
    case Mode::Nothing: return statements().loop_break(jumps());
    }
}

void BoardSensorElement::emitThree()
{
    int registerId = integer(DeviceKey);
    const int spare = GlobalFunction::getSpareReg(registerId);
    // Reading needs variables to write to, so GetData takes the variable inputs just as
    // SetVariables does. The flag given to board_sensor() is true for SetVariables alone.
    const auto [first, second, third] =
        mode() == Mode::SetNumbers ? threeBytes(NumberKeys, false) : threeBytes(VariableKeys, true);
    statements().board_sensor(registerId, function().index, first, second, third, mode() == Mode::SetVariables, spare,
                              jumps());
}

} // namespace tumbix
