#include "Render/Bitmap.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>

namespace tumbix {
namespace {

constexpr int Channels = 4;
constexpr uint32_t LargestSide = 8192;
constexpr uint32_t SingleDensityPixelsPerMetre = 1000;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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

/// A surface on the bitmap's own pixels.
Surface surfaceOver(Bitmap& bitmap)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                               bitmap.width * Channels, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

uint32_t readBigEndian(std::istream& file, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | static_cast<uint8_t>(file.get());
    return value;
}

std::optional<PictureHeader> checked(const std::istream& file, uint32_t width, uint32_t height, bool singleDensity)
{
    if (!file || width == 0 || height == 0 || width > LargestSide || height > LargestSide)
        return std::nullopt;
    return PictureHeader{static_cast<int>(width), static_cast<int>(height), singleDensity};
}

std::optional<PictureHeader> readPngHeader(std::istream& file)
{
    constexpr int SizeOffset = 16;
    constexpr int SecondChunkOffset = 33;
    constexpr uint32_t DensityChunk = 0x70485973; // "pHYs"
    constexpr uint32_t DataChunk = 0x49444154;    // "IDAT"
    constexpr int ChecksumBytes = 4;

    file.seekg(SizeOffset);
    const uint32_t width = readBigEndian(file, 4);
    const uint32_t height = readBigEndian(file, 4);
    file.seekg(SecondChunkOffset);
    while (file) {
        const std::streamoff length = readBigEndian(file, 4);
        const uint32_t kind = readBigEndian(file, 4);
        if (kind == DensityChunk || kind == DataChunk)
            return checked(file, width, height,
                           kind == DensityChunk && readBigEndian(file, 4) == SingleDensityPixelsPerMetre);
        file.seekg(length + ChecksumBytes, std::ios::cur);
    }
    return std::nullopt;
}

std::optional<PictureHeader> readJpegHeader(std::istream& file)
{
    while (file) {
        const uint32_t marker = readBigEndian(file, 2);
        const std::streamoff length = readBigEndian(file, 2);
        const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        if (startsFrame) {
            file.ignore(); // The sample precision.
            const uint32_t height = readBigEndian(file, 2);
            return checked(file, readBigEndian(file, 2), height, false);
        }
        file.seekg(std::max<std::streamoff>(length - 2, 0), std::ios::cur);
    }
    return std::nullopt;
}

} // namespace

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
    Bitmap half{(width + 1) / 2, (height + 1) / 2};
    half.pixels.resize(size_t(half.width) * half.height * Channels);
    uint8_t* out = half.pixels.data();
    const size_t stride = size_t(width) * Channels;
    for (int y = 0; y < height; y += 2) {
        const uint8_t* upper = pixels.data() + y * stride;
        const uint8_t* lower = y + 1 < height ? upper + stride : upper;
        for (int x = 0; x < width; x += 2) {
            const int right = x + 1 < width ? Channels : 0;
            for (int at = x * Channels; at < (x + 1) * Channels; ++at)
                *out++ = static_cast<uint8_t>((upper[at] + upper[at + right] + lower[at] + lower[at + right] + 2) / 4);
        }
    }
    return half;
}

std::optional<PictureHeader> readPictureHeader(const std::string& path)
{
    constexpr uint32_t PngStart = 0x8950;
    constexpr uint32_t JpegStart = 0xFFD8;
    std::ifstream file(path, std::ios::binary);
    switch (readBigEndian(file, 2)) {
    case PngStart: return readPngHeader(file);
    case JpegStart: return readJpegHeader(file);
    default: return std::nullopt;
    }
}

std::optional<Bitmap> loadBitmap(const std::string& path)
{
    // The library sets its decoders up on first use, which must not happen on two threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const Surface decoded(readPictureHeader(path) ? IMG_Load(path.c_str()) : nullptr, SDL_FreeSurface);
    if (!decoded)
        return std::nullopt;

    Bitmap bitmap{decoded->w, decoded->h};
    makeRoom(bitmap.pixels, size_t(bitmap.width) * bitmap.height * Channels);
    if (decoded->format->format == SDL_PIXELFORMAT_INDEX8 && decoded->format->palette &&
        SDL_HasColorKey(decoded.get()) == SDL_FALSE) {
        // Grounds come with a palette; each entry is premultiplied once.
        const SDL_Palette& palette = *decoded->format->palette;
        std::array<std::array<uint8_t, Channels>, 256> colours{};
        for (int index = 0; index < std::min(palette.ncolors, 256); ++index) {
            const SDL_Color& colour = palette.colors[index];
            const auto premultiplied = [&](uint8_t channel) {
                return static_cast<uint8_t>((channel * colour.a + 127) / 255);
            };
            colours[index] = {premultiplied(colour.r), premultiplied(colour.g), premultiplied(colour.b), colour.a};
        }
        uint8_t* to = bitmap.pixels.data();
        for (int row = 0; row < bitmap.height; ++row) {
            const auto* from = static_cast<const uint8_t*>(decoded->pixels) + ptrdiff_t(row) * decoded->pitch;
            for (const uint8_t* end = from + bitmap.width; from != end; ++from, to += Channels)
                std::memcpy(to, colours[*from].data(), Channels);
        }
        return bitmap;
    }
    if (decoded->format->format == SDL_PIXELFORMAT_RGB24) {
        // Most large pictures are opaque, and the general conversion is several times slower for them.
        uint8_t* to = bitmap.pixels.data();
        for (int row = 0; row < bitmap.height; ++row) {
            const auto* from = static_cast<const uint8_t*>(decoded->pixels) + ptrdiff_t(row) * decoded->pitch;
            for (const uint8_t* end = from + ptrdiff_t(bitmap.width) * 3; from != end; from += 3, to += Channels) {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
                to[3] = 255;
            }
        }
        return bitmap;
    }
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0)
        return std::nullopt;
    for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += Channels) {
        for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return bitmap;
}

bool saveBitmap(const Bitmap& bitmap, const std::string& path)
{
    // SDL wants pixels that it could write to.
    Bitmap copy = bitmap;
    const Surface surface = surfaceOver(copy);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace tumbix
