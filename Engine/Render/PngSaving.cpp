/*
 * Writes a bitmap as a PNG row by row: each row is copied, its copy turned back to plain colours
 * and then encoded, so that the bitmap stays premultiplied.
 */
#include "Render/PictureFiles.h"

#include "Render/PngStructs.h"
#include "Render/Premultiplied.h"

#include <png.h>

#include <algorithm>
#include <vector>

namespace tumbix {
namespace {

/// Red, green, blue and alpha of eight bits, each row through `row`, its colours as a PNG holds them: not
/// premultiplied.
bool writeRows(PngStructs& png, const Bitmap& bitmap, std::vector<uint8_t>& row)
{
    if (!png.info || setjmp(png_jmpbuf(png.codec)) != 0)
        return false;
    png_set_IHDR(png.codec, png.info, static_cast<png_uint_32>(bitmap.width), static_cast<png_uint_32>(bitmap.height),
                 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png.codec, png.info);
    const size_t stride = size_t(bitmap.width) * Channels;
    row.resize(stride);
    for (size_t start = 0; start < bitmap.pixels.size(); start += stride) {
        std::copy_n(&bitmap.pixels[start], stride, row.begin());
        for (size_t at = 0; at < stride; at += Channels) {
            // Opaque pixels are stored as they are. A stored 64 under alpha 128 becomes (64 * 255
            // + 64) / 128 = 128.
            for (int channel = 0; channel < 3 && row[at + 3] != 255; ++channel)
                row[at + channel] = unpremultiplied(row[at + channel], row[at + 3]);
        }
        png_write_row(png.codec, row.data());
    }
    png_write_end(png.codec, nullptr);
    return true;
}

} // namespace

bool writePng(std::FILE* file, const Bitmap& bitmap)
{
    // `writeRows` reads a whole stride from each start, and would run past the end of pixels that
    // do not fill their last row.
    if (bitmap.pixels.size() != size_t(bitmap.width) * bitmap.height * Channels)
        return false;
    PngStructs png(file, PngStructs::Way::Write);
    // Made here, since a longjmp out of `writeRows` would skip its destructor there.
    std::vector<uint8_t> row;
    return writeRows(png, bitmap, row);
}

} // namespace tumbix
