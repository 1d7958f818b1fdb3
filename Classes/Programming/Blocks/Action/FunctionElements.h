#pragma once

#include "Programming/Core/ElementBase.h"

namespace tumbix {

/// Variable = a trigonometric function of an operand.
class TrigElement : public ElementBase {
public:
    TrigElement();
    void getStatement() override;
};

/// Variable = the arc tangent of two operands.
class TrigElement2 : public ElementBase {
public:
    TrigElement2();
    void getStatement() override;
};

/// Variable = the magnitude or the root of an operand, or a random number up to it.
class GeneralFunElement : public ElementBase {
public:
    GeneralFunElement();
    void getStatement() override;
};

/// Variable = a random number between two operands, which are sent in the order given.
class RanAssignmentElement : public ElementBase {
public:
    RanAssignmentElement();
    void getStatement() override;
};

} // namespace tumbix
