/*
 * Builds the rows of a list pad and settles which label it opens with and which number stands if
 * nothing is tapped. choicesOf reads the input's value and type as integers, takes rows from a
 * catalogue table, a plain count or the sensor tool, and passes most of them to a finisher.
 * choosing and choosingSensor mark the matching row as selected, while showing gives a label
 * without a selection. Building the sound pad also changes shared state: it sets the current sound
 * group in programmingData().
 */
#include "Programming/InputPad/PadChoices.h"

#include "AppShell/CultrureService.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Programming/Core/ElementBase.h"
#include "Programming/Core/ProgrammingData.h"

namespace tumbix {
namespace {

using Rows = std::vector<PadChoice>;
using Catalogues = ProgrammingCatalogues;

constexpr int NoteCount = 21;
constexpr int ChordCount = 7;
/// A file may name this reading of the flame sensor, but the pad does not offer it.
constexpr int BallSignalStrength = 4;

// A row's number is its index from 0, and the label function is called with that same index.
Rows counted(size_t count, const std::function<std::string(int)>& label)
{
    Rows rows;
    for (int i = 0; i < static_cast<int>(count); ++i)
        rows.push_back({i, label(i)});
    return rows;
}

/// "Button 1", "Button 2" and so on.
Rows numbered(const char* key, size_t count)
{
    // Labels count from 1 but numbers from 0, so tapping "Button 1" writes 0.
    return counted(count, [key](int i) { return formatText("%s%d", tr(key), i + 1); });
}

// The number of a row is the entry's position, so reordering a catalogue changes what a number
// already written refers to.
template <class Entry>
Rows named(const std::vector<Entry>& entries)
{
    return counted(entries.size(), [&](int i) { return tr(entries[i].keyName); });
}

// Takes the table's own keys as numbers, so a gap in the table stays a gap in the pad.
Rows rowsOf(const ChoiceMap& table)
{
    Rows rows;
    for (const auto& [number, entry] : table)
        rows.push_back({number, entry.text()});
    return rows;
}

Rows readingsOf(int type)
{
    if (type == SensorTimer)
        return rowsOf(Catalogues::getMapTimerTypeData());
    if (type == PhoneButtons)
        return numbered("KeyBtn", Catalogues::getVVirBtn().size());
    // The reading is erased from a local copy, so the catalogue keeps it. A flame input that
    // already holds 4 then matches no row and opens with neither label nor selection.
    ChoiceMap readings = Catalogues::getReadingsByType(type);
    if (type == SensorFlame)
        readings.erase(BallSignalStrength);
    return rowsOf(readings);
}

// The list is read when the pad's choices are built, so a sensor that attaches later is not among
// these rows.
Rows attachedSensors(int type)
{
    Rows rows;
    for (const Sensor& sensor : *SensorTool::getInstance()->getSensorList()) {
        if (sensor.type == type)
            rows.push_back({sensor.registerId, sensor.sensorName});
    }
    return rows;
}

// The number of a row is the sensor type itself, which is why choicesOf matches these rows against
// dataType and not dataValue.
Rows phoneSensors()
{
    Rows rows;
    for (const SensorPhoneType type : SensorTool::getInstance()->getSensorPhoneList()) {
        // The time has a block of its own.
        if (type != PhoneTime)
            rows.push_back({type, SensorTool::getSensorNameByType(type, "")});
    }
    return rows;
}

/// Opens with the row of this number chosen, if there is one.
PadChoices choosing(Rows rows, int number, std::optional<std::string> otherwise = {})
{
    // The fallback label goes in first and is replaced only when a row matches. Without a match,
    // selected stays empty even if a label is shown.
    PadChoices choices{std::move(rows), std::move(otherwise)};
    if (const auto row = std::ranges::find(choices.rows, number, &PadChoice::number); row != choices.rows.end()) {
        choices.shown = row->label;
        choices.selected = number;
    }
    return choices;
}

/// Only the exact text of a number names a sensor.
PadChoices choosingSensor(Rows rows, const std::string& text)
{
    // The number must print back as the same text. "7" passes, while "07" or an empty text becomes
    // -1, and NoSensor stays as the label unless a row has that number.
    const int number = parseInteger(text);
    return choosing(std::move(rows), std::to_string(number) == text ? number : -1, tr("NoSensor"));
}

/// Shows the row of this number, or else the first, and chooses none.
PadChoices showing(Rows rows, int number)
{
    // The label is copied before the rows are moved away. There must be at least one row, since
    // front() is read unchecked.
    const std::string first = rows.front().label;
    PadChoices choices = choosing(std::move(rows), number, first);
    choices.selected.reset();
    return choices;
}

// Only a MusicE block names its own group; the sounds of other blocks come from group 0.
PadChoices sounds(const ElementBase& block, int sound)
{
    const auto& groups = Catalogues::getVecMusicTypeType();
    const int group = block.getElementType() == sElementTpye::MusicE ? parseInteger(block.value("musicTypeType")) : 0;
    // A group out of range becomes 0: with three groups, both 3 and -1 do. The rows below are read
    // through this stored index, so it has to be set first.
    programmingData().setCurMusicTypeTypeIndex(group >= 0 && group < std::ssize(groups) ? group : 0);
    Rows rows;
    for (const int number : groups[programmingData().getCurMusicTypeTypeIndex()].vecMusicType)
        rows.push_back({number, tr(MusicType::createWithIndex(number).keyName)});

    // Gives the label of the matching row or of the first one. It stays only if the sound's own
    // key name is empty.
    PadChoices choices = showing(std::move(rows), sound);
    // A file may hold a sound of another group, and that is the one that plays.
    if (const std::string key = MusicType::createWithIndex(sound).keyName; !key.empty())
        choices.shown = tr(key);
    return choices;
}

} // namespace

PadChoices choicesOf(ImputShowType pad, const ElementData& input)
{
    const int value = parseInteger(input.dataValue);
    const int type = parseInteger(input.dataType);
    switch (pad) {
    case ShowScreen: {
        // The label is made from the raw value, so a screen missing from the catalogue is still
        // shown. Nothing is selected.
        PadChoices screens{{}, tr("Screen") + input.dataValue};
        for (const int screen : Catalogues::getVecScreen())
            screens.rows.push_back({screen, formatText("%s%d", tr("Screen"), screen)});
        return screens;
    }
    case ShowGeneralFun:
        // Entry 0 lends its label when the value is unknown, but is not selected then.
        return choosing(rowsOf(Catalogues::getGeneralFunDataMap()), value,
                        Catalogues::getGeneralFunDataMap().at(0).text());
    // The type filters the sensors, and the value then picks one by its register number.
    case ShowSensor: return choosingSensor(attachedSensors(type), input.dataValue);
    case ShowSensorType: return choosing(readingsOf(type), value);
    case ShowPhoneSensor: return choosingSensor(phoneSensors(), input.dataType);
    case ShowRocker: return choosing({{0, tr("KeyBtnTB")}, {1, tr("KeyBtnLR")}}, value);
    case ShowSlider: return choosing(numbered("KeyBtnSlider", Catalogues::getVSliderBtn().size()), value);
    case ShowTimer: return choosing(rowsOf(Catalogues::getMapTimerData()), value);
    case ShowTimerUnit: return choosing(rowsOf(Catalogues::getMapTimerUnitData()), value);
    case ShowRecordingMode: return choosing(rowsOf(Catalogues::getMapRecordTypeData()), value);
    case ShowDataKeyName:
        logDebug("SensorType = %d", type);
        return choosing(rowsOf(Catalogues::getMapBoardDataByType(type)), value);
    case ShowMusicTypeType: return showing(named(Catalogues::getVecMusicTypeType()), value);
    // The owner is dereferenced here, so an input that opens this pad must have one.
    case ShowMusicType: return sounds(*input.ownerElement, value);
    case ShowMidiTypeType: return showing(rowsOf(Catalogues::getInstruments()), value);
    case ShowMidiType: return showing(counted(NoteCount, Catalogues::getNoteImage), value);
    case ShowMidiTones: return showing({{0, tr("CTones")}}, value);
    case ShowMidiChord:
        // Row 0 takes the text of CChord1 and row 6 that of CChord7.
        return showing(counted(ChordCount, [](int i) { return tr(formatText("CChord%d", i + 1)); }), value);
    case ShowPercussion: return showing(named(Catalogues::getVecPercussionType()), value);
    default: return {};
    }
}

} // namespace tumbix
