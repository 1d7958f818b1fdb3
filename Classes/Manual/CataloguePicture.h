#pragma once

#include "Scene/Sprite.h"

namespace tumbix {

/// Shows a picture that the server client fetches, and the mascot until it has arrived or if it is refused.
void showCataloguePicture(Sprite& sprite, const std::string& path);

/// Shows another picture from now on.
void replaceCataloguePicture(Sprite& sprite, const std::string& path);

} // namespace tumbix
