#include "Render/PictureFiles.h"

#include "Render/Premultiplied.h"

#include <png.h>

#include <algorithm>
#include <vector>

namespace tumbix {
namespace {

[[noreturn]] void leavePngWriter(png_structp writer, png_const_charp)
{
    png_longjmp(writer, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

/// The encoder's structures, writing to the file.
class PngWriter {
public:
    explicit PngWriter(std::FILE* file)
        : writer(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePngWriter, ignorePngWarning)),
          info(writer ? png_create_info_struct(writer) : nullptr)
    {
        if (info)
            png_init_io(writer, file);
    }
    ~PngWriter() { png_destroy_write_struct(&writer, &info); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    png_structp writer = nullptr;
    png_infop info = nullptr;
};

/// Red, green, blue and alpha of eight bits, each row through `row`, its colours as a PNG holds them: not
/// premultiplied.
bool writeRows(PngWriter& png, const Bitmap& bitmap, std::vector<uint8_t>& row)
{
    if (!png.info || setjmp(png_jmpbuf(png.writer)) != 0)
        return false;
    png_set_IHDR(png.writer, png.info, static_cast<png_uint_32>(bitmap.width), static_cast<png_uint_32>(bitmap.height),
                 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png.writer, png.info);
    const size_t stride = size_t(bitmap.width) * Channels;
    row.resize(stride);
    for (size_t start = 0; start < bitmap.pixels.size(); start += stride) {
        std::copy_n(&bitmap.pixels[start], stride, row.begin());
        for (size_t at = 0; at < stride; at += Channels) {
            for (int channel = 0; channel < 3 && row[at + 3] != 255; ++channel)
                row[at + channel] = unpremultiplied(row[at + channel], row[at + 3]);
        }
        png_write_row(png.writer, row.data());
    }
    png_write_end(png.writer, nullptr);
    return true;
}

} // namespace

bool writePng(std::FILE* file, const Bitmap& bitmap)
{
    if (bitmap.pixels.size() != size_t(bitmap.width) * bitmap.height * Channels)
        return false;
    PngWriter png(file);
    std::vector<uint8_t> row;
    return writeRows(png, bitmap, row);
}

} // namespace tumbix
