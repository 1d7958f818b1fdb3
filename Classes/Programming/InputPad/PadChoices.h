#pragma once

#include "Programming/Core/ElementData.h"

#include <optional>
#include <vector>

namespace tumbix {

struct PadChoice {
    /// What OK writes, and the tag of the choice's button.
    int number = 0;
    /// For a note, the path of its picture.
    std::string label;
};

/// What a list pad offers for one input.
struct PadChoices {
    std::vector<PadChoice> rows;
    /// The label that the pad opens with; without one, the value box keeps the text of its layout.
    std::optional<std::string> shown = {};
    /// What OK writes when no row is tapped. Most pads then write nothing.
    std::optional<int> selected = {};
};

/// Empty for a pad that is no list.
PadChoices choicesOf(ImputShowType pad, const ElementData& input);

} // namespace tumbix
