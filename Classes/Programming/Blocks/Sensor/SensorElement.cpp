/*
 * Builds the icon row that sensor blocks share and turns their inputs into numbers. A block's
 * constructor calls initRow with its table, whose reading entry redraws both its button text and
 * the range hint from the catalogue.
 */
#include "Programming/Blocks/Sensor/SensorElement.h"

#include "AppShell/ConfigDataManager.h"
#include "Scene/Sprite.h"

namespace tumbix {

void SensorElement::initRow(std::string_view layout, const std::string& icon, std::vector<RowEntry> table)
{
    table.insert(table.begin(), row::decoration("img_icon"));
    initUI(layout, InputMap::Self, std::move(table));
    txtInstruction_ = find<Label>(HintNode);
    if (icon.empty())
        return;
    // The layout's size is put back after the picture changes, so the skin's image cannot alter
    // the row.
    auto* picture = require<Sprite>("img_icon");
    const Size size = picture->size();
    picture->setPicture(skinPath(icon));
    picture->setSize(size);
}

RowEntry SensorElement::readingEntry(std::string_view key, int sensorType, int initial)
{
    const auto text = [this, initial,
                       readings = ProgrammingCatalogues::getReadingsByType(sensorType)](const ElementData& data) {
        // A stored number missing from the catalogue falls back to the initial reading, which must
        // therefore be in it.
        const int chosen = parseInteger(data.dataValue);
        const DataKeyName& reading = readings.at(readings.contains(chosen) ? chosen : initial);
        txtInstruction_->setText(reading.otherData);
        return reading.text();
    };
    return row::choice(key, "btn_type", std::to_string(initial), ShowSensorType, text)
        .typed(std::to_string(sensorType));
}

std::array<int, 3> SensorElement::threeBytes(const ThreeKeys& keys, bool areVariables) const
{
    const auto read = [&](const char* key) { return areVariables ? variableCode(key) : integer(key); };
    // Braces evaluate left to right, so new variables get their codes in key order.
    return {read(keys[0]), read(keys[1]), read(keys[2])};
}

} // namespace tumbix
