#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumbix {

/// Rows from the top; red, green, blue and alpha, premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool isOpaque() const;
    /// Half as wide and high, rounded up.
    Bitmap halved() const;
};

struct PictureHeader {
    int width = 0;
    int height = 0;
    /// The file says that a pixel is a design unit.
    bool singleDensity = false;
};

/// All three take absolute paths, work on any thread, and know PNG and JPEG (saving: PNG). A header is read by the
/// decoder's own reader, and a picture with a side over 8,192 pixels is refused before it is decoded.
std::optional<PictureHeader> readPictureHeader(const std::string& path);
std::optional<Bitmap> loadBitmap(const std::string& path);
bool saveBitmap(const Bitmap& bitmap, const std::string& path);

} // namespace tumbix
