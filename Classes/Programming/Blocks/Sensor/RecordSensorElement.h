#pragma once

#include "Programming/Blocks/Sensor/SensorElement.h"

namespace tumbix {

/// Starts or stops a recording on the robot, or plays it. On older firmware it does nothing but leave a notice.
class RecordSensorElement : public SensorElement {
public:
    RecordSensorElement();
    void getStatement() override;

    // The layout's number and volume settings, which are not offered: no statement carries them.
    void onTouchNumber(Widget& button);
    static void refreshNumber(Widget& button);
    void onSlideVolume(int percent, TouchPhase phase);
    void refreshVolume();
    void setVolumeVisible(bool visible);

private:
    int volumePercent_ = 50;
};

} // namespace tumbix
