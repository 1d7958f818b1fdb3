#pragma once

#include "Programming/Core/ElementBase.h"

namespace tumbix {

/// Variable = operand.
class VarAssignmentElement : public ElementBase {
public:
    VarAssignmentElement();
    void getStatement() override;
};

/// Adds one to a variable, or takes one away.
class VarSelfAssignmentElement : public ElementBase {
public:
    VarSelfAssignmentElement();
    void getStatement() override;
};

/// Shows a variable on a screen of the run-time panel.
class VarShowElement : public ElementBase {
public:
    VarShowElement();
    void getStatement() override;
};

} // namespace tumbix
