#pragma once

#include "Widgets/Button.h"

namespace tumbix {

/// Adds what the handle and its editor share: the ground, the title, and the back button and key, which run `back`.
/// Of the buttons for the top right corner it shows and returns the one of this name.
Button* addHandleFrame(Node& screen, std::string_view cornerButton, const std::function<void()>& back);

} // namespace tumbix
