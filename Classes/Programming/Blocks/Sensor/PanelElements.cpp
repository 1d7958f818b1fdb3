/*
 * Reads the buttons, sliders and rockers of the run-time panel into variables. A button's stored
 * number is its item number, while sliders and rocker axes are shifted to start at FirstSliderItem
 * and FirstRockerItem. readControl() does the shared work of registering the item with the program
 * data and appending the statement that reads it. A rocker block calls it twice, and the second
 * statement takes its position from a partner element that counts no sentence until it is paired.
 */
#include "Programming/Blocks/Sensor/PanelElements.h"

#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Programming/Core/ProgrammingData.h"

namespace tumbix {
namespace {

constexpr char ControlKey[] = "VirBtnS";
constexpr char VariableKey[] = "VirBtnSVar";
constexpr char SecondVariableKey[] = "VirBtnSVar2";

/// Stored programs may hold it, and keep it.
constexpr int NoButton = -1;

struct Axis {
    const char* name;
    const char* firstCaption;
    const char* secondCaption;
    int firstItem;
};

// Each axis takes two items in a row, so the second axis starts two further on, and the four
// directions run from FirstRockerItem to FirstRockerItem + 3.
constexpr Axis Axes[] = {{"KeyBtnTB", "KeyT", "KeyB", FirstRockerItem},
                         {"KeyBtnLR", "KeyL", "KeyR", FirstRockerItem + 2}};

const Axis& axisAt(const std::string& position)
{
    return Axes[positionIn(Axes, parseInteger(position))];
}

/// Saturates, since a file may hold any number.
int offset(const std::string& number, int by)
{
    // The sum is made in double, so 2147483647 plus 1 cannot overflow an int before it is cut back
    // into range.
    return truncateToInt(static_cast<double>(parseInteger(number)) + by);
}

std::string buttonText(ElementData& data)
{
    const std::vector<int> buttons = ProgrammingCatalogues::getVVirBtn();
    const int button = parseInteger(data.dataValue);
    // A number that is not among the available buttons is replaced in the stored data by the first
    // one, which needs the list to hold at least one button.
    if (button != NoButton && std::ranges::count(buttons, button) == 0)
        data.dataValue = std::to_string(buttons.front());
    // Captions count from one, so stored 0 is shown as 1.
    return formatText("%s%d", tr("KeyBtn"), offset(data.dataValue, 1));
}

std::string sliderText(const ElementData& data)
{
    return formatText("%s%d", tr("KeyBtnSlider"), offset(data.dataValue, 1));
}

} // namespace

void PanelElement::initControl(const char* icon, ImputShowType pad, InputText name, const char* range)
{
    initRow(
        "VirtualSensorNode", icon,
        {
            row::choice(ControlKey, "btn_virtualSensor", "0", pad, std::move(name)).typed(std::to_string(PhoneButtons)),
            row::decoration(HintNode),
            row::variable(VariableKey, "btn_var"),
        });
    getTxtInstruction()->setText(range);
}

void PanelElement::readControl(std::string_view variableKey, int item, Jumps to)
{
    // The register follows from the type stored with the choice. Buttons and sliders both start
    // out with PhoneButtons, so it is the item number that sets them apart.
    const int registerId = SensorTool::getRgsIdByPhoneType(parseInteger(entry(ControlKey).data->dataType));
    programmingData().MapContainVirBtnInsert(item, 0);
    statements().assignment_sensor(variableCode(variableKey), registerId, item, to);
    // back() is the statement just appended, so the logging has to come after the append.
    GlobalFunction::logByte(statements().getVecBYTE().back());
}

VirBtnSensorElement::VirBtnSensorElement() : PanelElement(sElementTpye::VirBtnSensorE)
{
    initControl("Texture/ProgrammingUI/ElementUI/icon_btn.png", ShowSensorType, buttonText, "0~1");
}

void VirBtnSensorElement::getStatement()
{
    readControl(VariableKey, integer(ControlKey), jumps());
}

SliderBtnSensorElement::SliderBtnSensorElement() : PanelElement(sElementTpye::SliderBtnSensorE)
{
    initControl("Texture/ProgrammingUI/ElementUI/icon_slider.png", ShowSlider, sliderText, "-100~100");
}

void SliderBtnSensorElement::getStatement()
{
    readControl(VariableKey, offset(value(ControlKey), FirstSliderItem), jumps());
}

RockerBtnSensorElement::RockerBtnSensorElement() : PanelElement(sElementTpye::RockerBtnSensorE)
{
    // Uses the two label pointers, which are set only after initRow() returns, so it must not be
    // called before then.
    const auto axisText = [this](const ElementData& data) {
        const Axis& axis = axisAt(data.dataValue);
        txtTop_->setText(tr(axis.firstCaption));
        txtBottom_->setText(tr(axis.secondCaption));
        return tr(axis.name);
    };
    initRow(
        "RockerSensorNode", "",
        {
            row::choice(ControlKey, "btn_virtualSensor", "0", ShowRocker, axisText).typed(std::to_string(PhoneRocker)),
            row::decoration(HintNode),
            row::decoration("txt_1"),
            row::variable(VariableKey, "btn_var", "A"),
            row::decoration("txt_2"),
            row::variable(SecondVariableKey, "btn_var_2", "B"),
        });
    getTxtInstruction()->setText("0~1");
    txtTop_ = require<Label>("txt_1");
    txtBottom_ = require<Label>("txt_2");
}

void RockerBtnSensorElement::getStatement()
{
    const int item = axisAt(value(ControlKey)).firstItem;
    readControl(VariableKey, item, jumps());
    // The second direction is the next item. Its jump comes from the partner's index, so the block
    // must have its partner by the time statements are built.
    readControl(SecondVariableKey, item + 1, {getPartner()->indexAfter(), 0});
}

RockerBtnSensorElement2::RockerBtnSensorElement2() : ElementBase(sElementTpye::RockerBtnSensor2E)
{
    setSentenceCount(0);
    setTouchRect({0, -NextOverlap, 0, 0});
}

void RockerBtnSensorElement2::becomePartner()
{
    ElementBase::becomePartner();
    // Paired, it counts as one sentence, which makes room for the rocker's second statement.
    setSentenceCount(1);
}

} // namespace tumbix
