#include "DataExchange/Http/ZipDirectory.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <vector>

namespace tumbix {
namespace {

constexpr uint32_t EndSignature = 0x06054B50;
constexpr uint32_t LocatorSignature = 0x07064B50;
constexpr uint32_t Zip64EndSignature = 0x06064B50;
/// minizip looks for either record this far back from the end of the file: as far as its longest comment.
constexpr uint64_t Reach = 0xFFFF;

/// Where a record at the end of an archive keeps the fields that place its central directory: the disk's number and
/// that of the disk where the directory starts, the entries on the disk and in all, the directory's size and offset.
/// A field of a number is `numberWidth` bytes wide, one of a count `countWidth`, one of a size or an offset
/// `placeWidth`.
struct EndLayout {
    size_t length = 0;
    size_t disk = 0;
    size_t directoryDisk = 0;
    size_t numberWidth = 0;
    size_t entriesOnDisk = 0;
    size_t entries = 0;
    size_t countWidth = 0;
    size_t directorySize = 0;
    size_t offset = 0;
    size_t placeWidth = 0;
};
constexpr EndLayout EndRecord{22, 4, 6, 2, 8, 10, 2, 12, 16, 4};
/// The same fields in the same order, wider.
constexpr EndLayout Zip64EndRecord{56, 16, 20, 4, 24, 32, 8, 40, 48, 8};

// The zip64 locator: the disk of the zip64 end record, its offset, and the number of disks.
constexpr size_t LocatorSize = 20;
constexpr size_t LocatorDisk = 4;
constexpr size_t LocatorOffset = 8;
constexpr size_t LocatorDisks = 16;

using Bytes = std::vector<uint8_t>;

uint64_t field(const Bytes& bytes, size_t at, size_t length)
{
    uint64_t value = 0;
    for (size_t i = length; i-- > 0;)
        value = value << 8 | bytes[at + i];
    return value;
}

/// The bytes of the file from `at` on, as many as there are up to `length`.
Bytes readAt(std::ifstream& file, uint64_t at, size_t length)
{
    Bytes bytes(length);
    file.clear();
    file.seekg(static_cast<std::streamoff>(at));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
    bytes.resize(file ? length : static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

/// Where in the file the last signature in the tail starts, as minizip searches; none when there is none, or only at
/// the start of the file, which minizip takes for none.
std::optional<uint64_t> lastSignature(const Bytes& tail, uint64_t tailAt, uint32_t signature)
{
    for (size_t at = tail.size() < 4 ? 0 : tail.size() - 3; at-- > 0;) {
        if (field(tail, at, 4) == signature)
            return tailAt + at > 0 ? std::optional(tailAt + at) : std::nullopt;
    }
    return std::nullopt;
}

/// Where the zip64 end record starts, when the last locator points to one that minizip takes.
std::optional<uint64_t> zip64End(std::ifstream& file, const Bytes& tail, uint64_t tailAt)
{
    const auto locator = lastSignature(tail, tailAt, LocatorSignature);
    if (!locator || *locator - tailAt + LocatorSize > tail.size())
        return std::nullopt;
    const size_t at = *locator - tailAt;
    const uint64_t record = field(tail, at + LocatorOffset, 8);
    if (field(tail, at + LocatorDisk, 4) != 0 || field(tail, at + LocatorDisks, 4) != 1)
        return std::nullopt;
    const Bytes signature = readAt(file, record, 4);
    if (signature.size() != 4 || field(signature, 0, 4) != Zip64EndSignature)
        return std::nullopt;
    return record;
}

/// The directory that a record of that layout, which starts at `at` in the file, places: none where it is cut short,
/// names another disk, or counts the entries on its disk and in all apart.
std::optional<CentralDirectory> placedBy(const Bytes& record, const EndLayout& layout, uint64_t at)
{
    if (record.size() < layout.length || field(record, layout.disk, layout.numberWidth) != 0 ||
        field(record, layout.directoryDisk, layout.numberWidth) != 0 ||
        field(record, layout.entriesOnDisk, layout.countWidth) != field(record, layout.entries, layout.countWidth))
        return std::nullopt;
    return CentralDirectory{.offset = field(record, layout.offset, layout.placeWidth),
                            .size = field(record, layout.directorySize, layout.placeWidth),
                            .entries = field(record, layout.entries, layout.countWidth),
                            .record = at};
}

} // namespace

std::optional<CentralDirectory> centralDirectoryOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    const auto size = static_cast<uint64_t>(file.tellg());
    const uint64_t tailAt = size - std::min(size, Reach);
    const Bytes tail = readAt(file, tailAt, static_cast<size_t>(size - tailAt));
    if (tail.size() != size - tailAt)
        return std::nullopt;

    if (const auto zip64 = zip64End(file, tail, tailAt))
        return placedBy(readAt(file, *zip64, Zip64EndRecord.length), Zip64EndRecord, *zip64);
    const auto end = lastSignature(tail, tailAt, EndSignature);
    if (!end)
        return std::nullopt;
    const auto record = tail.begin() + static_cast<std::ptrdiff_t>(*end - tailAt);
    return placedBy(Bytes(record, std::min(record + EndRecord.length, tail.end())), EndRecord, *end);
}

} // namespace tumbix
