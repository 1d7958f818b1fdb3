#include "Server/Pictures.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <vector>

namespace sim {
namespace {

constexpr uint32_t LargeSide = 8192;
constexpr int ManyScans = 2000;

void appendBigEndian(std::string& bytes, uint32_t value, int size)
{
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

void appendChunk(std::string& png, const char* kind, const std::string& content)
{
    appendBigEndian(png, static_cast<uint32_t>(content.size()), 4);
    const size_t start = png.size();
    png.append(kind, 4).append(content);
    const auto* checked = reinterpret_cast<const Bytef*>(png.data() + start);
    appendBigEndian(png, static_cast<uint32_t>(crc32(0, checked, static_cast<uInt>(png.size() - start))), 4);
}

/// Red, green, blue and alpha of eight bits, every byte 0, each row deflated as it is made.
std::string clearPng(uint32_t side)
{
    std::string header;
    appendBigEndian(header, side, 4);
    appendBigEndian(header, side, 4);
    header += std::string{8, 6, 0, 0, 0}; // eight bits, RGBA, no interlacing

    std::vector<Bytef> row(size_t{side} * 4 + 1); // a filter byte of 0, no filter, and the pixels
    std::string data;
    std::array<Bytef, 1 << 16> out{};
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    for (uint32_t y = 0; y <= side; ++y) {
        stream.next_in = row.data();
        stream.avail_in = y < side ? static_cast<uInt>(row.size()) : 0;
        // Until the deflater leaves room in what it is given.
        for (bool isFilled = true; isFilled; isFilled = stream.avail_out == 0) {
            stream.next_out = out.data();
            stream.avail_out = out.size();
            deflate(&stream, y < side ? Z_NO_FLUSH : Z_FINISH);
            data.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        }
    }
    deflateEnd(&stream);

    std::string png = "\x89PNG\r\n\x1A\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", {});
    return png;
}

std::string jpegSegment(uint8_t marker, const std::string& content)
{
    std::string segment{'\xFF', static_cast<char>(marker)};
    appendBigEndian(segment, static_cast<uint32_t>(content.size() + 2), 2);
    return segment + content;
}

/// A table of ones, one-bit Huffman codes for a step of 0 and for the end of a block, and a frame of three
/// components, the first at twice the resolution of the others; 0xC0 is baseline, 0xC2 progressive.
std::string jpegStart(uint8_t frame)
{
    std::string steps(65, '\1');
    steps[0] = 0; // table 0, of bytes
    std::string file = "\xFF\xD8" + jpegSegment(0xDB, steps);
    for (const char table : {'\x00', '\x10'}) {
        std::string codes(17, '\0');
        codes[0] = table;
        codes[1] = 1; // one code of one bit, for the value 0
        file += jpegSegment(0xC4, codes + '\0');
    }
    std::string size;
    appendBigEndian(size, LargeSide, 2);
    appendBigEndian(size, LargeSide, 2);
    return file + jpegSegment(frame, '\x08' + size + std::string{3, 1, 0x22, 0, 2, 0x11, 0, 3, 0x11, 0});
}

/// A scan of all three components; a baseline one of every coefficient, a progressive one of the first.
std::string jpegScan(bool isProgressive)
{
    return jpegSegment(0xDA, std::string{3, 1, 0, 2, 0, 3, 0, 0, isProgressive ? '\0' : '\x3F', 0});
}

} // namespace

std::string largeJpeg()
{
    return jpegStart(0xC0) + jpegScan(false) + std::string(16, '\0') + "\xFF\xD9";
}

std::string largePng()
{
    // Some hundred milliseconds to make.
    static const std::string png = clearPng(LargeSide);
    return png;
}

std::string manyScansJpeg()
{
    std::string file = jpegStart(0xC2);
    for (int scan = 0; scan < ManyScans; ++scan)
        file += jpegScan(true);
    return file + "\xFF\xD9";
}

std::string brokenPng()
{
    constexpr uint32_t Side = 64;
    constexpr size_t EndChunkSize = 12;
    std::string png = clearPng(Side);
    png[png.size() - EndChunkSize - 1] ^= '\xFF';
    return png;
}

} // namespace sim
