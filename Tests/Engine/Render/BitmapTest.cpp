#include "Render/Bitmap.h"

#include <gmock/gmock.h>
#include <unistd.h>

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

/// The same PNG, marked as having one pixel a design unit when `pixelsPerMetre` is 1000.
Bytes withDensity(const Bytes& png, uint32_t pixelsPerMetre)
{
    constexpr ptrdiff_t HeaderEnd = 33;
    Bytes density;
    appendBigEndian(density, pixelsPerMetre);
    appendBigEndian(density, pixelsPerMetre);
    density.push_back(1); // a metre
    Bytes marked(png.begin(), png.begin() + HeaderEnd);
    appendChunk(marked, "pHYs", density);
    marked.insert(marked.end(), png.begin() + HeaderEnd, png.end());
    return marked;
}

Bytes jpegSegment(uint8_t marker, const Bytes& content)
{
    const size_t length = content.size() + 2;
    Bytes segment{0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
    segment.insert(segment.end(), content.begin(), content.end());
    return segment;
}

/// A baseline frame of one grey component.
Bytes jpegFrame(int width, int height)
{
    return jpegSegment(0xC0, {8, static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height),
                              static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width), 1, 1, 0x11, 0});
}

/// What follows the frame in a grey JPEG whose every block is flat mid-grey: a table of ones, a one-bit Huffman
/// code each for a brightness step of 0 and for the end of a block, and two zero bits for each block.
Bytes jpegScan(int width, int height)
{
    Bytes steps(65, 1);
    steps[0] = 0; // table 0, of bytes
    Bytes scan = jpegSegment(0xDB, steps);
    for (const uint8_t table : {0x00, 0x10}) {
        Bytes codes(17);
        codes[0] = table;
        codes[1] = 1; // one code of one bit, for the value 0
        codes.push_back(0);
        const Bytes segment = jpegSegment(0xC4, codes);
        scan.insert(scan.end(), segment.begin(), segment.end());
    }
    const Bytes start = jpegSegment(0xDA, {1, 1, 0x00, 0, 63, 0});
    scan.insert(scan.end(), start.begin(), start.end());
    const ptrdiff_t blocks = ptrdiff_t(width + 7) / 8 * ((height + 7) / 8);
    scan.resize(scan.size() + (blocks * 2 + 7) / 8);
    scan.insert(scan.end(), {0xFF, 0xD9});
    return scan;
}

Bytes jpeg(int width, int height)
{
    Bytes file{0xFF, 0xD8};
    for (const Bytes& part : {jpegFrame(width, height), jpegScan(width, height)})
        file.insert(file.end(), part.begin(), part.end());
    return file;
}

/// Its real frame follows a TEM marker, which has no length. A walk that reads a length after every marker takes the
/// frame's own marker for TEM's length and lands, that far on, on a small frame at the end of the APP1 segment that
/// follows the real one; from there on it finds the tables and the scan in their places.
Bytes jpegWithDecoy(int width, int height)
{
    // The walk reads FFC0 at 4 as the length, which counts itself, and goes on from 6.
    constexpr size_t Landing = 6 + 0xFFC0 - 2;
    constexpr size_t SegmentHead = 4;
    Bytes file{0xFF, 0xD8, 0xFF, 0x01};
    const Bytes frame = jpegFrame(width, height);
    file.insert(file.end(), frame.begin(), frame.end());
    Bytes hidden(Landing - file.size() - SegmentHead);
    const Bytes decoy = jpegFrame(16, 16);
    hidden.insert(hidden.end(), decoy.begin(), decoy.end());
    for (const Bytes& part : {jpegSegment(0xE1, hidden), jpegScan(16, 16)})
        file.insert(file.end(), part.begin(), part.end());
    return file;
}

/// A small JPEG whose frame follows a TEM marker and a comment that is an SVG picture, with no zero byte before it. The
/// picture library's own sniffing reads a length after TEM too, sees no JPEG, and finds the SVG.
Bytes jpegPosingAsSvg(int width, int height)
{
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48"/>)";
    Bytes comment(svg.begin(), svg.end());
    comment.resize(0x0301, ' '); // so that the length has no zero byte
    Bytes file{0xFF, 0xD8, 0xFF, 0x01};
    for (const Bytes& part : {jpegSegment(0xFE, comment), jpegFrame(width, height), jpegScan(width, height)})
        file.insert(file.end(), part.begin(), part.end());
    return file;
}

Bytes cut(const Bytes& file, ptrdiff_t size)
{
    return {file.begin(), file.begin() + size};
}

std::string written(const Bytes& file)
{
    std::string path = testing::TempDir() + "picture-" + std::to_string(getpid());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    return path;
}

Bytes decoded(const Bytes& file)
{
    const std::optional<Bitmap> bitmap = loadBitmap(written(file));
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

TEST(Bitmap, APictureIsMeasuredAsItsDecoderReadsItAndRefusedWhenLarge)
{
    struct Case {
        const char* name;
        Bytes file;
        /// Width, height and one pixel a unit; none when refused.
        std::optional<std::tuple<int, int, bool>> measured;
    };
    const Bytes wide(8192, 0);
    const Bytes wider(8193, 0);
    const Bytes grey{128, 128, 128};
    const std::vector<Case> cases{
        {"a large frame after TEM, a small one hidden in APP1", jpegWithDecoy(9000, 9000), std::nullopt},
        {"a large JPEG", jpeg(9000, 9000), std::nullopt},
        {"a small JPEG", jpeg(16, 12), std::tuple(16, 12, false)},
        {"a JPEG at the limit", jpeg(1, 8192), std::tuple(1, 8192, false)},
        {"a JPEG cut in its frame", cut(jpeg(16, 12), 9), std::nullopt},
        {"a small JPEG that looks like an SVG to a sniffer", jpegPosingAsSvg(16, 12), std::tuple(16, 12, false)},
        {"an empty file", {}, std::nullopt},
        {"a PNG at the limit", palettePng(8192, wide, grey), std::tuple(8192, 1, false)},
        {"a PNG over the limit", palettePng(8193, wider, grey), std::nullopt},
        {"a PNG of one pixel a unit", withDensity(palettePng(3, {0, 0, 0}, grey), 1000), std::tuple(3, 1, true)},
        {"a PNG of two pixels a unit", withDensity(palettePng(3, {0, 0, 0}, grey), 2000), std::tuple(3, 1, false)},
        {"a PNG cut in its header", cut(palettePng(3, {0, 0, 0}, grey), 20), std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = written(test.file);
        const std::optional<PictureHeader> header = readPictureHeader(path);
        const std::optional<Bitmap> bitmap = loadBitmap(path);
        EXPECT_EQ(header.has_value(), test.measured.has_value());
        EXPECT_EQ(bitmap.has_value(), test.measured.has_value());
        if (!header || !bitmap || !test.measured)
            continue;
        EXPECT_EQ(std::tuple(header->width, header->height, header->singleDensity), *test.measured);
        EXPECT_EQ(std::pair(bitmap->width, bitmap->height), std::pair(header->width, header->height));
    }
}

TEST(Bitmap, AGreyJpegGivesOpaqueGrey)
{
    Bytes grey;
    for (int pixel = 0; pixel < 16 * 12; ++pixel)
        grey.insert(grey.end(), {128, 128, 128, 255});
    EXPECT_EQ(decoded(jpeg(16, 12)), grey);
}

} // namespace
} // namespace tumbix
