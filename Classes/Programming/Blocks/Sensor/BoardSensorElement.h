#pragma once

#include "Programming/Blocks/Sensor/SensorElement.h"

namespace tumbix {

/// Reads from or writes to a module of the expansion board. The type name tells which module, and the chosen function
/// which of the block's inputs are shown.
class BoardSensorElement : public SensorElement {
public:
    explicit BoardSensorElement(std::string_view type);
    void getStatement() override;

private:
    enum class Mode { GetData, SetNumbers, SetVariables, ReadQuantity, WriteQuantity, Nothing };

    int moduleType() const;
    /// One that the module lacks counts as reading its data.
    const DataKeyName& function() const;
    Mode mode() const;

    /// Shows the inputs of the chosen function and gives its name.
    std::string refreshType();
    void setInsString(const std::string& range);
    void show(std::string_view key, bool shown);
    /// Appends the statement of a function that takes three values.
    void emitThree();
};

} // namespace tumbix
