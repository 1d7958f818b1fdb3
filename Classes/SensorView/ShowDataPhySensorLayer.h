#pragma once

#include "DataExchange/Bluetooth/Sensor.h"
#include "Scene/Label.h"
#include "Scene/Layer.h"

namespace tumbix {

/// The frame of every live view: a titled card with a close button that redraws whenever its sensor reports.
class ShowDataPhySensorLayer : public Layer {
public:
    /// Binds the view to the sensor and draws the readings that it holds so far.
    void initData(const Sensor& sensor);
    virtual void initTx(const Sensor& sensor) = 0;

    int getRegisterId() const { return registerId_; }
    void setRegisterId(int value) { registerId_ = value; }

protected:
    /// `layoutName` is a file of "Scene/sensorScene/".
    explicit ShowDataPhySensorLayer(const std::string& layoutName);

    Node& layout() const { return *layout_; }
    static float valueOf(const SensorStatus& reading);
    /// Null until the sensor has reported that item.
    static const SensorStatus* readingOf(const Sensor& sensor, int itemIndex);

private:
    void initUI(const std::string& layoutName);
    void initClick();

    Node* layout_ = nullptr;

    int registerId_ = 0;
};

} // namespace tumbix
