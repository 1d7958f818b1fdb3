#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tumbix {

/// The bytes of a bitmap's pixel.
constexpr int Channels = 4;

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
    /// What its decoder will hold besides the picture: a progressive JPEG's coefficients, an interlaced PNG's whole
    /// picture.
    size_t workingBytes = 0;
};

/// What decoding a picture gives, and what it may cost on the way.
struct Decoding {
    /// The picture comes out halved so many times, its rows halved as they are read, so that the whole is never held.
    /// A PNG gives what `Bitmap::halved` would; a JPEG is scaled by its decoder up to three times, which is as sharp
    /// but not the same to the pixel.
    int halvings = 0;
    /// What the decoder may hold besides the result: a progressive JPEG's coefficients, an interlaced PNG's whole
    /// picture. A picture that needs more is refused.
    size_t workingBytes = std::numeric_limits<size_t>::max();
    /// A PNG of more pixels is refused: each is inflated, however small the picture comes out.
    int64_t mostInflatedPixels = std::numeric_limits<int64_t>::max();
    /// Asked as the decoder goes through the file, row by row: once it answers true, the decoding stops and gives
    /// nothing.
    std::function<bool()> stops;
};

/// All three take absolute paths, work on any thread, and know PNG and JPEG (saving: PNG). A header is read by the
/// decoder's own reader, and a picture with a side over 8,192 pixels is refused before it is decoded, as is what the
/// decoding's limits refuse by the header alone; a JPEG of more than 100 scans, each of which is a pass over the whole
/// picture, or whose scans would pass over each coefficient more than 14 times in all, is refused when the scan that
/// goes past starts.
std::optional<PictureHeader> readPictureHeader(const std::string& path, const Decoding& decoding = {});
std::optional<Bitmap> loadBitmap(const std::string& path, const Decoding& decoding = {});
bool saveBitmap(const Bitmap& bitmap, const std::string& path);

/// How often a picture of that size is halved to have at most `pixels` pixels.
int halvingsToFit(int width, int height, int64_t pixels);

} // namespace tumbix
