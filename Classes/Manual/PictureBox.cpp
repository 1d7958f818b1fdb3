#include "Manual/PictureBox.h"

#include "Scene/Sprite.h"

namespace tumbix {

void fitIntoBox(Sprite& sprite, const PictureBox& box)
{
    const auto [width, height] = sprite.size();
    const float longest = std::max(width, height);
    sprite.setScale(longest > box.side ? box.scale * box.side / longest : box.scale);
}

} // namespace tumbix
