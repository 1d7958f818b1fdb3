#pragma once

#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace tumbix::pictures {

// Picture files made byte by byte, so that a test can make them as large, as small or as broken as it needs.

using Bytes = std::vector<uint8_t>;

inline void appendBigEndian(Bytes& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

inline void appendChunk(Bytes& png, const char* kind, const Bytes& content)
{
    appendBigEndian(png, static_cast<uint32_t>(content.size()));
    const size_t start = png.size();
    png.insert(png.end(), kind, kind + 4);
    png.insert(png.end(), content.begin(), content.end());
    appendBigEndian(png, static_cast<uint32_t>(crc32(0, &png[start], static_cast<uInt>(png.size() - start))));
}

/// Rows deflated as they come, so that a large picture never has to be held whole.
inline Bytes deflated(uint32_t rows, const std::function<Bytes(uint32_t)>& row)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    Bytes data;
    std::array<uint8_t, 1 << 16> out{};
    for (uint32_t y = 0; y <= rows; ++y) {
        Bytes in;
        if (y < rows) {
            in.push_back(0); // no filter
            const Bytes pixels = row(y);
            in.insert(in.end(), pixels.begin(), pixels.end());
        }
        stream.next_in = in.data();
        stream.avail_in = static_cast<uInt>(in.size());
        // Until the deflater leaves room in what it is given.
        for (bool isFilled = true; isFilled; isFilled = stream.avail_out == 0) {
            stream.next_out = out.data();
            stream.avail_out = out.size();
            deflate(&stream, y < rows ? Z_NO_FLUSH : Z_FINISH);
            data.insert(data.end(), out.data(), stream.next_out);
        }
    }
    deflateEnd(&stream);
    return data;
}

/// A PNG of eight bits a sample, of this colour type, with these chunks between its header and its pixels.
inline Bytes png(uint32_t width, uint32_t height, uint8_t kind, const Bytes& chunks,
                 const std::function<Bytes(uint32_t)>& row)
{
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header.insert(header.end(), {8, kind, 0, 0, 0}); // no interlacing
    appendChunk(file, "IHDR", header);
    file.insert(file.end(), chunks.begin(), chunks.end());
    appendChunk(file, "IDAT", deflated(height, row));
    appendChunk(file, "IEND", {});
    return file;
}

/// A PNG of palette indices, one byte a pixel, in rows of `width`. `alphas` makes its tRNS chunk.
inline Bytes palettePng(ptrdiff_t width, const Bytes& indices, const Bytes& rgb, const Bytes& alphas = {})
{
    constexpr uint8_t Palette = 3;
    Bytes chunks;
    appendChunk(chunks, "PLTE", rgb);
    if (!alphas.empty())
        appendChunk(chunks, "tRNS", alphas);
    const auto height = static_cast<uint32_t>(std::ssize(indices) / width);
    return png(static_cast<uint32_t>(width), height, Palette, chunks,
               [&](uint32_t y) { return Bytes(indices.begin() + y * width, indices.begin() + (y + 1) * width); });
}

/// Wholly transparent red, green, blue and alpha: a large one is a small file that inflates to its full size.
inline Bytes clearPng(uint32_t width, uint32_t height)
{
    constexpr uint8_t Rgba = 6;
    return png(width, height, Rgba, {}, [width](uint32_t) { return Bytes(size_t{width} * 4); });
}

inline Bytes jpegSegment(uint8_t marker, const Bytes& content)
{
    const size_t length = content.size() + 2;
    Bytes segment{0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
    segment.insert(segment.end(), content.begin(), content.end());
    return segment;
}

/// A frame of one grey component; 0xC0 is baseline, 0xC2 progressive.
inline Bytes jpegFrame(int width, int height, uint8_t marker = 0xC0)
{
    return jpegSegment(marker, {8, static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height),
                                static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width), 1, 1, 0x11, 0});
}

/// A table of ones, and a one-bit Huffman code each for a brightness step of 0 and for the end of a block.
inline Bytes jpegTables()
{
    Bytes steps(65, 1);
    steps[0] = 0; // table 0, of bytes
    Bytes tables = jpegSegment(0xDB, steps);
    for (const uint8_t table : {0x00, 0x10}) {
        Bytes codes(17);
        codes[0] = table;
        codes[1] = 1; // one code of one bit, for the value 0
        codes.push_back(0);
        const Bytes segment = jpegSegment(0xC4, codes);
        tables.insert(tables.end(), segment.begin(), segment.end());
    }
    return tables;
}

inline ptrdiff_t jpegBlocks(int width, int height)
{
    return ptrdiff_t(width + 7) / 8 * ((height + 7) / 8);
}

/// What follows the frame in a grey JPEG whose every block is flat mid-grey: the tables, and two zero bits for each
/// block.
inline Bytes jpegScan(int width, int height)
{
    Bytes scan = jpegTables();
    const Bytes start = jpegSegment(0xDA, {1, 1, 0x00, 0, 63, 0});
    scan.insert(scan.end(), start.begin(), start.end());
    scan.resize(scan.size() + (jpegBlocks(width, height) * 2 + 7) / 8);
    scan.insert(scan.end(), {0xFF, 0xD9});
    return scan;
}

