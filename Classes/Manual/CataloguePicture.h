#pragma once

#include "Manual/PictureBox.h"
#include "Scene/Sprite.h"

namespace tumbix {

/// Shows a picture that the server client fetches, in the box, and the mascot until it has arrived or if it is refused.
void showCataloguePicture(Sprite& sprite, const std::string& path, const PictureBox& box);

/// Shows another picture from now on.
void replaceCataloguePicture(Sprite& sprite, const std::string& path, const PictureBox& box);

} // namespace tumbix
