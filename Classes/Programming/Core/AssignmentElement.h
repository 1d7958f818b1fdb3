#pragma once

#include "Programming/Core/ElementBase.h"

namespace tumbix {

/// Variable = operand, operator, operand.
class AssignmentElement : public ElementBase {
public:
    AssignmentElement();
    void getStatement() override;
};

} // namespace tumbix
