/*
 * Drives sensor views from tables of rows, where a row joins a reading's item index to a label in
 * the layout and a function that makes its text. ReadingView shows the resting texts when it is
 * built, and initTx then overwrites the rows whose item the sensor has reported. Most views here
 * are just a constructor that lists its rows, through initInsData when items and labels are
 * numbered alike, or one by one. LiuzSensorLayer writes no text and switches check boxes instead.
 */
#include "SensorView/ReadingViews.h"

#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "Core/Log.h"

namespace tumbix {
namespace {

/// The texts of these keys, for the values from 0 on.
std::map<int, std::string> named(std::initializer_list<const char*> keys)
{
    std::map<int, std::string> names;
    // The size is taken before the insertion, so the first key gets 0. The order of the list is
    // therefore the meaning of the values.
    for (const char* key : keys)
        names.emplace(int(names.size()), tr(key));
    return names;
}

SensorInstruction keyState()
{
    return {tr("KeyState"), named({"Release", "PressDown"})};
}

// Names the values 0 to 5; a value beyond them is shown without a name.
SensorInstruction direction(const char* key)
{
    return {tr(key), named({"Null", "Left1", "Left2", "Center", "Right1", "Right2"})};
}

std::string angleText(const std::string& number)
{
    constexpr std::string_view Placeholder = "%s";
    std::string text = tr("sensor_campass_angle");
    // A translation without the placeholder is returned unchanged, and the number is then not
    // shown.
    if (const size_t place = text.find(Placeholder); place != std::string::npos)
        text.replace(place, Placeholder.size(), number);
    return text;
}

} // namespace

ReadingView::ReadingView(const std::string& layoutName, std::vector<Row> rows)
    : ShowDataPhySensorLayer(layoutName), rows_(std::move(rows))
{
    // Needs rows_, which the initialiser list has filled by now.
    initOnlyTxt();
}

void ReadingView::initOnlyTxt()
{
    for (const Row& row : rows_)
        show(row, row.resting);
}

void ReadingView::initTx(const Sensor& sensor)
{
    // A row without a reading keeps its last text. Several rows may share one item, as the colour
    // channels do.
    for (const Row& row : rows_) {
        if (const SensorStatus* reading = readingOf(sensor, row.itemIndex))
            show(row, row.text(*reading));
    }
}

void ReadingView::show(const Row& row, std::string text)
{
    // A row whose label is missing from the layout is skipped. The scaling follows the text, as it
    // depends on the new width.
    if (auto* label = layout().find<Label>(row.node)) {
        label->setText(std::move(text));
        GlobalFunction::setScaleByWidth(label, row.width);
    }
}

std::string ReadingView::numberText(const SensorStatus& reading)
{
    const float value = valueOf(reading);
    // The third byte chooses the form: at 0 the value is cut to a whole number, otherwise it gets
    // two decimals, as in "12.50".
    return reading.valueByte2 == 0 ? std::to_string(truncateToInt(value)) : formatText("%.2f", value);
}

std::vector<ReadingView::Row> ReadingView::initInsData(float width, const std::vector<SensorInstruction>& instructions)
{
    std::vector<Row> rows;
    rows.reserve(instructions.size());
    // The place in the list sets both the item and the label: the third instruction reads item 2
    // and writes to txt_show2. Inserting one in the middle shifts those after it.
    for (const SensorInstruction& instruction : instructions)
        rows.push_back(numberRow(int(rows.size()), formatText("txt_show%d", rows.size()), width, instruction));
    return rows;
}

ReadingView::Row ReadingView::numberRow(int itemIndex, std::string node, float width,
                                        const SensorInstruction& instruction, const std::string& unit)
{
    // Instruction and unit are captured by value, because the row outlives the arguments it was
    // made from.
    const auto text = [instruction, unit](const SensorStatus& reading) {
        // The name is looked up by the whole part, so 1.7 finds the name of 1. A name takes the
        // place of the unit: "label:1(name)", but "label:25cm" where there is none.
        const auto name = instruction.valueNames.find(truncateToInt(valueOf(reading)));
        const std::string suffix = name == instruction.valueNames.end() ? unit : formatText("(%s)", name->second);
        return formatText("%s:%s%s", instruction.label, numberText(reading), suffix);
    };
    return {itemIndex, std::move(node), width, instruction.label + ":", text};
}

ReadingView::Row ReadingView::keyRow(int itemIndex, std::string node, float width)
{
    // Unlike the table of keyState, this names every value other than 0 as pressed, so 2 gives
    // "2(PressDown)".
    const auto text = [](const SensorStatus& reading) {
        const int state = truncateToInt(valueOf(reading));
        return formatText("%s:%d(%s)", tr("KeyState"), state, tr(state == 0 ? "Release" : "PressDown"));
    };
    return {itemIndex, std::move(node), width, tr("KeyState") + ":", text};
}

// Item 0 is the dice points, 1 the key, 2 to 4 the acceleration and 5 to 7 the gyroscope.
AttitudeSensorLayer::AttitudeSensorLayer()
    : ReadingView("AttitudeSensorLayer.xml", initInsData(168, {{tr("DicePoints")},
                                                               keyState(),
                                                               {tr("Acceleration") + "X"},
                                                               {tr("Acceleration") + "Y"},
                                                               {tr("Acceleration") + "Z"},
                                                               {tr("Gyroscope") + "X"},
                                                               {tr("Gyroscope") + "Y"},
                                                               {tr("Gyroscope") + "Z"}}))
{
}

FireSensorLayer::FireSensorLayer()
    : ReadingView("fireSensorLayer.xml", initInsData(280, {direction("DistinguishFire"),
                                                           {tr("FlameIntensity")},
                                                           keyState(),
                                                           direction("BallSensorDirection")}))
{
}

// The names cover the values 0 to 8, with Null for 0.
PKSensorLayer::PKSensorLayer()
    : ReadingView("PKSensorLayer.xml",
                  initInsData(260, {{tr("AttackedAngle"), named({"Null", "PKSType1", "PKSType2", "PKSType3", "PKSType4",
                                                                 "PKSType5", "PKSType6", "PKSType7", "PKSType8"})}}))
{
}

SteeringSensorLayer::SteeringSensorLayer()
    : ReadingView("SteeringSensorLayer.xml", initInsData(280, {SensorInstruction{tr("AngleReading")}}))
{
}

// The items are 1 and 2 here and the labels have names of their own, so initInsData, which counts
// from 0, does not fit.
LasterSensorLayer::LasterSensorLayer()
    : ReadingView("sensorInfoLayer1.xml",
                  {numberRow(1, "Text_2", 250, {tr("sensor_laster_distance1")}, "cm"), keyRow(2, "Text_3", 250)})
{
}

// The heading has its own text function and rests at an angle of 0.
CampassSensorLayer::CampassSensorLayer()
    : ReadingView("sensorInfoLayer2.xml", {{0, "Text_2", 260, angleText("0"), headingText}, keyRow(1, "Text_3", 260)})
{
}

std::string CampassSensorLayer::headingText(const SensorStatus& reading)
{
    struct Sector {
        float upTo;
        const char* key;
    };
    // The limits must stay in ascending order for the binary search. North stands at both ends
    // because the circle closes there.
    constexpr Sector Sectors[] = {{22, "North"},      {67, "Northeast"},  {112, "East"},
                                  {157, "Southeast"}, {202, "South"},     {247, "Southwest"},
                                  {292, "West"},      {338, "Northwest"}, {360, "North"}};
    // Finds the first limit that is not below the heading: 22 is still North, 22.5 is Northeast
    // and 350 is North again. Above 360 there is no sector, and the angle stands without a name.
    const auto* sector = std::ranges::lower_bound(Sectors, valueOf(reading), {}, &Sector::upTo);
    return angleText(numberText(reading)) + (sector == std::end(Sectors) ? "" : formatText("(%s)", tr(sector->key)));
}

// The three channels all read item 2, each a different byte of it. The colour row has an empty
// resting text, so nothing shows there before the first reading.
ColorSensorLayer::ColorSensorLayer()
    : ReadingView("colorSensor.xml", {{0, "ctx", 280, "", colorText},
                                      numberRow(1, "htx", 280, {tr("sensor_color_grayscale")}),
                                      channelRow("rtx", "R", &SensorStatus::valueByte0),
                                      channelRow("gtx", "G", &SensorStatus::valueByte1),
                                      channelRow("btx", "B", &SensorStatus::valueByte2),
                                      numberRow(3, "jtx", 280, {tr("sensor_color_ambientlight")}),
                                      keyRow(4, "txt_keyState", 280)})
{
    GlobalFunction::LayoutChangeLanguage(&layout());
}

// The member pointer picks the byte when the text is made, so one function serves all three
// channels.
ReadingView::Row ColorSensorLayer::channelRow(std::string node, const std::string& letter, int SensorStatus::*byte)
{
    return {2, std::move(node), 100, letter + ":",
            [letter, byte](const SensorStatus& reading) { return formatText("%s: %d", letter, reading.*byte); }};
}

std::string ColorSensorLayer::colorText(const SensorStatus& reading)
{
    const int color = truncateToInt(valueOf(reading));
    // The number is part of the text's key: colour 3 looks up sensor_color_3.
    return formatText("%d(%s)", color, trData(formatText("sensor_color_%d", color)));
}

void LiuzSensorLayer::initTx(const Sensor& sensor)
{
    constexpr int Faces = 6;
    const SensorStatus* reading = readingOf(sensor, 0);
    // The first byte is the high one: 0 and 3 give 3, 1 and 4 give 260. Without a reading the face
    // is 0.
    const int face = reading ? reading->valueByte0 << 8 | reading->valueByte1 : 0;
    logDebug("六轴数据 = %d", face);
    for (int number = 1; number <= Faces; ++number) {
        if (auto* box = layout().child<Widget>(formatText("CheckBox_%d", number)))
            box->setEnabled(number != std::max(face, 1));
    }
}

} // namespace tumbix
