#pragma once

#include "Programming/Core/ContainerElement.h"

namespace tumbix {

/// A container that compiles to its condition's test: the next index leads into the first branch, the alternative
/// into the second or past the block.
class ConditionElement : public ContainerElement {
public:
    void resetProNextIndex() override { setJumps({indexOfBranch(CopyCenter1), indexOfBranch(CopyCenter2)}); }
    void getStatement() override;

protected:
    ConditionElement(std::string_view type, std::string_view layout);
    void refreshImgFrameSize() override;

private:
    ElementBase& shownCondition() const;
};

/// If, else.
class ConditionElement1 : public ConditionElement {
public:
    ConditionElement1();
};

/// If.
class ConditionElement2 : public ConditionElement {
public:
    ConditionElement2();
    void getStatement() override;
};

/// The condition that compares a variable with a number or another variable.
class ConContainElement : public ElementBase {
public:
    ConContainElement();
    void getStatement() override;
};

/// The condition that is always true or always false; every if block starts with one.
class TrueElement : public ElementBase {
public:
    TrueElement();
    void getStatement() override;
};

} // namespace tumbix
