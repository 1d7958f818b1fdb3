#pragma once

#include "Programming/Blocks/Sensor/SensorElement.h"

namespace tumbix {

/// Reads a control of the run-time panel, which shows just the controls that the program reads.
class PanelElement : public SensorElement {
protected:
    using SensorElement::SensorElement;

    /// The row of a control that has one value.
    void initControl(const char* icon, ImputShowType pad, InputText name, const char* range);
    /// Puts the control on the panel and appends the statement that reads it.
    void readControl(std::string_view variableKey, int item, Jumps to);
};

/// Reads an on-screen button, as 0 or 1.
class VirBtnSensorElement : public PanelElement {
public:
    VirBtnSensorElement();
    void getStatement() override;
};

/// Reads an on-screen slider, from -100 to 100.
class SliderBtnSensorElement : public PanelElement {
public:
    SliderBtnSensorElement();
    void getStatement() override;
};

/// Reads the two directions of an on-screen rocker. Its second statement has the index of its hidden partner.
class RockerBtnSensorElement : public PanelElement {
public:
    RockerBtnSensorElement();
    void getStatement() override;

    Label* getTxtTop() const { return txtTop_; }
    void setTxtTop(Label* label) { txtTop_ = label; }
    Label* getTxtBottom() const { return txtBottom_; }
    void setTxtBottom(Label* label) { txtBottom_ = label; }

private:
    Label* txtTop_ = nullptr;
    Label* txtBottom_ = nullptr;
};

/// The rocker block's partner. One that a file holds without its rocker block takes no room and no index.
class RockerBtnSensorElement2 : public ElementBase {
public:
    RockerBtnSensorElement2();

protected:
    void becomePartner() override;
};

} // namespace tumbix
