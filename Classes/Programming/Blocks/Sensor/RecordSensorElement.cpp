/*
 * Builds the recorder block and emits one statement that controls recording. The action is the
 * only setting that reaches this statement, as the volume sent is fixed at FullVolume.
 * getStatement() first compares the robot's firmware version, and on an older one it registers a
 * notice and emits a loop_break instead. The volume widgets belong to the row but are hidden by
 * the constructor, and their methods work on volumePercent_ alone.
 */
#include "Programming/Blocks/Sensor/RecordSensorElement.h"

#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "Programming/Core/ProgrammingData.h"
#include "Widgets/Slider.h"

namespace tumbix {
namespace {

constexpr char ActionKey[] = "RecordS";
constexpr char FirstFirmwareWithRecorder[] = "1.3.0";
constexpr int FullVolume = 15;
constexpr int LastRecording = 15;
constexpr std::array VolumeNodes{"txt_volume", "sld_volume", "txt_volumeValue"};

} // namespace

RecordSensorElement::RecordSensorElement() : SensorElement(sElementTpye::RecordSensorE)
{
    const InputText actionText = row::checkedChoiceText(ProgrammingCatalogues::getMapRecordTypeData());
    std::vector<RowEntry> table{row::choice(ActionKey, "btn_type", "0", ShowRecordingMode, actionText)};
    // The volume nodes need entries in the table even though they are hidden, because
    // setVolumeVisible() finds them through entry().
    std::ranges::transform(VolumeNodes, std::back_inserter(table), row::decoration);
    initRow("RecordSensorNode", "", std::move(table));
    // Makes the volume figure the instruction text, which is how refreshVolume() reaches it.
    setTxtInstruction(require<Label>("txt_volumeValue"));
    setVolumeVisible(false);
}

void RecordSensorElement::getStatement()
{
    // An unknown version is empty, and so counts as the oldest.
    if (BlueDataManager::isUpdateCompareV(blueData().getVersionFirmStrCC(), FirstFirmwareWithRecorder)) {
        programmingData().insertProShowType(ProShowNoRecord);
        statements().loop_break(jumps());
        return;
    }
    const int action = choiceOrFirst(ProgrammingCatalogues::getMapRecordTypeData(), integer(ActionKey)).index;
    statements().record_control(action, FullVolume, 0, 0, jumps());
}

void RecordSensorElement::onTouchNumber(Widget& button)
{
    if (getCurState() == StatePlaced && button.userObject<ElementData>())
        openPad(ShowNumber, button);
}

void RecordSensorElement::refreshNumber(Widget& button)
{
    auto* data = button.userObject<ElementData>();
    if (!data)
        return;
    // Clamping comes before std::abs, which has no defined result for the lowest int. "-20"
    // becomes -15 and is stored as "15".
    data->dataValue =
        std::to_string(std::abs(std::clamp(parseInteger(data->dataValue), -LastRecording, LastRecording)));
    auto& label = dynamic_cast<Label&>(*button.children().front());
    label.setText(data->dataValue);
    refreshNodeSize(&button, &label);
}

void RecordSensorElement::onSlideVolume(int percent, TouchPhase phase)
{
    volumePercent_ = percent;
    // The first touch only stores the percentage. Later phases also update the slider, the figure
    // and the data.
    if (phase != TouchPhase::Began)
        refreshVolume();
}

void RecordSensorElement::refreshVolume()
{
    require<Slider>("sld_volume")->setPercent(static_cast<float>(volumePercent_));
    // Integer division rounds down, so 50 percent shows 50 * 15 / 100 = 7.
    getTxtInstruction()->setText(std::to_string(volumePercent_ * FullVolume / 100));
    changedData();
}

void RecordSensorElement::setVolumeVisible(bool visible)
{
    for (const char* node : VolumeNodes)
        entry(node).shown = visible;
}

} // namespace tumbix
