#include "Render/Bitmap.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <png.h>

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

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// The decoders report a fault through a callback, which leaves by longjmp for the setjmp of the function that read the
// header. Those functions hold only plain values and the decoders' own structures, so that no destructor is skipped.

struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
};

[[noreturn]] void leaveJpeg(j_common_ptr decoder)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->escape, 1);
}

/// Warnings, after which the decoder goes on too, are not printed.
void ignoreJpegMessage(j_common_ptr) {}

/// The size of the frame that the decoder will decode, after whatever markers come before it.
bool readJpegSize(std::FILE* file, uint32_t& width, uint32_t& height)
{
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.output_message = ignoreJpegMessage;
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, file);
    const bool isRead = jpeg_read_header(&decoder, TRUE) == JPEG_HEADER_OK;
    width = decoder.image_width;
    height = decoder.image_height;
    jpeg_destroy_decompress(&decoder);
    return isRead;
}

[[noreturn]] void leavePng(png_structp decoder, png_const_charp)
{
    png_longjmp(decoder, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

/// The size from the header chunk and the density from the chunks before the pixels, as the decoder checks them.
bool readPngSize(std::FILE* file, uint32_t& width, uint32_t& height, bool& singleDensity)
{
    png_structp decoder = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leavePng, ignorePngWarning);
    png_infop info = decoder ? png_create_info_struct(decoder) : nullptr;
    if (!info) {
        png_destroy_read_struct(&decoder, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(decoder)) != 0) {
        png_destroy_read_struct(&decoder, &info, nullptr);
        return false;
    }
    png_init_io(decoder, file);
    png_read_info(decoder, info);
    width = png_get_image_width(decoder, info);
    height = png_get_image_height(decoder, info);
    png_uint_32 across = 0;
    png_uint_32 down = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    singleDensity = png_get_pHYs(decoder, info, &across, &down, &unit) != 0 && across == SingleDensityPixelsPerMetre &&
                    unit == PNG_RESOLUTION_METER;
    png_destroy_read_struct(&decoder, &info, nullptr);
    return true;
}

/// A picture as its decoder measured it, and that decoder, which alone may decode it: the library's own sniffing can
/// take a file that starts as a JPEG for another kind, whose size nobody measured.
struct Measured {
    PictureHeader header;
    SDL_Surface* (*decode)(SDL_RWops*) = nullptr;
};

/// Reads the header as the decoder will, and leaves the file where it started.
std::optional<Measured> measure(std::FILE* file)
{
    constexpr std::array<uint8_t, 2> JpegStart{0xFF, 0xD8};
    std::array<uint8_t, 8> start{};
    const size_t startBytes = std::fread(start.data(), 1, start.size(), file);
    std::rewind(file);
    uint32_t width = 0;
    uint32_t height = 0;
    bool singleDensity = false;
    bool isRead = false;
    SDL_Surface* (*decode)(SDL_RWops*) = nullptr;
    if (png_sig_cmp(start.data(), 0, startBytes) == 0) {
        isRead = readPngSize(file, width, height, singleDensity);
        decode = IMG_LoadPNG_RW;
    } else if (std::equal(JpegStart.begin(), JpegStart.end(), start.begin())) {
        isRead = readJpegSize(file, width, height);
        decode = IMG_LoadJPG_RW;
    }
    std::rewind(file);
    if (!isRead || width == 0 || height == 0 || width > LargestSide || height > LargestSide)
        return std::nullopt;
    return Measured{{static_cast<int>(width), static_cast<int>(height), singleDensity}, decode};
}

File open(const std::string& path)
{
    return {std::fopen(path.c_str(), "rb"), std::fclose};
}

/// The header is read from the same open file that is then decoded, so that the pixels are those that were measured.
Surface decodeMeasured(const std::string& path)
{
    const File file = open(path);
    const std::optional<Measured> measured = file ? measure(file.get()) : std::nullopt;
    SDL_RWops* const stream = measured ? SDL_RWFromFP(file.get(), SDL_FALSE) : nullptr;
    if (!measured || !stream)
        return {nullptr, SDL_FreeSurface};
    Surface decoded(measured->decode(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (decoded && (decoded->w != measured->header.width || decoded->h != measured->header.height))
        decoded.reset();
    return decoded;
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
    const File file = open(path);
    const std::optional<Measured> measured = file ? measure(file.get()) : std::nullopt;
    return measured ? std::optional(measured->header) : std::nullopt;
}

std::optional<Bitmap> loadBitmap(const std::string& path)
{
    // The library sets its decoders up on first use, which must not happen on two threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const Surface decoded = decodeMeasured(path);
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
