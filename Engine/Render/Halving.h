#pragma once

#include "Render/Bitmap.h"

#include <cstdint>
#include <vector>

namespace tumbix {

/// A side halved so many times, rounded up each time.
int halvedSide(int side, int halvings);

/// A row half as wide as two rows of `width` pixels, each pixel the rounded mean of the four above it; at an odd end
/// the last pixel stands in for its missing neighbour.
void halveRows(const uint8_t* upper, const uint8_t* lower, int width, uint8_t* half);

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
