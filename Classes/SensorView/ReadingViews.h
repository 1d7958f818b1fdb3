#pragma once

#include "SensorView/ShowDataPhySensorLayer.h"

#include <map>

namespace tumbix {

/// A reading that is shown as "label:value", with the value's name in brackets if it has one.
struct SensorInstruction {
    std::string label;
    std::map<int, std::string> valueNames;
};

/// A live view whose layout has a text for each reading. A subclass is its table of rows.
class ReadingView : public ShowDataPhySensorLayer {
public:
    void initTx(const Sensor& sensor) override;

protected:
    struct Row {
        int itemIndex = 0;
        std::string node;
        /// A wider text is shrunk to this.
        float width = 0;
        /// Shown until the first reading.
        std::string resting;
        std::function<std::string(const SensorStatus&)> text;
    };

    ReadingView(const std::string& layoutName, std::vector<Row> rows);

    /// Item n goes to the text "txt_show" + n.
    static std::vector<Row> initInsData(float width, const std::vector<SensorInstruction>& instructions);
    static Row numberRow(int itemIndex, std::string node, float width, const SensorInstruction& instruction,
                         const std::string& unit = {});
    static Row keyRow(int itemIndex, std::string node, float width);
    /// Whole when the hundredths are 0, otherwise with two decimals.
    static std::string numberText(const SensorStatus& reading);

private:
    void initOnlyTxt();
    void show(const Row& row, std::string text);

    std::vector<Row> rows_;
};

struct AttitudeSensorLayer : ReadingView {
    AttitudeSensorLayer();
};

struct FireSensorLayer : ReadingView {
    FireSensorLayer();
};

struct PKSensorLayer : ReadingView {
    PKSensorLayer();
};

struct SteeringSensorLayer : ReadingView {
    SteeringSensorLayer();
};

struct LasterSensorLayer : ReadingView {
    LasterSensorLayer();
};

class CampassSensorLayer : public ReadingView {
public:
    CampassSensorLayer();

private:
    static std::string headingText(const SensorStatus& reading);
};

class ColorSensorLayer : public ReadingView {
public:
    ColorSensorLayer();

private:
    static Row channelRow(std::string node, const std::string& letter, int SensorStatus::*byte);
    static std::string colorText(const SensorStatus& reading);
};

/// The six-axis sensor as a dice: the box of the face that is up is the disabled one.
struct LiuzSensorLayer : ShowDataPhySensorLayer {
    LiuzSensorLayer() : ShowDataPhySensorLayer("sensorInfoLayer3.xml") {}
    void initTx(const Sensor& sensor) override;
};

} // namespace tumbix
