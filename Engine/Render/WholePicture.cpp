#include "Render/WholePicture.h"

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

namespace tumbix {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

constexpr std::array<uint8_t, 8> PngStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int Marker = 0xFF;
constexpr int ImageStart = 0xD8;
constexpr int ImageEnd = 0xD9;
constexpr int FirstRestart = 0xD0;
constexpr int LastRestart = 0xD7;
/// The one marker besides the restarts and the ends that stands alone, without a length.
constexpr int Temporary = 0x01;

/// Byte by byte without taking the stream's lock each time, as a stream here is read by one thread: the check runs on
/// the network thread, which moves no other transfer while it reads.
int nextByte(std::FILE* file)
{
    return getc_unlocked(file);
}

uint32_t bigEndian(const uint8_t* bytes, int count)
{
    uint32_t value = 0;
    for (int at = 0; at < count; ++at)
        value = value << 8 | bytes[at];
    return value;
}

/// Walks the chunks by their lengths: the last one, the end chunk, has none and its checksum closes the file.
bool isWholePng(std::FILE* file, int64_t size)
{
    int64_t at = PngStart.size();
    std::array<uint8_t, 8> header{};
    while (at + 12 <= size) {
        if (std::fseek(file, static_cast<long>(at), SEEK_SET) != 0 ||
            std::fread(header.data(), 1, header.size(), file) != header.size())
            return false;
        if (std::memcmp(&header[4], "IEND", 4) == 0)
            return true;
        // The length, the kind, the content and the checksum.
        at += 12 + int64_t{bigEndian(header.data(), 4)};
    }
    return false;
}

/// The next marker that is not a restart, past whatever comes before it: a scan's coded data, in which a marker byte
/// is followed by a stuffed 0, fill bytes, which any number of marker bytes may be, and bytes that belong to no
/// segment, which the decoder skips too.
int nextMarker(std::FILE* file)
{
    for (int byte = nextByte(file); byte != EOF; byte = nextByte(file)) {
        if (byte != Marker)
            continue;
        while (byte == Marker)
            byte = nextByte(file);
        if (byte != 0 && (byte < FirstRestart || byte > LastRestart) && byte != Temporary)
            return byte;
    }
    return EOF;
}

/// Walks the segments by their lengths, so that an end marker inside a segment, such as that of a thumbnail in the
/// camera's notes, is not taken for the picture's.
bool isWholeJpeg(std::FILE* file)
{
    if (nextByte(file) != Marker || nextByte(file) != ImageStart)
        return false;
    for (int marker = nextMarker(file); marker != EOF; marker = nextMarker(file)) {
        if (marker == ImageEnd)
            return true;
        std::array<uint8_t, 2> length{};
        if (std::fread(length.data(), 1, length.size(), file) != length.size() || bigEndian(length.data(), 2) < 2 ||
            std::fseek(file, static_cast<long>(bigEndian(length.data(), 2)) - 2, SEEK_CUR) != 0)
            return false;
    }
    return false;
}

bool isWhole(std::FILE* file, int64_t size)
{
    std::array<uint8_t, PngStart.size()> start{};
    const size_t read = std::fread(start.data(), 1, start.size(), file);
    if (read == start.size() && start == PngStart)
        return isWholePng(file, size);
    std::rewind(file);
    return isWholeJpeg(file);
}

} // namespace

bool isWholePicture(const std::string& path)
{
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    struct stat status {};
    return file && fstat(fileno(file.get()), &status) == 0 && isWhole(file.get(), status.st_size);
}

bool isWholePictureIn(std::string_view bytes)
{
    // A stream over no bytes cannot be opened. It reads a copy, since it takes bytes that it may write.
    std::string copy(bytes);
    const File file(copy.empty() ? nullptr : fmemopen(copy.data(), copy.size(), "r"), std::fclose);
    return file && isWhole(file.get(), static_cast<int64_t>(copy.size()));
}

} // namespace tumbix