inline Bytes jpeg(int width, int height)
{
    Bytes file{0xFF, 0xD8};
    for (const Bytes& part : {jpegFrame(width, height), jpegScan(width, height)})
        file.insert(file.end(), part.begin(), part.end());
    return file;
}

/// A progressive grey JPEG that gives its first brightnesses again and again, one bit a block each time.
inline Bytes progressiveJpeg(int width, int height, int scans)
{
    Bytes file{0xFF, 0xD8};
    for (const Bytes& part : {jpegFrame(width, height, 0xC2), jpegTables()})
        file.insert(file.end(), part.begin(), part.end());
    Bytes scan = jpegSegment(0xDA, {1, 1, 0x00, 0, 0, 0});
    scan.resize(scan.size() + (jpegBlocks(width, height) + 7) / 8);
    for (int count = 0; count < scans; ++count)
        file.insert(file.end(), scan.begin(), scan.end());
    file.insert(file.end(), {0xFF, 0xD9});
    return file;
}

/// A progressive grey JPEG that gives its first brightnesses and the first bits of the rest, and then refines the
/// rest so many times: one bit a block each time, for which the decoder passes over each of its coefficients.
inline Bytes refiningJpeg(int width, int height, int refinements)
{
    Bytes file{0xFF, 0xD8};
    for (const Bytes& part : {jpegFrame(width, height, 0xC2), jpegTables()})
        file.insert(file.end(), part.begin(), part.end());
    // Each: the first and last coefficient, and the bit that it refines (high four bits) and gives (low four).
    const auto scan = [&](uint8_t first, uint8_t last, uint8_t bits) {
        Bytes scan = jpegSegment(0xDA, {1, 1, 0x00, first, last, bits});
        scan.resize(scan.size() + (jpegBlocks(width, height) + 7) / 8);
        file.insert(file.end(), scan.begin(), scan.end());
    };
    scan(0, 0, 0x00);
    scan(1, 63, 0x01);
    for (int count = 0; count < refinements; ++count)
        scan(1, 63, 0x10);
    file.insert(file.end(), {0xFF, 0xD9});
    return file;
}

/// A progressive JPEG of three components, the first sampled `across` x `down` times as finely as the other two
/// (2 x 2 is the 4:2:0 of a phone's camera, 1 x 1 is 4:4:4), all flat grey: its one scan gives the first brightness of
/// every block, one bit each. Its decoder keeps the coefficients of every block until the end.
inline Bytes progressivePhoto(int width, int height, int across, int down)
{
    const auto sampling = static_cast<uint8_t>(across << 4 | down);
    Bytes frame{8,
                static_cast<uint8_t>(height >> 8),
                static_cast<uint8_t>(height),
                static_cast<uint8_t>(width >> 8),
                static_cast<uint8_t>(width),
                3,
                1,
                sampling,
                0,
                2,
                0x11,
                0,
                3,
                0x11,
                0};
    Bytes file{0xFF, 0xD8};
    for (const Bytes& part : {jpegSegment(0xC2, frame), jpegTables()})
        file.insert(file.end(), part.begin(), part.end());
    Bytes scan = jpegSegment(0xDA, {3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 0, 0});
    const auto units = ptrdiff_t{(width + 8 * across - 1) / (8 * across)} * ((height + 8 * down - 1) / (8 * down));
    scan.resize(scan.size() + (units * (across * down + 2) + 7) / 8);
    file.insert(file.end(), scan.begin(), scan.end());
    file.insert(file.end(), {0xFF, 0xD9});
    return file;
}

/// What a camera may add to its photos.
struct PhotoExtras {
    /// A restart marker after every so many blocks of 16 x 16 pixels, none for 0.
    unsigned restartInterval = 0;
    /// A segment of notes (0xE1) after the header (0xE0), such as a camera's, which may hold a thumbnail.
    Bytes notes;
};

/// A colour JPEG in 4:2:0, as a camera makes it, of waves a few pixels long and of another length in each channel, so
/// that every block holds detail: the picture moved by a pixel, or by a row, looks different, and so does one scaled
/// by its decoder from one halved afterwards. Made by the JPEG library, as a camera would.
inline Bytes photoJpeg(int width, int height, const PhotoExtras& extras = {})
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &out, &size);
    encoder.image_width = static_cast<JDIMENSION>(width);
    encoder.image_height = static_cast<JDIMENSION>(height);
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 90, TRUE);
    encoder.restart_interval = extras.restartInterval;
    jpeg_start_compress(&encoder, TRUE);
    if (!extras.notes.empty())
        jpeg_write_marker(&encoder, JPEG_APP0 + 1, extras.notes.data(), static_cast<unsigned>(extras.notes.size()));
    Bytes row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto wave = [&](double across, double down) {
                return static_cast<uint8_t>(std::lround(127.5 + 110 * std::sin(x / across) * std::cos(y / down)));
            };
            uint8_t* pixel = &row[size_t(x) * 3];
            pixel[0] = wave(4.0, 5.5);
            pixel[1] = wave(7.0, 3.5);
            pixel[2] = wave(11.0, 9.0);
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&encoder, &rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The encoder's own allocation.
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(out, std::free);
    return {out, out + size};
}

inline Bytes cut(const Bytes& file, ptrdiff_t size)
{
    return {file.begin(), file.begin() + size};
}

inline void write(const Bytes& file, const std::string& path)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::ssize(file));
}

} // namespace tumbix::pictures
