#pragma once

#include "Render/Bitmap.h"

#include <cstdio>

namespace tumbix {

// The readers and the writer of the two kinds of picture file, each working from the start of an open file.
//
// Their libraries report a fault through a callback, which leaves by longjmp for the setjmp of the step under way. The
// steps hold only plain values, and reach what the caller owns by reference, so that no destructor is skipped.

/// The header of a picture that may be decoded: no side is 0 or over 8,192 pixels.
inline std::optional<PictureHeader> checkedHeader(uint32_t width, uint32_t height, bool singleDensity,
                                                  size_t workingBytes)
{
    constexpr uint32_t LargestSide = 8192;
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide)
        return std::nullopt;
    return PictureHeader{static_cast<int>(width), static_cast<int>(height), singleDensity, workingBytes};
}

/// Whether the decoding is to stop here.
inline bool isStopped(const Decoding& decoding)
{
    return decoding.stops && decoding.stops();
}

std::optional<PictureHeader> readPngHeader(std::FILE* file, const Decoding& decoding);
std::optional<Bitmap> decodePng(std::FILE* file, const Decoding& decoding);
std::optional<PictureHeader> readJpegHeader(std::FILE* file);
std::optional<Bitmap> decodeJpeg(std::FILE* file, const Decoding& decoding);
/// Red, green, blue and alpha of eight bits a channel; false for a bitmap whose bytes do not fit its size.
bool writePng(std::FILE* file, const Bitmap& bitmap);

} // namespace tumbix
