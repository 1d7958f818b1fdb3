/*
 * Keeps a table of motor choices, one record per direction, and stores it in the settings as one
 * flat JSON array. Directions count from 0 and motors from 1, and has() guards both reading and
 * writing. ReadFile goes through addRocEditor, so stored data meets the same bounds.
 */
#include "Handle/DataProcessing.h"

#include "AppShell/GlobalFunction.h"
#include "Core/Log.h"
#include "Services/Settings.h"

namespace tumbix {
namespace {

constexpr char StoredTableKey[] = "joystickInfo";
constexpr char EntriesKey[] = "control";
// The order gives motor numbers 1 to 4 and also the order in storage; changing it would reassign
// saved values.
constexpr std::array MotorFields{&RockerEditor::MotorA, &RockerEditor::MotorB, &RockerEditor::MotorC,
                                 &RockerEditor::MotorD};

} // namespace

void DataProcessing::ResetMotor()
{
    m_roceditor = {{2, 1, 1, 1}, {1, 2, 2, 2}, {1, 1, 1, 1}, {2, 2, 2, 2}};
}

bool DataProcessing::has(int direction, int motor) const
{
    return direction >= 0 && direction < std::ssize(m_roceditor) && motor >= 1 && motor <= MotorCount;
}

void DataProcessing::addRocEditor(int direction, int motor, int value)
{
    if (has(direction, motor))
        m_roceditor[direction].*MotorFields[motor - 1] = value;
}

int DataProcessing::choice(int direction, int motor) const
{
    // 0 stands for a place outside the table.
    return has(direction, motor) ? m_roceditor[direction].*MotorFields[motor - 1] : 0;
}

void DataProcessing::SaveFile() const
{
    rapidjson::Document document(rapidjson::kObjectType);
    rapidjson::Value entries(rapidjson::kArrayType);
    // Written record by record: direction 1, motor 3 lands at index 1 * 4 + 2 = 6, which ReadFile
    // splits back.
    for (const RockerEditor& record : m_roceditor) {
        for (const auto field : MotorFields)
            entries.PushBack(record.*field, document.GetAllocator());
    }
    GlobalFunction::addMemberToObject(document, EntriesKey, entries, document.GetAllocator());

    const std::string text = writeJson(document);
    logDebug("string == %s", text);
    Settings::getInstance()->setString(StoredTableKey, text);
}

void DataProcessing::ReadFile()
{
    const std::string text = Settings::getInstance()->getString(StoredTableKey);
    logDebug("infos == %s", text);
    // With nothing stored yet, the table in memory becomes the stored one.
    if (text.empty())
        return SaveFile();

    const JsonDocument document(text);
    const std::vector<JsonView> entries = document[EntriesKey].items();
    for (int index = 0; index < std::ssize(entries); ++index) {
        // An entry that is no integer keeps the value already in the table.
        if (const auto value = entries[index].integer())
            addRocEditor(index / MotorCount, index % MotorCount + 1, *value);
        if (index < MotorCount)
            logDebug("m_roceditor.at(0).MotorA = %d", choice(HandleUp, 1));
    }
}

} // namespace tumbix
