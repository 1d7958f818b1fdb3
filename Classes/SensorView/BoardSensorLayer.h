#pragma once

#include "SensorView/ShowDataPhySensorLayer.h"

namespace tumbix {

/// The live view of any module of the expansion board. It gains a row when a quantity is first reported.
class BoardSensorLayer : public ShowDataPhySensorLayer {
public:
    BoardSensorLayer();

    /// A picture of the skin.
    static std::string iconOf(int type);

    void initTx(const Sensor& sensor) override;

private:
    static std::string valueText(const SensorStatus& reading);
    void refreshData(const std::string& rowName, const std::string& label, const std::string& value);
    void layOutRows();

    Node* panel_ = nullptr;
};

} // namespace tumbix
