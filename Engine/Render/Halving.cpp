#include "Render/Halving.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace tumbix {
namespace {

/// Room for the pixels of a decoded picture. A large one is asked for in huge pages, which spares the system a fault
/// for each small page as the decoder fills it.
void makeRoom(std::vector<uint8_t>& pixels, size_t bytes)
{
    constexpr size_t LargeBytes = 2 << 20;
    pixels.reserve(bytes);
    if (bytes >= LargeBytes) {
        const auto pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        const size_t toPage = (pageSize - reinterpret_cast<uintptr_t>(pixels.data()) % pageSize) % pageSize;
        madvise(pixels.data() + toPage, (bytes - toPage) / pageSize * pageSize, MADV_HUGEPAGE);
    }
    pixels.resize(bytes);
}

uint8_t* rowOf(Bitmap& bitmap, int row)
{
    return bitmap.pixels.data() + size_t(row) * bitmap.width * Channels;
}

} // namespace

int halvedSide(int side, int halvings)
{
    constexpr int MostHalvings = 30;
    const int64_t whole = int64_t{1} << std::clamp(halvings, 0, MostHalvings);
    return static_cast<int>((side + whole - 1) / whole);
}

void halveRows(const uint8_t* upper, const uint8_t* lower, int width, uint8_t* half)
{
    for (int x = 0; x < width; x += 2) {
        const int right = x + 1 < width ? Channels : 0;
        for (int at = x * Channels; at < (x + 1) * Channels; ++at)
            *half++ = static_cast<uint8_t>((upper[at] + upper[at + right] + lower[at] + lower[at + right] + 2) / 4);
    }
}

Halving::Halving(int width, int height, int halvings)
    : halved_{halvedSide(width, halvings), halvedSide(height, halvings)}
{
    makeRoom(halved_.pixels, size_t(halved_.width) * halved_.height * Channels);
    for (int step = 0; step < halvings; ++step) {
        const int stepWidth = halvedSide(width, step);
        steps_.push_back({.width = stepWidth,
                          .upper = std::vector<uint8_t>(size_t(stepWidth) * Channels),
                          .half = std::vector<uint8_t>(size_t(halvedSide(stepWidth, 1)) * Channels)});
    }
    if (halvings > 0)
        input_.resize(size_t(width) * Channels);
}

uint8_t* Halving::row()
{
    return steps_.empty() ? rowOf(halved_, rows_) : input_.data();
}

void Halving::add()
{
    if (steps_.empty())
        ++rows_;
    else
        pass(0, input_);
}

Bitmap Halving::finish()
{
    // A row left waiting at the bottom pairs with itself.
    for (size_t at = 0; at < steps_.size(); ++at) {
        if (steps_[at].isWaiting)
            halve(steps_[at], steps_[at].upper.data(), at);
    }
    return std::move(halved_);
}

void Halving::pass(size_t at, std::vector<uint8_t>& row)
{
    Step& step = steps_[at];
    if (!step.isWaiting) {
        // The buffers change hands, and the one given back has the same size.
        std::swap(step.upper, row);
        step.isWaiting = true;
        return;
    }
    halve(step, row.data(), at);
}

void Halving::halve(Step& step, const uint8_t* lower, size_t at)
{
    step.isWaiting = false;
    if (at + 1 == steps_.size()) {
        halveRows(step.upper.data(), lower, step.width, rowOf(halved_, rows_++));
        return;
    }
    halveRows(step.upper.data(), lower, step.width, step.half.data());
    pass(at + 1, step.half);
}

} // namespace tumbix
