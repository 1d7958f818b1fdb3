#pragma once

#include "Render/Bitmap.h"
#include "Render/Quota.h"

#include <cstdio>

namespace tumbix {

// The decoders of the two kinds of picture file, each reading from the start of an open file.

constexpr int Channels = 4;

/// The header of a picture that may be decoded: no side is 0 or over 8,192 pixels.
std::optional<PictureHeader> checkedHeader(uint32_t width, uint32_t height, bool singleDensity);
/// A side halved so many times, rounded up each time.
int halvedSide(int side, int halvings);
/// Room for `bytes` that the decoder will hold besides the picture, kept in `room` for as long as it holds them:
/// false when the decoding may not hold so much, or when they share less.
bool takeWorkingBytes(const Decoding& decoding, size_t bytes, std::optional<Quota::Share>& room);

std::optional<PictureHeader> readPngHeader(std::FILE* file, const Decoding& decoding);
std::optional<Bitmap> decodePng(std::FILE* file, const Decoding& decoding);
std::optional<PictureHeader> readJpegHeader(std::FILE* file);
std::optional<Bitmap> decodeJpeg(std::FILE* file, const Decoding& decoding);

/// Takes a picture's rows from the top, premultiplied, and makes of them a bitmap halved so many times, as
/// `Bitmap::halved` would, holding a row of each halving meanwhile.
class Halving {
public:
    Halving(int width, int height, int halvings);

    /// Where the next row goes, the picture's width of pixels; `add` takes it once it is filled.
    uint8_t* row();
    void add();
    /// Once every row has been added.
    Bitmap finish();

private:
    struct Step {
        /// Of the rows that it takes.
        int width = 0;
        /// A row waiting for the one below it.
        std::vector<uint8_t> upper;
        bool isWaiting = false;
        /// The halved row that it passes on.
        std::vector<uint8_t> half;
    };

    void pass(size_t at, std::vector<uint8_t>& row);
    void halve(Step& step, const uint8_t* lower, size_t at);

    Bitmap halved_;
    int rows_ = 0;
    std::vector<Step> steps_;
    std::vector<uint8_t> input_;
};

} // namespace tumbix
