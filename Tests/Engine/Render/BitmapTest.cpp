#include "Render/Bitmap.h"
#include "Services/Files.h"
#include "Support/Pictures.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer's count of the bytes that are allocated and not freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
/// Calls `allocated` after each allocation and `freed` before each release, on any thread, for the rest of the run.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, size_t),
                                                         void (*freed)(const volatile void*));
#endif

namespace tumbix {
namespace {

using namespace pictures;

/// The same PNG, marked as having one pixel a design unit when `pixelsPerMetre` is 1000.
Bytes withDensity(const Bytes& png, uint32_t pixelsPerMetre)
{
    constexpr ptrdiff_t HeaderEnd = 33;
    Bytes density;
    appendBigEndian(density, pixelsPerMetre);
    appendBigEndian(density, pixelsPerMetre);
    density.push_back(1); // a metre
    Bytes marked(png.begin(), png.begin() + HeaderEnd);
    appendChunk(marked, "pHYs", density);
    marked.insert(marked.end(), png.begin() + HeaderEnd, png.end());
    return marked;
}

/// The same PNG with the checksum of its pixels spoilt.
Bytes withBadChecksum(Bytes png)
{
    constexpr ptrdiff_t EndChunkSize = 12;
    png.end()[-EndChunkSize - 1] ^= 0xFF;
    return png;
}

/// An interlaced PNG of one pixel repeated, of this colour type, with these chunks between its header and its pixels:
/// its rows come pass by pass, each pass a smaller picture.
Bytes interlacedPng(uint32_t width, uint32_t height, uint8_t kind, const Bytes& chunks, const Bytes& pixel)
{
    struct Pass {
        uint32_t x, y, across, down;
    };
    constexpr std::array<Pass, 7> Passes{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::vector<Bytes> rows;
    for (const Pass& pass : Passes) {
        const uint32_t columns = width > pass.x ? (width - pass.x + pass.across - 1) / pass.across : 0;
        for (uint32_t y = pass.y; columns > 0 && y < height; y += pass.down) {
            Bytes& row = rows.emplace_back();
            for (uint32_t column = 0; column < columns; ++column)
                row.insert(row.end(), pixel.begin(), pixel.end());
        }
    }
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header.insert(header.end(), {8, kind, 0, 0, 1}); // interlaced
    appendChunk(file, "IHDR", header);
    file.insert(file.end(), chunks.begin(), chunks.end());
    appendChunk(file, "IDAT", deflated(static_cast<uint32_t>(rows.size()), [&](uint32_t at) { return rows[at]; }));
    appendChunk(file, "IEND", {});
    return file;
}

/// Its real frame follows a TEM marker, which has no length. A walk that reads a length after every marker takes the
/// frame's own marker for TEM's length and lands, that far on, on a small frame at the end of the APP1 segment that
/// follows the real one; from there on it finds the tables and the scan in their places.
Bytes jpegWithDecoy(int width, int height)
{
    // The walk reads FFC0 at 4 as the length, which counts itself, and goes on from 6.
    constexpr size_t Landing = 6 + 0xFFC0 - 2;
    constexpr size_t SegmentHead = 4;
    Bytes file{0xFF, 0xD8, 0xFF, 0x01};
    const Bytes frame = jpegFrame(width, height);
    file.insert(file.end(), frame.begin(), frame.end());
    Bytes hidden(Landing - file.size() - SegmentHead);
    const Bytes decoy = jpegFrame(16, 16);
    hidden.insert(hidden.end(), decoy.begin(), decoy.end());
    for (const Bytes& part : {jpegSegment(0xE1, hidden), jpegScan(16, 16)})
        file.insert(file.end(), part.begin(), part.end());
    return file;
}

/// A small JPEG whose frame follows a TEM marker and a comment that is an SVG picture, with no zero byte before it. The
/// picture library's own sniffing reads a length after TEM too, sees no JPEG, and finds the SVG.
Bytes jpegPosingAsSvg(int width, int height)
{
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48"/>)";
    Bytes comment(svg.begin(), svg.end());
    comment.resize(0x0301, ' '); // so that the length has no zero byte
    Bytes file{0xFF, 0xD8, 0xFF, 0x01};
    for (const Bytes& part : {jpegSegment(0xFE, comment), jpegFrame(width, height), jpegScan(width, height)})
        file.insert(file.end(), part.begin(), part.end());
    return file;
}

#ifdef __SANITIZE_ADDRESS__
/// A chunk of a kind that the decoder inflates, holding `size` bytes once inflated.
Bytes compressedChunk(const char* kind, size_t size)
{
    // After the keyword, what each kind has before its compressed bytes.
    const std::map<std::string, Bytes> starts{{"zTXt", {0}}, {"iTXt", {1, 0, 0, 0}}, {"iCCP", {0}}};
    Bytes content{'k', 'e', 'y', 0};
    const Bytes& start = starts.at(kind);
    content.insert(content.end(), start.begin(), start.end());
    const Bytes inflated(size, 'a');
    uLongf compressedSize = compressBound(size);
    Bytes compressed(compressedSize);
    compress2(compressed.data(), &compressedSize, inflated.data(), size, Z_BEST_COMPRESSION);
    content.insert(content.end(), compressed.begin(), compressed.begin() + std::ptrdiff_t(compressedSize));
    Bytes chunk;
    appendChunk(chunk, kind, content);
    return chunk;
}

/// The most bytes allocated at once, beyond what was when it started, while `work` ran.
size_t peakAllocation(const std::function<void()>& work)
{
    static std::atomic<size_t> peak = 0;
    static const int hooks = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t) {
            const size_t now = __sanitizer_get_current_allocated_bytes();
            for (size_t seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {
            }
        },
        [](const volatile void*) {});
    EXPECT_NE(hooks, 0);
    const size_t before = __sanitizer_get_current_allocated_bytes();
    peak = before;
    work();
    return peak - before;
}
#endif

std::string written(const Bytes& file, const std::string& name = "picture")
{
    std::string path = testing::TempDir() + name + "-" + std::to_string(getpid());
    write(file, path);
    return path;
}

Bytes decoded(const Bytes& file)
{
    const std::optional<Bitmap> bitmap = loadBitmap(written(file));
    return bitmap ? bitmap->pixels : Bytes{};
}

TEST(Bitmap, APaletteGivesItsColoursPremultiplied)
{
    const Bytes rgb{255, 0, 0, 20, 200, 40, 90, 90, 90};
    const Bytes indices{0, 1, 2, 2, 1, 0};
    EXPECT_EQ(decoded(palettePng(3, indices, rgb)), (Bytes{255, 0,  0,  255, 20, 200, 40, 255, 90,  90, 90, 255,
                                                           90,  90, 90, 255, 20, 200, 40, 255, 255, 0,  0,  255}));
    // Half see-through, and wholly.
    EXPECT_EQ(decoded(palettePng(3, indices, rgb, {128, 255, 0})),
              (Bytes{128, 0, 0, 128, 20, 200, 40, 255, 0, 0, 0, 0, 0, 0, 0, 0, 20, 200, 40, 255, 128, 0, 0, 128}));
}

TEST(Bitmap, APictureIsMeasuredAsItsDecoderReadsItAndRefusedWhenLarge)
{
    struct Case {
        const char* name;
        Bytes file;
        /// Width, height and one pixel a unit; none when refused.
        std::optional<std::tuple<int, int, bool>> measured;
        /// Whether the pixels after a sound header are decoded too.
        bool isDecoded = true;
        Decoding limits;
    };
    const Bytes wide(8192, 0);
    const Bytes wider(8193, 0);
    const Bytes grey{128, 128, 128};
    const Bytes small = palettePng(3, {0, 0, 0}, grey);
    const std::vector<Case> cases{
        {"a large frame after TEM, a small one hidden in APP1", jpegWithDecoy(9000, 9000), std::nullopt},
        {"a large JPEG", jpeg(9000, 9000), std::nullopt},
        {"a small JPEG", jpeg(16, 12), std::tuple(16, 12, false)},
        {"a JPEG at the limit", jpeg(1, 8192), std::tuple(1, 8192, false)},
        {"a JPEG cut in its frame", cut(jpeg(16, 12), 9), std::nullopt},
        {"a JPEG cut in its scan, which is made up", cut(jpeg(16, 12), std::ssize(jpeg(16, 12)) - 4),
         std::tuple(16, 12, false)},
        {"a small JPEG that looks like an SVG to a sniffer", jpegPosingAsSvg(16, 12), std::tuple(16, 12, false)},
        {"a JPEG of 100 scans", progressiveJpeg(64, 48, 100), std::tuple(64, 48, false)},
        {"a JPEG of 101 scans", progressiveJpeg(64, 48, 101), std::tuple(64, 48, false), false},
        {"a JPEG whose coefficients are refined as often as their bits can be", refiningJpeg(64, 48, 13),
         std::tuple(64, 48, false)},
        {"a JPEG whose coefficients are refined once more", refiningJpeg(64, 48, 14), std::tuple(64, 48, false), false},
        {"a JPEG whose scans need more to be held than may be",
         progressiveJpeg(512, 512, 1),
         std::tuple(512, 512, false),
         false,
         {.workingBytes = 256 << 10}},
        {"the same with room",
         progressiveJpeg(512, 512, 1),
         std::tuple(512, 512, false),
         true,
         {.workingBytes = 1 << 20}},
        {"an empty file", {}, std::nullopt},
        {"a PNG at the limit", palettePng(8192, wide, grey), std::tuple(8192, 1, false)},
        {"a PNG over the limit", palettePng(8193, wider, grey), std::nullopt},
        {"a PNG of more pixels than may be inflated", small, std::nullopt, false, {.mostInflatedPixels = 2}},
        {"a PNG of as many", small, std::tuple(3, 1, false), true, {.mostInflatedPixels = 3}},
        {"a PNG of one pixel a unit", withDensity(palettePng(3, {0, 0, 0}, grey), 1000), std::tuple(3, 1, true)},
        {"a PNG of two pixels a unit", withDensity(palettePng(3, {0, 0, 0}, grey), 2000), std::tuple(3, 1, false)},
        {"a PNG cut in its header", cut(palettePng(3, {0, 0, 0}, grey), 20), std::nullopt},
        {"a PNG whose pixels fail their checksum", withBadChecksum(small), std::tuple(3, 1, false), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = written(test.file);
        const std::optional<PictureHeader> header = readPictureHeader(path, test.limits);
        const std::optional<Bitmap> bitmap = loadBitmap(path, test.limits);
        ASSERT_EQ(header.has_value(), test.measured.has_value());
        EXPECT_EQ(bitmap.has_value(), test.measured && test.isDecoded);
        if (!header || !test.measured)
            continue;
        EXPECT_EQ(std::tuple(header->width, header->height, header->singleDensity), *test.measured);
        if (bitmap) {
            EXPECT_EQ(std::pair(bitmap->width, bitmap->height), std::pair(header->width, header->height));
        }
    }
}

TEST(Bitmap, APictureHalvedAsItIsDecodedIsWhatHalvingItAfterwardsGives)
{
    struct Case {
        const char* name;
        Bytes file;
        /// How far apart a channel of the two may be, on average and at most. A JPEG's decoder scales its blocks
        /// itself, as sharply as halving but not to the same pixel.
        double meanDifference = 0;
        int mostDifference = 0;
    };
    const Bytes rgb{255, 0, 0, 20, 200, 40, 90, 90, 90};
    const std::vector<Case> cases{
        {"odd sides, see-through", palettePng(5, {0, 1, 2, 2, 1, 0, 1, 1, 0, 2, 2, 0, 0, 1, 2}, rgb, {128, 255, 0})},
        // 1.3 and 11 apart at most, and 5.5 and 36 or more when the rows that the decoder gives are moved by a pixel
        // or a row.
        {"a photo of odd sides, which its decoder scales three times", photoJpeg(301, 203), 2, 16},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = written(test.file);
        Bitmap halved = loadBitmap(path).value_or(Bitmap{});
        EXPECT_FALSE(halved.pixels.empty());
        for (int halvings = 1; halvings <= 4; ++halvings) {
            SCOPED_TRACE(halvings);
            halved = halved.halved();
            const Bitmap decoded = loadBitmap(path, {.halvings = halvings}).value_or(Bitmap{});
            ASSERT_EQ(std::pair(decoded.width, decoded.height), std::pair(halved.width, halved.height));
            ASSERT_EQ(decoded.pixels.size(), halved.pixels.size());
            int64_t sum = 0;
            int most = 0;
            for (size_t at = 0; at < halved.pixels.size(); ++at) {
                const int difference = std::abs(decoded.pixels[at] - halved.pixels[at]);
                sum += difference;
                most = std::max(most, difference);
            }
            const double mean = static_cast<double>(sum) / static_cast<double>(halved.pixels.size());
            EXPECT_LE(mean, test.meanDifference);
            EXPECT_LE(most, test.mostDifference);
        }
    }
}

TEST(Bitmap, ASavedBitmapIsReadBackAsItWas)
{
    // Opaque, half and barely seen, and clear, premultiplied; three wide, so that a row is no whole number of words.
    const Bitmap bitmap{
        3, 2, {255, 0, 0, 255, 100, 50, 20, 128, 1, 2, 3, 4, 0, 0, 0, 0, 30, 60, 90, 255, 128, 128, 0, 128}};
    const std::string path = testing::TempDir() + "saved-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(saveBitmap(bitmap, path));
    const Bitmap loaded = loadBitmap(path).value_or(Bitmap{});
    EXPECT_EQ(std::tuple(loaded.width, loaded.height, loaded.pixels),
              std::tuple(bitmap.width, bitmap.height, bitmap.pixels));
    EXPECT_FALSE(saveBitmap(bitmap, testing::TempDir() + "no-such-folder/saved.png"));
    EXPECT_FALSE(saveBitmap(Bitmap{3, 2, {0, 0, 0, 0}}, path));
}

TEST(Bitmap, ASaveThatFailsAtAnyStepIsNoSuccessAndLeavesTheEarlierPictureAndNothingElse)
{
    std::string folder = testing::TempDir() + "saving-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string path = folder + "/shot.png";
    const Bitmap earlier{1, 1, {10, 20, 30, 255}};
    ASSERT_TRUE(saveBitmap(earlier, path));
    using enum files::WriteStep;
    for (const files::WriteStep step : {Create, Write, Sync, Close, Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        files::failWritesAt(step);
        EXPECT_FALSE(saveBitmap(Bitmap{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}}, path));
    }
    files::failWritesAt(std::nullopt);
    EXPECT_FALSE(saveBitmap(Bitmap{3, 2, {0, 0, 0, 0}}, path));
    EXPECT_EQ(loadBitmap(path).value_or(Bitmap{}).pixels, earlier.pixels);
    EXPECT_THAT(files::list(folder), testing::Optional(testing::ElementsAre("shot.png")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    files::remove(folder);
}

TEST(Bitmap, AHeaderTellsWhatItsDecoderWillHoldBesidesThePictureWhichADecodingMayBeRefused)
{
    struct Case {
        const char* name;
        Bytes file;
        size_t workingBytes = 0;
        /// The first pixel, once decoded.
        Bytes first;
    };
    constexpr uint8_t Rgb = 2;
    constexpr uint8_t Palette = 3;
    Bytes palette;
    appendChunk(palette, "PLTE", {10, 20, 30});
    const std::vector<Case> cases{
        {"a JPEG of one scan", jpeg(16, 12), 0, {128, 128, 128, 255}},
        // 64 x 64 blocks of coefficients.
        {"a progressive JPEG", progressiveJpeg(512, 512, 1), 512 << 10, {128, 128, 128, 255}},
        {"a PNG", palettePng(3, {0, 0, 0}, {10, 20, 30}), 0, {10, 20, 30, 255}},
        {"an interlaced PNG", interlacedPng(13, 7, Rgb, {}, {1, 2, 3}), size_t{13} * 7 * Channels, {1, 2, 3, 255}},
        {"an interlaced PNG of palette indices, a byte each",
         interlacedPng(13, 7, Palette, palette, {0}),
         size_t{13} * 7,
         {10, 20, 30, 255}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = written(test.file);
        const PictureHeader header = readPictureHeader(path).value_or(PictureHeader{});
        EXPECT_GT(header.width, 0);
        EXPECT_EQ(header.workingBytes, test.workingBytes);
        const Bitmap bitmap = loadBitmap(path).value_or(Bitmap{});
        ASSERT_GE(bitmap.pixels.size(), size_t{Channels});
        EXPECT_EQ(Bytes(bitmap.pixels.begin(), bitmap.pixels.begin() + Channels), test.first);
        if (test.workingBytes > 0) {
            EXPECT_FALSE(loadBitmap(path, {.workingBytes = test.workingBytes - 1}));
        }
    }

    // Photos as docs/server.md counts them: of 6,000 x 4,000 pixels in 4:2:0, and of 3,648 x 2,736 in 4:4:4.
    const auto workingBytes = [](const Bytes& file) {
        return readPictureHeader(written(file)).value_or(PictureHeader{}).workingBytes;
    };
    EXPECT_EQ(workingBytes(progressivePhoto(6000, 4000, 2, 2)), 72'000'000U);
    EXPECT_EQ(workingBytes(progressivePhoto(3648, 2736, 1, 1)), 59'885'568U);
}

TEST(Bitmap, ADecodingThatIsToStopStopsAsItGoesThroughTheFile)
{
    for (const Bytes& file : {progressiveJpeg(64, 48, 3), jpeg(64, 48), palettePng(3, {0, 0, 0}, {1, 2, 3}),
                              interlacedPng(13, 7, 2, {}, {1, 2, 3})}) {
        const std::string path = written(file);
        int asked = 0;
        EXPECT_TRUE(loadBitmap(path, {.stops = [&] { return ++asked > 1'000'000; }}));
        EXPECT_GT(asked, 0);
        // Its first rows are read.
        const int stopAt = asked / 2;
        asked = 0;
        EXPECT_FALSE(loadBitmap(path, {.stops = [&] { return ++asked > stopAt; }}));
        EXPECT_EQ(asked, stopAt + 1);
    }
}

TEST(Bitmap, ABrokenPictureDecodedOnAHelperThreadLeavesNothingBehind)
{
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer counts what is allocated";
#else
    const std::string png = written(withBadChecksum(palettePng(3, {0, 0, 0}, {128, 128, 128})), "broken-png");
    // Its decoder finds a second frame after the scan, which it reads before it gives a row.
    Bytes twoFrames = progressiveJpeg(16, 16, 1);
    const Bytes frame = jpegFrame(16, 16, 0xC2);
    twoFrames.insert(twoFrames.end() - 2, frame.begin(), frame.end());
    const std::string jpeg = written(twoFrames, "broken-jpeg");
    const auto decodeOnHelpers = [&] {
        for (int helper = 0; helper < 20; ++helper)
            std::thread([&] {
                loadBitmap(png);
                loadBitmap(jpeg);
            }).join();
    };
    // Whatever is set up once, on first use.
    decodeOnHelpers();
    const size_t before = __sanitizer_get_current_allocated_bytes();
    decodeOnHelpers();
    EXPECT_LE(__sanitizer_get_current_allocated_bytes(), before);
#endif
}

TEST(Bitmap, APngCostsWhatItsPixelsDoWhateverElseItHolds)
{
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer counts what is allocated";
#else
    // Texts and a colour profile of 4 MB each, in 12 KB of file, between a grey palette and the pixels.
    constexpr size_t Inflated = 4 << 20;
    constexpr uint8_t Palette = 3;
    Bytes chunks;
    appendChunk(chunks, "PLTE", {128, 128, 128});
    for (const char* kind : {"zTXt", "iTXt", "iCCP"}) {
        const Bytes chunk = compressedChunk(kind, Inflated);
        chunks.insert(chunks.end(), chunk.begin(), chunk.end());
    }
    const std::string path = written(png(3, 1, Palette, chunks, [](uint32_t) { return Bytes(3); }));
    std::optional<Bitmap> bitmap;
    const size_t peak = peakAllocation([&] {
        EXPECT_TRUE(readPictureHeader(path));
        bitmap = loadBitmap(path);
    });
    EXPECT_LT(peak, size_t{1} << 20);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->pixels, (Bytes{128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128, 255}));
#endif
}

TEST(Bitmap, AGreyJpegGivesOpaqueGrey)
{
    Bytes grey;
    for (int pixel = 0; pixel < 16 * 12; ++pixel)
        grey.insert(grey.end(), {128, 128, 128, 255});
    EXPECT_EQ(decoded(jpeg(16, 12)), grey);
}

} // namespace
} // namespace tumbix
