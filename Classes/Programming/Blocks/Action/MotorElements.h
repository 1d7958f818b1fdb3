#pragma once

#include "Programming/Core/ElementBase.h"

namespace tumbix {

/// Runs the motor on one port at a speed, for a time or an amount of rotation.
class MotorElement : public ElementBase {
public:
    /// The kind of motor, and what its run is measured in.
    struct Model;
    struct Amount;

    void getStatement() override;

protected:
    MotorElement(std::string_view type, const Model& model, const Amount& amount, const char* amountCaption);

private:
    const Model& model_;
    const Amount& amount_;
};

class EMTimeElement : public MotorElement {
public:
    EMTimeElement();
};

/// For the second model of motor.
class EMMVTimeElement : public MotorElement {
public:
    EMMVTimeElement();
};

class EMAngleElement : public MotorElement {
public:
    EMAngleElement();
};

class EMCircleElement : public MotorElement {
public:
    EMCircleElement();
};

} // namespace tumbix
