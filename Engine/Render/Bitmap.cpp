#include "Render/Bitmap.h"

#include "Render/PictureFiles.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <png.h>

namespace tumbix {
namespace {

constexpr uint32_t LargestSide = 8192;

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

/// A row half as wide as two rows of `width` pixels, each pixel the rounded mean of the four above it; at an odd end
/// the last pixel stands in for its missing neighbour.
void halveRows(const uint8_t* upper, const uint8_t* lower, int width, uint8_t* half)
{
    for (int x = 0; x < width; x += 2) {
        const int right = x + 1 < width ? Channels : 0;
        for (int at = x * Channels; at < (x + 1) * Channels; ++at)
            *half++ = static_cast<uint8_t>((upper[at] + upper[at + right] + lower[at] + lower[at + right] + 2) / 4);
    }
}

/// A surface on the bitmap's own pixels.
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
Surface surfaceOver(Bitmap& bitmap)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                               bitmap.width * Channels, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File open(const std::string& path)
{
    return {std::fopen(path.c_str(), "rb"), std::fclose};
}

enum class Kind { Unknown, Png, Jpeg };

/// From the first bytes, after which the file is where it started.
Kind kindOf(std::FILE* file)
{
    constexpr std::array<uint8_t, 2> JpegStart{0xFF, 0xD8};
    std::array<uint8_t, 8> start{};
    const size_t startBytes = std::fread(start.data(), 1, start.size(), file);
    std::rewind(file);
    if (png_sig_cmp(start.data(), 0, startBytes) == 0)
        return Kind::Png;
    return std::equal(JpegStart.begin(), JpegStart.end(), start.begin()) ? Kind::Jpeg : Kind::Unknown;
}

} // namespace

std::optional<PictureHeader> checkedHeader(uint32_t width, uint32_t height, bool singleDensity)
{
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide)
        return std::nullopt;
    return PictureHeader{static_cast<int>(width), static_cast<int>(height), singleDensity};
}

int halvedSide(int side, int halvings)
{
    constexpr int MostHalvings = 30;
    const int64_t whole = int64_t{1} << std::clamp(halvings, 0, MostHalvings);
    return static_cast<int>((side + whole - 1) / whole);
}

bool takeWorkingBytes(const Decoding& decoding, size_t bytes, std::optional<Quota::Share>& room)
{
    if (bytes > decoding.workingBytes)
        return false;
    if (decoding.sharedWorkingBytes)
        room = decoding.sharedWorkingBytes->take(bytes);
    return !decoding.sharedWorkingBytes || room;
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

bool Bitmap::isOpaque() const
{
    // Two pixels at a time: a large picture is scanned on the main thread as it is uploaded.
    constexpr uint64_t Alphas = 0xFF000000FF000000;
    size_t at = 0;
    for (uint64_t two = 0; at + sizeof two <= pixels.size(); at += sizeof two) {
        std::memcpy(&two, &pixels[at], sizeof two);
        if ((two & Alphas) != Alphas)
            return false;
    }
    for (at += Channels - 1; at < pixels.size(); at += Channels) {
        if (pixels[at] != 255)
            return false;
    }
    return true;
}

Bitmap Bitmap::halved() const
{
    Bitmap half{halvedSide(width, 1), halvedSide(height, 1)};
    half.pixels.resize(size_t(half.width) * half.height * Channels);
    const size_t stride = size_t(width) * Channels;
    for (int y = 0; y < height; y += 2) {
        const uint8_t* upper = pixels.data() + y * stride;
        halveRows(upper, y + 1 < height ? upper + stride : upper, width, rowOf(half, y / 2));
    }
    return half;
}

std::optional<PictureHeader> readPictureHeader(const std::string& path, const Decoding& decoding)
{
    const File file = open(path);
    switch (file ? kindOf(file.get()) : Kind::Unknown) {
    case Kind::Png: return readPngHeader(file.get(), decoding);
    case Kind::Jpeg: return readJpegHeader(file.get());
    case Kind::Unknown: break;
    }
    return std::nullopt;
}

std::optional<Bitmap> loadBitmap(const std::string& path, const Decoding& decoding)
{
    const File file = open(path);
    switch (file ? kindOf(file.get()) : Kind::Unknown) {
    case Kind::Png: return decodePng(file.get(), decoding);
    case Kind::Jpeg: return decodeJpeg(file.get(), decoding);
    case Kind::Unknown: break;
    }
    return std::nullopt;
}

bool saveBitmap(const Bitmap& bitmap, const std::string& path)
{
    // SDL wants pixels that it could write to.
    Bitmap copy = bitmap;
    const Surface surface = surfaceOver(copy);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

int halvingsToFit(int width, int height, int64_t pixels)
{
    int halvings = 0;
    while (int64_t{halvedSide(width, halvings)} * halvedSide(height, halvings) > std::max<int64_t>(pixels, 1))
        ++halvings;
    return halvings;
}

} // namespace tumbix
