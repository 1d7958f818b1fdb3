/*
 * Loads, saves and shrinks pictures. Reading looks at a file's first bytes, not its extension, and
 * hands the open file to the PNG or JPEG decoder; a file that cannot be opened or is of neither
 * kind gives nothing. Saving encodes to memory first and then writes the finished bytes in one
 * step.
 */
#include "Render/Bitmap.h"

#include "Render/Halving.h"
#include "Render/PictureFiles.h"
#include "Services/Files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <png.h>

namespace tumbix {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File open(const std::string& path, const char* mode = "rb")
{
    return {std::fopen(path.c_str(), mode), std::fclose};
}

enum class Kind { Unknown, Png, Jpeg };

/// From the first bytes, after which the file is where it started.
Kind kindOf(std::FILE* file)
{
    constexpr std::array<uint8_t, 2> JpegStart{0xFF, 0xD8};
    std::array<uint8_t, 8> start{};
    const size_t startBytes = std::fread(start.data(), 1, start.size(), file);
    // The decoders read from the start, signature included.
    std::rewind(file);
    if (png_sig_cmp(start.data(), 0, startBytes) == 0)
        return Kind::Png;
    return std::equal(JpegStart.begin(), JpegStart.end(), start.begin()) ? Kind::Jpeg : Kind::Unknown;
}

} // namespace

bool Bitmap::isOpaque() const
{
    // Two pixels at a time: a large picture is scanned on the main thread as it is uploaded.
    constexpr uint64_t Alphas = 0xFF000000FF000000;
    size_t at = 0;
    for (uint64_t two = 0; at + sizeof two <= pixels.size(); at += sizeof two) {
        // Loaded on a little-endian machine, the mask covers bytes 3 and 7, the alphas of both
        // pixels. The copy avoids reading a misaligned integer.
        std::memcpy(&two, &pixels[at], sizeof two);
        if ((two & Alphas) != Alphas)
            return false;
    }
    // At most one pixel is left, when their number is odd: of 3 pixels the loop above takes 8
    // bytes, and byte 11 is the last alpha.
    for (at += Channels - 1; at < pixels.size(); at += Channels) {
        if (pixels[at] != 255)
            return false;
    }
    return true;
}

Bitmap Bitmap::halved() const
{
    Bitmap half{halvedSide(width, 1), halvedSide(height, 1)};
    half.pixels.resize(size_t(half.width) * half.height * Channels);
    const size_t stride = size_t(width) * Channels;
    for (int y = 0; y < height; y += 2) {
        const uint8_t* upper = pixels.data() + y * stride;
        // The last row of an odd height is paired with itself: of 5 rows, row 4 serves as both
        // upper and lower and gives row 2.
        halveRows(upper, y + 1 < height ? upper + stride : upper, width,
                  half.pixels.data() + size_t(y / 2) * half.width * Channels);
    }
    return half;
}

std::optional<PictureHeader> readPictureHeader(const std::string& path, const Decoding& decoding)
{
    const File file = open(path);
    switch (file ? kindOf(file.get()) : Kind::Unknown) {
    case Kind::Png: return readPngHeader(file.get(), decoding);
    case Kind::Jpeg: return readJpegHeader(file.get());
    case Kind::Unknown: break;
    }
    return std::nullopt;
}

std::optional<Bitmap> loadBitmap(const std::string& path, const Decoding& decoding)
{
    const File file = open(path);
    switch (file ? kindOf(file.get()) : Kind::Unknown) {
    case Kind::Png: return decodePng(file.get(), decoding);
    case Kind::Jpeg: return decodeJpeg(file.get(), decoding);
    case Kind::Unknown: break;
    }
    return std::nullopt;
}

bool saveBitmap(const Bitmap& bitmap, const std::string& path)
{
    // Made in memory and written whole or not at all: a file cut short would pass for a picture until it is read.
    char* bytes = nullptr;
    size_t size = 0;
    std::FILE* memory = open_memstream(&bytes, &size);
    if (!memory)
        return false;
    const bool isEncoded = writePng(memory, bitmap);
    // Closing gives `bytes` and `size` their final values, so it comes before either is used, and
    // it happens even if encoding failed.
    const bool isClosed = std::fclose(memory) == 0;
    const std::unique_ptr<char, decltype(&std::free)> owned(bytes, std::free);
    return isEncoded && isClosed && files::writeAtomically(path, {bytes, size});
}

int halvingsToFit(int width, int height, int64_t pixels)
{
    int halvings = 0;
    // For 4000 by 3000 and a limit of 1,000,000, the products are 12,000,000, 3,000,000 and
    // 750,000, so the answer is 2. Sides round up and stay at least 1, so a limit below 1 is
    // raised to 1 to let the loop end.
    while (int64_t{halvedSide(width, halvings)} * halvedSide(height, halvings) > std::max<int64_t>(pixels, 1))
        ++halvings;
    return halvings;
}

} // namespace tumbix
