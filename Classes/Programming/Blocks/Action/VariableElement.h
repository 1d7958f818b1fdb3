#pragma once

#include "Programming/Core/ElementBase.h"

namespace tumbix {

/// The data block: a variable that stands in for the number of the input that it is dropped on.
class VariableElement : public ElementBase {
public:
    VariableElement() : ElementBase(sElementTpye::VariableE)
    {
        initUI("VariableElementNode", InputMap::Default, {row::variable("Variable", "img_programFrame")});
        setUserObject(entry("Variable").data);
    }
};

} // namespace tumbix
