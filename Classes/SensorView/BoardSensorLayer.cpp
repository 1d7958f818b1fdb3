/*
 * Shows the readings of one board module as rows of a label and a value that share the height of a
 * panel. initTx goes through the quantities known for the sensor's type and passes each reported
 * one to refreshData. That finds the row by its name and changes its value, or adds the row and
 * lays them all out again. No list of rows is kept besides the panel's own children.
 */
#include "SensorView/BoardSensorLayer.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/LayerMask.h"
#include "Core/Log.h"
#include "Programming/Core/ProgrammingCatalogues.h"
#include "Widgets/Panel.h"

namespace tumbix {
namespace {

constexpr int ValueTag = 100;

// The text must already be in its row, whose size sets the limits: half the width, then the full
// height. A text 50 high in a row of 40 is scaled to 0.8.
void fitIntoRow(Node* text)
{
    const Size row = text->parent()->size();
    GlobalFunction::setScaleByWidth(text, row.width / 2);
    if (text->height() * text->scale().y > row.height)
        text->setScale(row.height / text->height());
}

Label* addText(Node& row, const std::string& text, Point anchor)
{
    auto* label = row.addChild(make<Label>(text, BoldFont, 35));
    label->setAnchor(anchor);
    return label;
}

} // namespace

BoardSensorLayer::BoardSensorLayer()
    : ShowDataPhySensorLayer("BoardSensorLayer.xml"), panel_(layout().require("Panel_ShowData"))
{
    // The mask that every view is opened with does the darkening.
    addChild(make<LayerMask>(), -1)->setBgOpacity(0);
    AdaptUIManager::setMinScale(&layout(), true);
}

std::string BoardSensorLayer::iconOf(int type)
{
    // The type is written in hexadecimal: 26 gives sIcon_1a.png.
    return "Texture/sensorScene/boardIcon/" + formatText("sIcon_%x.png", type);
}

void BoardSensorLayer::initTx(const Sensor& sensor)
{
    // The placeholder of a sensor that has gone has no type, and so no icon.
    if (auto* icon = layout().require<Sprite>("Image_1"); !icon->isVisible() && sensor.type != 0) {
        // Being visible marks the icon as set, so later calls do not load it again.
        icon->setPicture(skinPath(iconOf(sensor.type)));
        icon->setVisible(true);
    }
    for (const auto& [number, function] : ProgrammingCatalogues::getMapBoardDataByType(sensor.type)) {
        if (const SensorStatus* reading = readingOf(sensor, function.index))
            refreshData(formatText("ly_%d", function.index), tr(function.keyName) + ":", valueText(*reading));
    }
}

std::string BoardSensorLayer::valueText(const SensorStatus& reading)
{
    // Item 0 is shown as its three raw bytes. For other items 3.0 gives " 3" and 2.5 gives "
    // 2.50"; the leading space parts the value from its label.
    if (reading.itemIndex == 0)
        return formatText(" %d,%d,%d", reading.valueByte0, reading.valueByte1, reading.valueByte2);
    const float value = valueOf(reading);
    return value == std::trunc(value) ? formatText(" %d", truncateToInt(value)) : formatText(" %.2f", value);
}

void BoardSensorLayer::refreshData(const std::string& rowName, const std::string& label, const std::string& value)
{
    logDebug("txtName = %s data = %s", label, value);
    if (const Node* row = panel_->child(rowName)) {
        // Only the value changes, but it is fitted again because the new text may be longer.
        if (auto* text = row->childByTag<Label>(ValueTag)) {
            text->setText(value);
            fitIntoRow(text);
        }
        return;
    }
    Node* row = panel_->addChild(make<Panel>());
    row->setName(rowName);
    row->setAnchor({0.5F, 1});
    // The label ends and the value begins at the middle of the row, where layOutRows puts both.
    addText(*row, label, {1, 0.5F});
    addText(*row, value, {0, 0.5F})->setTag(ValueTag);
    layOutRows();
}

void BoardSensorLayer::layOutRows()
{
    // A panel 300 high gives two rows 150 each and three rows 100 each. It needs at least one
    // child, which refreshData has just added.
    const Size size{panel_->width(), panel_->height() / float(panel_->children().size())};
    float top = panel_->height();
    for (Node* row : panel_->children()) {
        // The row is resized before its texts are fitted, since fitIntoRow measures against it.
        row->setSize(size);
        row->setPosition({size.width / 2, top});
        top -= size.height;
        for (Node* text : row->children()) {
            logDebug("sizeTxt.height = %f,sizelay = %f", text->height(), size.height);
            fitIntoRow(text);
            text->setPosition(size.center());
        }
    }
}

} // namespace tumbix
