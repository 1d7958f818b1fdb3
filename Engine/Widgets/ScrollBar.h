#pragma once

#include "Widgets/ScrollView.h"

namespace tumbix {

/// Makes `bar`, whose first child is its thumb, show where a vertical view stands. It is hidden when nothing scrolls.
void placeScrollBar(const ScrollView& view, Node& bar);

} // namespace tumbix
