/*
 * Supplies the fixed lists from which pads, labels and the compiler choose: sounds, percussion,
 * instruments, timers, sensor readings and board functions. In a ChoiceMap the key is the position
 * that an input stores, while the entry carries a code that may differ from it. Lists that hold
 * text keys are built once and translated when shown. Lists that hold text already translated are
 * built anew at each call, so they follow the current language.
 */
#include "Programming/Core/ProgrammingCatalogues.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "Core/Text.h"
#include "DataExchange/Bluetooth/Sensor.h"
#include "Programming/Core/ElementTypes.h"

namespace tumbix {
namespace {

// The index of the first row below; each further row counts one up, so the 21 rows cover 18 to 38.
// Inserting a row would shift the sounds behind it, both in saved programs and in the groups of
// getVecMusicTypeType.
constexpr int FirstSound = 18;
constexpr std::pair<const char*, float> Sounds[] = {
    {"accelerate", 2.448F}, {"changing_update", 5.513F},
    {"sing", 6.4F},         {"gun", 0.899F},
    {"shooting", 1.841F},   {"heart_break", 1.31F},
    {"boom", 6.022F},       {"angry_fight", 3.299F},
    {"attack", 3.403F},     {"enjoy", 1.583F},
    {"hurt", 2.83F},        {"ring", 2.599F},
    {"warnning", 4.92F},    {"Do", 2.896F},
    {"Re", 3.245F},         {"Mi", 2.8F},
    {"Fa", 3.04F},          {"So", 2.7F},
    {"La", 2.502F},         {"Si", 2.899F},
    {"Do_", 2.598F},
};

constexpr int FirstPercussion = 35;
// Inclusive, so the list has 47 entries.
constexpr int LastPercussion = 81;

struct Quantity {
    const char* keyName = nullptr;
    const char* range = nullptr;
    // Set for quantities that are sent to the module, such as a volume or a switch; the rest are
    // read from it.
    bool written = false;
};

/// Every module has the raw functions 0 and 1; its quantities follow.
ChoiceMap functions(std::initializer_list<Quantity> quantities)
{
    ChoiceMap table{{0, {0, "GetData"}}, {1, {1, "SetData"}}};
    for (const auto& [keyName, range, written] : quantities) {
        // Taken before the insertion, so the first quantity becomes 2 and the second 3: for type
        // 89, Temperature is 2 and Humidity is 3.
        const int index = static_cast<int>(table.size());
        table[index] = {index, keyName, "", range, written};
    }
    return table;
}

struct Reading {
    SensorType type{};
    const char* keyName = nullptr;
    const char* range = nullptr;
    // Joined to the translated name as it stands, to tell apart readings that share a name, such
    // as the three axes.
    const char* suffix = "";
    // A text key whose translation follows the range; null when the range is complete without it.
    const char* unitKey = nullptr;
};

/// Those of one type are numbered in this order.
constexpr Reading Readings[] = {
    {SensorMotor, "EMAngle", "0°~65535°"},
    {SensorMotor, "EMSpeed", "0~130", "", "Unit_r_min"},
    {SensorLaser, "Ranging", "0~1000mm", "mm"},
    {SensorLaser, "Ranging", "0~100cm", "cm"},
    {SensorLaser, "KeyState", "0~1"},
    {SensorColor, "SensorColor", "0~12"},
    {SensorColor, "GrayLeve", "0~100"},
    {SensorColor, "AmbientLight", "0~1000"},
    {SensorColor, "KeyState", "0~1"},
    {SensorFlame, "DistinguishFire", "0~5"},
    {SensorFlame, "FlameIntensity", "0~100"},
    {SensorFlame, "KeyState", "0~1"},
    {SensorFlame, "BallSensorDirection", "0~5"},
    {SensorFlame, "BallSignalStrength", "0~100"},
    {SensorCompass, "MagnetIcntensity", "0°~360°"},
    {SensorCompass, "KeyState", "0~1"},
    {SensorSixAxis, "DicePoints", "1~6"},
    {SensorSixAxis, "KeyState", "0~1"},
    {SensorSixAxis, "Acceleration", "-2000~2000", "X"},
    {SensorSixAxis, "Acceleration", "-2000~2000", "Y"},
    {SensorSixAxis, "Acceleration", "-2000~2000", "Z"},
    {SensorSixAxis, "Gyroscope", "-500~500", "X"},
    {SensorSixAxis, "Gyroscope", "-500~500", "Y"},
    {SensorSixAxis, "Gyroscope", "-500~500", "Z"},
    {SensorPK, "AttackedAngle", "0~8"},
    {SensorPK, "AttackSwitch", "0~255"},
    {SensorServo, "AngleReading", "-160°~160°"},
    {SensorServo, "AngleControl", "-160°~160°"},
};

} // namespace

MusicType MusicType::createWithIndex(int index)
{
    // Index 38 is the last one inside. Outside the table the result carries the index alone,
    // without a name, so callers can still hold it. The signed ssize keeps the comparison free of
    // unsigned conversion.
    if (index < FirstSound || index >= FirstSound + std::ssize(Sounds))
        return {index};
    return {index, Sounds[index - FirstSound].first, Sounds[index - FirstSound].second};
}

PercussionType PercussionType::createWithIndexAndName(int index)
{
    // The text key is made from the index: 35 gives "PercussionName35".
    return {index, formatText("PercussionName%d", index)};
}

std::string DataKeyName::text() const
{
    // An entry has either a key, translated at each call, or a finished text that is shown as it
    // is.
    return keyName.empty() ? showName : tr(keyName);
}

const std::vector<MusicTypeType>& ProgrammingCatalogues::getVecMusicTypeType()
{
    // The numbers are sound indices and must lie within 18 to 38 to have a name: 29 is "ring" and
    // 31 is "Do".
    static const std::vector<MusicTypeType> Groups{{"CommonMusicType", {29, 30}},
                                                   {"RobotMusicType", {18, 19, 20, 21, 22, 23, 24}},
                                                   {"DinosaurMusicType", {25, 26, 27, 28}},
                                                   {"PianoMusicType", {31, 32, 33, 34, 35, 36, 37, 38}}};
    return Groups;
}

const std::vector<PercussionType>& ProgrammingCatalogues::getVecPercussionType()
{
    // The lambda runs once, at the first call; later calls return the same vector.
    static const auto Percussion = [] {
        std::vector<PercussionType> sounds;
        for (int index = FirstPercussion; index <= LastPercussion; ++index)
            sounds.push_back(PercussionType::createWithIndexAndName(index));
        return sounds;
    }();
    return Percussion;
}

const ChoiceMap& ProgrammingCatalogues::getInstruments()
{
    // Key and code differ here: position 1 stands for code 10. Reordering the keys would change
    // what saved positions mean.
    static const ChoiceMap Instruments{{0, {0, "PIANO"}},      {1, {10, "Music box"}}, {2, {32, "BAYSE"}},
                                       {3, {24, "GUITAR"}},    {4, {64, "SAX"}},       {5, {72, "FLUTE"}},
                                       {6, {13, "XYLOPHONE"}}, {7, {40, "VIOLIN"}},    {8, {46, "HARP"}}};
    return Instruments;
}

std::string ProgrammingCatalogues::getNoteImage(int position)
{
    // Positions count from 0 and pictures from 1, so position 0 loads the picture ending in 001.
    return skinPath(formatText("Texture/ProgrammingUI/Midi/num/ui_progress_num_%03d.png", position + 1));
}

const ChoiceMap& ProgrammingCatalogues::getGeneralFunDataMap()
{
    // The key is left empty, so the function names are shown untranslated.
    static const ChoiceMap Functions{{0, {16, "", "abs"}}, {1, {17, "", "sqrt"}}, {2, {18, "", "random"}}};
    return Functions;
}

ChoiceMap ProgrammingCatalogues::getMapTimerData()
{
    const auto name = [](int timer) { return formatText("%s%d", tr("VS0x32"), timer); };
    // Translated here, with the timer's number added; a static table would keep the language of
    // its first use.
    return {{0, {0, "", name(0)}}, {1, {1, "", name(1)}}};
}

ChoiceMap ProgrammingCatalogues::getMapTimerTypeData()
{
    return {{0, {0, "", tr("GetValue")}}, {1, {1, "", tr("Reset")}}};
}

const ChoiceMap& ProgrammingCatalogues::getMapTimerUnitData()
{
    static const ChoiceMap Units{{0, {0, "", "us"}}, {1, {1, "", "ms"}}, {2, {2, "", "s"}}};
    return Units;
}

const ChoiceMap& ProgrammingCatalogues::getMapRecordTypeData()
{
    // Positions 0 to 2 stand for codes 4 to 6. The names are keys, so the table can be static.
    static const ChoiceMap Actions{{0, {4, "StartRecording"}}, {1, {5, "ExitRecording"}}, {2, {6, "PlayRecording"}}};
    return Actions;
}

ChoiceMap ProgrammingCatalogues::getReadingsByType(int type)
{
    ChoiceMap table;
    for (const Reading& reading : Readings) {
        if (reading.type != type)
            continue;
        // Counts only the readings of this type. For SensorLaser, the mm reading is 0, the cm
        // reading is 1 and KeyState is 2, so a new reading belongs behind the others of its type.
        // A type without readings gives an empty map.
        const int index = static_cast<int>(table.size());
        const std::string unit = reading.unitKey ? tr(reading.unitKey) : "";
        // The name is already translated and joined with its suffix, so it goes in as finished
        // text with an empty key.
        table[index] = {index, "", tr(reading.keyName) + reading.suffix, reading.range + unit};
    }
    return table;
}

const std::map<std::string, int>& ProgrammingCatalogues::getMapBoardS()
{
    using namespace sElementTpye;
    static const std::map<std::string, int> Boards{{HumitureSE, 89}, {PhotosensitiveSE, 91}, {TouchSE, 97},
                                                   {BuzzerSE, 115},  {RGBSE, 117},           {NixieTubeSE, 118}};
    return Boards;
}

int ProgrammingCatalogues::getBoardTypeByName(const std::string& name)
{
    // 0 stands for a name without a board type; it is not a key of the function tables.
    return getMapBoardS().contains(name) ? getMapBoardS().at(name) : 0;
}

const ChoiceMap& ProgrammingCatalogues::getMapBoardDataByType(int type)
{
    // Built at the first call and kept, so the returned reference stays valid. Types with an empty
    // list, such as 119, offer just the two raw functions.
    static const std::map<int, ChoiceMap> Tables{
        {89, functions({{"Temperature", "0.00°~125.00°"}, {"Humidity", "0.00%RH~100.00%RH"}})},
        {90, functions({{"HallSwitchState", "0~1"}})},
        {91, functions({{"AmbientLightIntensity", "0~1000"}})},
        {92, functions({{"KeyState", "0~1"}})},
        {93, functions({{"TiltSwitchState", "0~1"}})},
        {94, functions({{"VibrationIntensity", "0~3"}})},
        {95, functions({{"GasConcentration", "300ppm~10000ppm"}})},
        {96, functions({{"PhotocouplerSState", "0~1"}})},
        {97, functions({{"TouchSStatus", "0~1"}})},
        {98, functions({{"Somatosensation", "0~1"}})},
        {99, functions({{"SmokeDensity", "0~10000ppm"}})},
        {100, functions({{"GateMagneticState", "0~1"}})},
        {101, functions({{"LaserState", "0~1"}})},
        {102, functions({{"AtmosphericP", "0.00~120.00Kpa"}, {"Altitude", "0~12000M"}})},
        {115, functions({{"VoiceVolume", "0~100", true}})},
        {116, functions({{"BrightSwitch", "0~1", true}})},
        {117, functions({{"RGBControl", "", true}})},
        {118, functions({{"DisplayControl", "0~999", true}})},
        {119, functions({})},
        {120, functions({{"SwitchControl", "0~1", true}})},
        {122, functions({})},
        {123, functions({})},
        {124, functions({{"LaserControl", "0~1", true}})},
        {138, functions({})},
    };
    // A type that is not listed gets the table with the lowest key, that of 89, so the caller
    // always has entries to show.
    return Tables.contains(type) ? Tables.at(type) : Tables.begin()->second;
}

} // namespace tumbix
