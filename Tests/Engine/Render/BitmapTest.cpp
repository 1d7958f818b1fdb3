#include "Render/Bitmap.h"

#include <gmock/gmock.h>

#include <fstream>

namespace tumbix {
namespace {

using Bytes = std::vector<uint8_t>;

void appendBigEndian(Bytes& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t crc32(const uint8_t* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFF;
    for (size_t at = 0; at < size; ++at) {
        crc ^= data[at];
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void appendChunk(Bytes& png, const char* kind, const Bytes& content)
{
    appendBigEndian(png, static_cast<uint32_t>(content.size()));
    const size_t start = png.size();
    png.insert(png.end(), kind, kind + 4);
    png.insert(png.end(), content.begin(), content.end());
    appendBigEndian(png, crc32(&png[start], png.size() - start));
}

/// A PNG of palette indices, one byte a pixel, its data in a stored deflate block. `alphas` makes its tRNS chunk.
Bytes palettePng(ptrdiff_t width, const Bytes& indices, const Bytes& rgb, const Bytes& alphas = {})
{
    const ptrdiff_t height = std::ssize(indices) / width;
    Bytes rows;
    for (ptrdiff_t row = 0; row < height; ++row) {
        rows.push_back(0); // no filter
        rows.insert(rows.end(), indices.begin() + row * width, indices.begin() + (row + 1) * width);
    }
    Bytes data{0x78,
               0x01,
               0x01,
               static_cast<uint8_t>(rows.size()),
               static_cast<uint8_t>(rows.size() >> 8),
               static_cast<uint8_t>(~rows.size()),
               static_cast<uint8_t>(~rows.size() >> 8)};
    data.insert(data.end(), rows.begin(), rows.end());
    uint32_t low = 1;
    uint32_t high = 0;
    for (const uint8_t byte : rows) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    appendBigEndian(data, high << 16 | low);

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    appendBigEndian(header, static_cast<uint32_t>(width));
    appendBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 3, 0, 0, 0}); // 8 bits of palette index, no interlacing
    appendChunk(png, "IHDR", header);
    appendChunk(png, "PLTE", rgb);
    if (!alphas.empty())
        appendChunk(png, "tRNS", alphas);
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", {});
    return png;
}

Bytes decoded(const Bytes& png)
{
    const std::string file = testing::TempDir() + "palette.png";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    const std::optional<Bitmap> bitmap = loadBitmap(file);
    return bitmap ? bitmap->pixels : Bytes{};
}

TEST(Bitmap, APaletteGivesItsColoursPremultiplied)
{
    const Bytes rgb{255, 0, 0, 20, 200, 40, 90, 90, 90};
    const Bytes indices{0, 1, 2, 2, 1, 0};
    EXPECT_EQ(decoded(palettePng(3, indices, rgb)), (Bytes{255, 0,  0,  255, 20, 200, 40, 255, 90,  90, 90, 255,
                                                           90,  90, 90, 255, 20, 200, 40, 255, 255, 0,  0,  255}));
    // Half see-through, and wholly.
    EXPECT_EQ(decoded(palettePng(3, indices, rgb, {128, 255, 0})),
              (Bytes{128, 0, 0, 128, 20, 200, 40, 255, 0, 0, 0, 0, 0, 0, 0, 0, 20, 200, 40, 255, 128, 0, 0, 128}));
}

} // namespace
} // namespace tumbix
