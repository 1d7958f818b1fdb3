#pragma once

namespace tumbix {

class Sprite;

/// Where the layout puts a picture from a server or a manual's archive: the square that a picture of the size that
/// docs/server.md gives for that place fills, drawn at the layout's scale.
struct PictureBox {
    /// In pixels of the picture.
    float side = 0;
    float scale = 1;
};

inline constexpr float KitPictureSide = 320;
inline constexpr float ManualPictureSide = 520;
inline constexpr float ChapterPictureSide = 180;

/// Draws the sprite's picture at the box's scale, as the layout wants, unless that would overflow the box: then it is
/// scaled down into the box whole, keeping its proportions, so that it costs no more than its box can show. A picture
/// of the box's size, or a smaller one, is drawn at the box's scale.
void fitIntoBox(Sprite& sprite, const PictureBox& box);

} // namespace tumbix
