#pragma once

#include "Programming/Core/ElementBase.h"

namespace tumbix {

/// A block that reads from, or writes to, the robot or the phone. Most show the range of their values as a hint.
class SensorElement : public ElementBase {
public:
    using ThreeKeys = std::array<const char*, 3>;

    /// Null where the layout has no hint.
    Label* getTxtInstruction() const { return txtInstruction_; }
    void setTxtInstruction(Label* label) { txtInstruction_ = label; }

protected:
    using ElementBase::ElementBase;

    static constexpr char HintNode[] = "txt_instruction";

    /// Like `initUI`, with the icon at the head of the row. Without a path in the skin it is the layout's own.
    void initRow(std::string_view layout, const std::string& icon, std::vector<RowEntry> table);
    /// The choice of what to read from this type of sensor, which also sets the hint.
    RowEntry readingEntry(std::string_view key, int sensorType, int initial = 0);
    /// Three inputs as whole numbers, or as the codes of the variables that they name, given out in this order.
    std::array<int, 3> threeBytes(const ThreeKeys& keys, bool areVariables) const;
    /// False while no sensor of the block's type is attached.
    bool hasSensor() const { return getSentenceCount() > 0; }

private:
    Label* txtInstruction_ = nullptr;
};

} // namespace tumbix
