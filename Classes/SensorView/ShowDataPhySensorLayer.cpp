/*
 * Shows one sensor's readings in a centred card and redraws it when a status event arrives. The
 * constructor loads the layout and wires the close button; initData must follow to set the title,
 * draw the first readings through the subclass's initTx and start listening. The drawing waits for
 * initData because initTx is pure virtual and can't be reached from this constructor.
 */
#include "SensorView/ShowDataPhySensorLayer.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/VisibleRect.h"
#include "Core/Text.h"
#include "Widgets/Button.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

constexpr char CloseButton[] = "Button_2_0";
constexpr float TitleWidth = 500;

} // namespace

ShowDataPhySensorLayer::ShowDataPhySensorLayer(const std::string& layoutName)
{
    initUI(layoutName);
    initClick();
}

void ShowDataPhySensorLayer::initUI(const std::string& layoutName)
{
    layout_ = addChild(loadLayout(skinPath("Scene/sensorScene/" + layoutName)));
    layout_->setAnchor(Middle);
    layout_->setPosition(VisibleRect::center());
    layout_->require("Button_2")->setVisible(false);
    layout_->require<Button>(CloseButton)->setTitle(tr("Yes"));
}

void ShowDataPhySensorLayer::initClick()
{
    layout_->require<Button>(CloseButton)->onClick([this] { removeFromParent(); });
}

void ShowDataPhySensorLayer::initData(const Sensor& sensor)
{
    setRegisterId(sensor.registerId);
    auto* title = layout_->require<Label>("Text_1");
    title->setText(sensor.sensorName);
    GlobalFunction::setScaleByWidth(title, TitleWidth);
    initTx(sensor);
    // The register id is part of the event name, as in "sensorStatus7", so reports from other ids
    // don't reach this view. An event without a Sensor is ignored.
    listen(formatText("%s%d", "sensorStatus", sensor.registerId), [this](const Event& event) {
        if (const auto* reported = event.payload<Sensor>())
            initTx(*reported);
    });
}

float ShowDataPhySensorLayer::valueOf(const SensorStatus& reading)
{
    // The casts keep the low eight bits of each int, so -1 is passed as 255.
    return GlobalFunction::getfloatByChar(uint8_t(reading.valueByte0), uint8_t(reading.valueByte1),
                                          uint8_t(reading.valueByte2));
}

const SensorStatus* ShowDataPhySensorLayer::readingOf(const Sensor& sensor, int itemIndex)
{
    const auto found = std::ranges::find(sensor.readings, itemIndex, &SensorStatus::itemIndex);
    return found == sensor.readings.end() ? nullptr : &*found;
}

} // namespace tumbix
