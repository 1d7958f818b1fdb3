#include "Render/PictureFiles.h"

#include "Render/Halving.h"
#include "Render/PngStructs.h"
#include "Render/Premultiplied.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tumbix {
namespace {

constexpr uint32_t SingleDensityPixelsPerMetre = 1000;
/// What an index of eight bits can reach.
constexpr int PaletteEntries = 256;

/// Of the chunks besides the header, the palette, the transparency and the pixels, only the density is read: the
/// decoder would inflate and keep each text and colour profile, up to 8 MB apiece and a thousand of them, from a
/// file of a few kilobytes a chunk.
void skipUnusedChunks(png_structp decoder)
{
    constexpr std::array<png_byte, 5> Density{'p', 'H', 'Y', 's', '\0'};
    png_set_keep_unknown_chunks(decoder, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(decoder, PNG_HANDLE_CHUNK_AS_DEFAULT, Density.data(), 1);
}

/// The size from the header chunk and the density from the chunks before the pixels, as the decoder checks them.
bool readInfo(PngStructs& png, uint32_t& width, uint32_t& height, bool& singleDensity)
{
    if (!png.info || setjmp(png_jmpbuf(png.codec)) != 0)
        return false;
    skipUnusedChunks(png.codec);
    png_read_info(png.codec, png.info);
    width = png_get_image_width(png.codec, png.info);
    height = png_get_image_height(png.codec, png.info);
    png_uint_32 across = 0;
    png_uint_32 down = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    singleDensity = png_get_pHYs(png.codec, png.info, &across, &down, &unit) != 0 &&
                    across == SingleDensityPixelsPerMetre && unit == PNG_RESOLUTION_METER;
    return true;
}

/// What an interlaced picture's passes fill before a row is given: the whole picture, as `readRows` holds it, a byte a
/// pixel for a palette's indices and four for anything else.
size_t interlacedBytes(png_structp decoder, png_infop info)
{
    if (png_get_interlace_type(decoder, info) == PNG_INTERLACE_NONE)
        return 0;
    const size_t channels = png_get_color_type(decoder, info) == PNG_COLOR_TYPE_PALETTE ? 1 : Channels;
    return size_t{png_get_image_width(decoder, info)} * png_get_image_height(decoder, info) * channels;
}

std::optional<PictureHeader> readHeader(PngStructs& png, const Decoding& decoding)
{
    uint32_t width = 0;
    uint32_t height = 0;
    bool singleDensity = false;
    if (!readInfo(png, width, height, singleDensity) || int64_t{width} * height > decoding.mostInflatedPixels)
        return std::nullopt;
    return checkedHeader(width, height, singleDensity, interlacedBytes(png.codec, png.info));
}

/// How the decoder's rows become premultiplied red, green, blue and alpha.
struct Colours {
    /// Rows of palette indices, a byte each, looked up in `palette`. Each entry is premultiplied once, where the
    /// decoder would expand every pixel and each would then be premultiplied: that took the grounds twice as long.
    bool isIndexed = false;
    /// Premultiplied; an index past the file's palette is opaque black, as the decoder expands it.
    std::array<std::array<uint8_t, Channels>, PaletteEntries> palette{};
    /// Otherwise, whether a pixel may be other than opaque: an opaque picture's pixels need no premultiplying.
    bool mayBeTranslucent = false;

    /// The bytes of a decoded pixel.
    int channels() const { return isIndexed ? 1 : Channels; }
    /// `count` pixels from `decoded` to `pixels`, which may be the same bytes.
    void apply(const uint8_t* decoded, uint8_t* pixels, size_t count) const;
};

void premultiply(uint8_t* pixels, size_t count)
{
    for (uint8_t* const end = pixels + count * Channels; pixels != end; pixels += Channels) {
        for (int channel = 0; channel < 3 && pixels[3] != 255; ++channel)
            pixels[channel] = premultiplied(pixels[channel], pixels[3]);
    }
}

void Colours::apply(const uint8_t* decoded, uint8_t* pixels, size_t count) const
{
    if (isIndexed) {
        for (const uint8_t* const end = decoded + count; decoded != end; ++decoded, pixels += Channels)
            std::memcpy(pixels, palette[*decoded].data(), Channels);
        return;
    }
    if (decoded != pixels)
        std::copy_n(decoded, count * Channels, pixels);
    if (mayBeTranslucent)
        premultiply(pixels, count);
}

/// A palette's indices come out a byte each. Whatever else the file holds comes out as eight bits of red, green, blue
/// and alpha: grey, a transparent colour and a missing alpha expanded, sixteen bits cut to their upper eight.
Colours setColours(png_structp decoder, png_infop info)
{
    const png_byte kind = png_get_color_type(decoder, info);
    const bool hasTransparency = png_get_valid(decoder, info, PNG_INFO_tRNS) != 0;
    Colours colours;
    if (kind == PNG_COLOR_TYPE_PALETTE) {
        colours.isIndexed = true;
        std::ranges::fill(colours.palette, std::array<uint8_t, Channels>{0, 0, 0, 255});
        png_colorp entries = nullptr;
        int count = 0;
        png_get_PLTE(decoder, info, &entries, &count);
        png_bytep alphas = nullptr;
        int alphaCount = 0;
        if (hasTransparency)
            png_get_tRNS(decoder, info, &alphas, &alphaCount, nullptr);
        for (int index = 0; index < std::min(count, PaletteEntries); ++index) {
            const uint8_t alpha = index < alphaCount ? alphas[index] : 255;
            const png_color& colour = entries[index];
            colours.palette[index] = {premultiplied(colour.red, alpha), premultiplied(colour.green, alpha),
                                      premultiplied(colour.blue, alpha), alpha};
        }
        png_set_packing(decoder);
        return colours;
    }
    colours.mayBeTranslucent = (kind & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency;
    png_set_strip_16(decoder);
    png_set_expand(decoder);
    if (kind == PNG_COLOR_TYPE_GRAY || kind == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(decoder);
    png_set_filler(decoder, 0xFF, PNG_FILLER_AFTER);
    return colours;
}

/// The rows, into `halving`, through `indices` when they are a palette's. An interlaced picture's passes fill
/// `whole` first, which is refused when the decoding may not hold so much.
bool readRows(PngStructs& png, Halving& halving, std::vector<uint8_t>& indices, std::vector<uint8_t>& whole,
              const Decoding& decoding)
{
    if (setjmp(png_jmpbuf(png.codec)) != 0)
        return false;
    const png_uint_32 width = png_get_image_width(png.codec, png.info);
    const png_uint_32 height = png_get_image_height(png.codec, png.info);
    const Colours colours = setColours(png.codec, png.info);
    const int passes = png_set_interlace_handling(png.codec);
    png_read_update_info(png.codec, png.info);
    const size_t stride = size_t{width} * colours.channels();
    if (png_get_rowbytes(png.codec, png.info) != stride)
        return false;
    if (passes == 1) {
        indices.resize(colours.isIndexed ? stride : 0);
        for (png_uint_32 row = 0; row < height; ++row) {
            if (isStopped(decoding))
                return false;
            uint8_t* pixels = halving.row();
            uint8_t* to = colours.isIndexed ? indices.data() : pixels;
            png_read_row(png.codec, to, nullptr);
            colours.apply(to, pixels, width);
            halving.add();
        }
        return true;
    }
    if (stride * height > decoding.workingBytes)
        return false;
    whole.resize(stride * height);
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 row = 0; row < height; ++row) {
            if (isStopped(decoding))
                return false;
            png_read_row(png.codec, &whole[row * stride], nullptr);
        }
    }
    for (png_uint_32 row = 0; row < height; ++row) {
        colours.apply(&whole[row * stride], halving.row(), width);
        halving.add();
    }
    return true;
}

} // namespace

std::optional<PictureHeader> readPngHeader(std::FILE* file, const Decoding& decoding)
{
    PngStructs png(file, PngStructs::Way::Read);
    return readHeader(png, decoding);
}

std::optional<Bitmap> decodePng(std::FILE* file, const Decoding& decoding)
{
    PngStructs png(file, PngStructs::Way::Read);
    const std::optional<PictureHeader> header = readHeader(png, decoding);
    if (!header)
        return std::nullopt;
    Halving halving(header->width, header->height, decoding.halvings);
    std::vector<uint8_t> indices;
    std::vector<uint8_t> whole;
    if (!readRows(png, halving, indices, whole, decoding))
        return std::nullopt;
    return halving.finish();
}

} // namespace tumbix
