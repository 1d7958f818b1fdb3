#include "Render/PictureFiles.h"

#include "Render/Halving.h"
#include "Render/Premultiplied.h"

#include <algorithm>
#include <climits>
#include <csetjmp>

#include <jpeglib.h>

namespace tumbix {
namespace {

/// A real progressive JPEG has about ten.
constexpr int MostScans = 100;
/// How often the scans may pass over each coefficient in all: once for its first bits and once for each of the 13
/// that may refine them, as no JPEG needs more. A scan that refines passes over every coefficient of its band in every
/// block, however few bytes it takes.
constexpr int64_t MostPasses = 14;
/// The decoder scales by itself down to an eighth.
constexpr int MostScaledHalvings = 3;

struct JpegErrors {
    jpeg_error_mgr manager{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
    /// The scans counted so far, and the coefficients that they pass over, each as often as it is passed over.
    int countedScans = 0;
    int64_t passedCoefficients = 0;
    /// Of the decoding under way, if any.
    const Decoding* decoding = nullptr;
};

[[noreturn]] void leaveJpeg(j_common_ptr decoder)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->escape, 1);
}

/// Warnings, after which the decoder goes on too, are not printed.
void ignoreJpegMessage(j_common_ptr) {}

int64_t blocksOf(const jpeg_component_info& component)
{
    return int64_t{component.width_in_blocks} * component.height_in_blocks;
}

/// Each scan is a pass over the whole picture, however few bytes it takes. Called as each scan starts, and then
/// for each of its rows and of the rows given out; a decoding that is to stop stops there.
void watchProgress(j_common_ptr common)
{
    const auto& decoder = *reinterpret_cast<j_decompress_ptr>(common);
    JpegErrors& errors = *reinterpret_cast<JpegErrors*>(common->err);
    if (decoder.input_scan_number > MostScans || (errors.decoding && isStopped(*errors.decoding)))
        leaveJpeg(common);
    if (decoder.input_scan_number == errors.countedScans)
        return;
    errors.countedScans = decoder.input_scan_number;
    int64_t scanned = 0;
    for (int component = 0; component < decoder.comps_in_scan; ++component)
        scanned += blocksOf(*decoder.cur_comp_info[component]);
    errors.passedCoefficients += scanned * (decoder.Se - decoder.Ss + 1);
    int64_t blocks = 0;
    for (int component = 0; component < decoder.num_components; ++component)
        blocks += blocksOf(decoder.comp_info[component]);
    if (errors.passedCoefficients > MostPasses * DCTSIZE2 * blocks)
        leaveJpeg(common);
}

/// The decoder's structures, reading from the file.
class Jpeg {
public:
    explicit Jpeg(std::FILE* file)
    {
        decoder.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = leaveJpeg;
        errors.manager.output_message = ignoreJpegMessage;
        errors.progress.progress_monitor = watchProgress;
        if (setjmp(errors.escape) != 0)
            return;
        jpeg_create_decompress(&decoder);
        decoder.progress = &errors.progress;
        jpeg_stdio_src(&decoder, file);
        isMade = true;
    }
    ~Jpeg() { jpeg_destroy_decompress(&decoder); }
    Jpeg(const Jpeg&) = delete;
    Jpeg& operator=(const Jpeg&) = delete;

    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    bool isMade = false;
};

/// What the decoder keeps while it reads a picture of several scans, before it gives a row: the coefficients of every
/// block, each component's made up to whole units of its sampling.
size_t coefficientBytes(const jpeg_decompress_struct& decoder)
{
    const auto roundedUp = [](size_t count, int step) { return (count + step - 1) / step * step; };
    size_t bytes = 0;
    for (int component = 0; component < decoder.num_components; ++component) {
        const jpeg_component_info& info = decoder.comp_info[component];
        bytes += roundedUp(info.width_in_blocks, info.h_samp_factor) *
                 roundedUp(info.height_in_blocks, info.v_samp_factor) * sizeof(JBLOCK);
    }
    return bytes;
}

/// The size of the frame that the decoder will decode, after whatever markers come before it, and what the decoder
/// will hold besides the picture.
bool readFrame(Jpeg& jpeg, uint32_t& width, uint32_t& height, size_t& workingBytes)
{
    if (!jpeg.isMade || setjmp(jpeg.errors.escape) != 0)
        return false;
    if (jpeg_read_header(&jpeg.decoder, TRUE) != JPEG_HEADER_OK)
        return false;
    width = jpeg.decoder.image_width;
    height = jpeg.decoder.image_height;
    workingBytes = jpeg_has_multiple_scans(&jpeg.decoder) ? coefficientBytes(jpeg.decoder) : 0;
    return true;
}

std::optional<PictureHeader> readHeader(Jpeg& jpeg)
{
    uint32_t width = 0;
    uint32_t height = 0;
    size_t workingBytes = 0;
    return readFrame(jpeg, width, height, workingBytes) ? checkedHeader(width, height, false, workingBytes)
                                                        : std::nullopt;
}

/// Ink that covers, as such files store it, inverted: the more of each, the brighter. The black ink darkens the
/// other three as an alpha would.
void cmykToRgb(uint8_t* pixels, size_t count)
{
    for (uint8_t* const end = pixels + count * Channels; pixels != end; pixels += Channels) {
        for (int channel = 0; channel < 3; ++channel)
            pixels[channel] = premultiplied(pixels[channel], pixels[3]);
        pixels[3] = 255;
    }
}

/// The rows, scaled down by `1 << halvings`, into `halving`.
bool readRows(Jpeg& jpeg, int halvings, const Decoding& decoding, Halving& halving)
{
    jpeg_decompress_struct& decoder = jpeg.decoder;
    if (setjmp(jpeg.errors.escape) != 0)
        return false;
    decoder.scale_num = 1;
    decoder.scale_denom = 1U << halvings;
    const bool isCmyk = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
    decoder.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
    if (jpeg_has_multiple_scans(&decoder) && coefficientBytes(decoder) > decoding.workingBytes)
        return false;
    // Past this, the decoder would want to spill to a file, which it cannot, and fails.
    decoder.mem->max_memory_to_use = static_cast<long>(std::min<size_t>(decoding.workingBytes, LONG_MAX));
    jpeg_start_decompress(&decoder);
    // The rows must be those that the halving was made for.
    const auto width = static_cast<int>(decoder.output_width);
    const auto height = static_cast<int>(decoder.output_height);
    if (width != halvedSide(static_cast<int>(decoder.image_width), halvings) ||
        height != halvedSide(static_cast<int>(decoder.image_height), halvings))
        return false;
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = halving.row();
        if (jpeg_read_scanlines(&decoder, &row, 1) != 1)
            return false;
        if (isCmyk)
            cmykToRgb(row, width);
        halving.add();
    }
    return true;
}

} // namespace

std::optional<PictureHeader> readJpegHeader(std::FILE* file)
{
    Jpeg jpeg(file);
    return readHeader(jpeg);
}

std::optional<Bitmap> decodeJpeg(std::FILE* file, const Decoding& decoding)
{
    Jpeg jpeg(file);
    jpeg.errors.decoding = &decoding;
    const std::optional<PictureHeader> header = readHeader(jpeg);
    if (!header)
        return std::nullopt;
    // What the decoder does not scale is halved as its rows come.
    const int scaled = std::clamp(decoding.halvings, 0, MostScaledHalvings);
    Halving halving(halvedSide(header->width, scaled), halvedSide(header->height, scaled), decoding.halvings - scaled);
    if (!readRows(jpeg, scaled, decoding, halving))
        return std::nullopt;
    return halving.finish();
}

} // namespace tumbix
