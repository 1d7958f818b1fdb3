#include "Render/WholePicture.h"

#include "Render/Bitmap.h"
#include "Support/Pictures.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace tumbix {
namespace {

using namespace pictures;

Bytes joined(std::initializer_list<Bytes> parts)
{
    Bytes file;
    for (const Bytes& part : parts)
        file.insert(file.end(), part.begin(), part.end());
    return file;
}

TEST(WholePicture, OnlyAPictureThroughItsEndIsWhole)
{
    // Notes that hold a whole thumbnail of their own, with its end marker.
    const Bytes notes = jpegSegment(0xE1, jpeg(8, 8));
    const Bytes withNotes = joined({{0xFF, 0xD8}, notes, jpegFrame(16, 16), jpegScan(16, 16)});
    // Bytes that belong to no segment, and a marker byte with a stuffed 0 there, which the decoder skips as it looks
    // for the next marker, as some writers leave them.
    const Bytes withStrays = joined({{0xFF, 0xD8, 0, 0}, jpegFrame(16, 16), {0x12, 0xFF, 0x00}, jpegScan(16, 16)});
    // Restart markers in every scan, which stand alone in the coded data: after every 16 x 16 pixels, so that each of
    // the eight comes.
    const Bytes restarting = photoJpeg(64, 48, {.restartInterval = 1});
    // The one other marker that has no length, between segments.
    const Bytes withTemporary = joined({{0xFF, 0xD8, 0xFF, 0x01}, jpegFrame(16, 16), jpegScan(16, 16)});
    // Notes that follow the header, as a camera's do: the walk that lands a byte past the header's end looks for the
    // next marker in the notes, and finds the thumbnail's.
    const Bytes camerasNotes = photoJpeg(48, 32, {.notes = jpeg(8, 8)});
    // A segment that ends in a marker byte, followed by a byte of no segment: the walk that lands a byte short of the
    // segment's end reads a marker there.
    const Bytes endingInAMarkerByte =
        joined({{0xFF, 0xD8}, jpegSegment(0xE1, {'n', 0xFF}), {0x12}, jpegFrame(16, 16), jpegScan(16, 16)});
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"a PNG", palettePng(3, {0, 1, 2, 2, 1, 0}, {0, 0, 0, 255, 0, 0, 0, 255, 0})},
        {"a baseline JPEG", jpeg(24, 16)},
        {"a progressive JPEG", progressiveJpeg(16, 16, 3)},
        {"a photo of the JPEG library", photoJpeg(48, 32)},
        {"a JPEG with notes that hold a thumbnail", withNotes},
        {"a JPEG with bytes between its segments", withStrays},
        {"a photo with restart markers", restarting},
        {"a JPEG with a marker of no length after its start", withTemporary},
        {"a photo whose notes after its header hold a thumbnail", camerasNotes},
        {"a JPEG whose notes end in a marker byte, with a byte after them", endingInAMarkerByte},
    };
    const std::string path = testing::TempDir() + "whole-" + std::to_string(getpid());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        write(test.file, path);
        ASSERT_TRUE(loadBitmap(path)) << "the app shows it";
        EXPECT_TRUE(isWholePicture(path));
        EXPECT_TRUE(isWholePictureIn({reinterpret_cast<const char*>(test.file.data()), test.file.size()}));
        // Bytes after the end, as some cameras leave.
        write(joined({test.file, {0, 0, 0}}), path);
        EXPECT_TRUE(isWholePicture(path));
        // Every cut, the empty file included.
        for (ptrdiff_t size = 0; size < std::ssize(test.file); ++size) {
            write(cut(test.file, size), path);
            ASSERT_FALSE(isWholePicture(path)) << size << " of " << test.file.size();
            ASSERT_FALSE(isWholePictureIn({reinterpret_cast<const char*>(test.file.data()), size_t(size)})) << size;
        }
    }
    for (const Bytes& other : {Bytes{'<', 'h', 't', 'm', 'l', '>'}, Bytes{0xFF, 0xD9}}) {
        write(other, path);
        EXPECT_FALSE(isWholePicture(path));
    }
    std::remove(path.c_str());
    EXPECT_FALSE(isWholePicture(path));
}

} // namespace
} // namespace tumbix
