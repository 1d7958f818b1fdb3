#include "DataExchange/Http/ZipDirectory.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace tumbix {
namespace {

constexpr uint32_t EndSignature = 0x06054B50;
constexpr uint32_t LocatorSignature = 0x07064B50;
constexpr uint32_t Zip64EndSignature = 0x06064B50;
constexpr size_t EndRecordSize = 22;
constexpr size_t LocatorSize = 20;
constexpr size_t Zip64EndRecordSize = 56;
/// minizip looks for either record this far back from the end of the file: as far as its longest comment.
constexpr uint64_t Reach = 0xFFFF;

// The fields of the end record: the disk's number, that of the disk where the directory starts, the entries on the
// disk and in all, the directory's size and its offset.
constexpr size_t EndDisk = 4;
constexpr size_t EndDirectoryDisk = 6;
constexpr size_t EndEntriesOnDisk = 8;
constexpr size_t EndEntries = 10;
constexpr size_t EndDirectorySize = 12;
constexpr size_t EndOffset = 16;
// The zip64 locator: the disk of the zip64 end record, its offset, and the number of disks.
constexpr size_t LocatorDisk = 4;
constexpr size_t LocatorOffset = 8;
constexpr size_t LocatorDisks = 16;
// The zip64 end record, in the same order as the end record, with wider fields.
constexpr size_t Zip64Disk = 16;
constexpr size_t Zip64DirectoryDisk = 20;
constexpr size_t Zip64EntriesOnDisk = 24;
constexpr size_t Zip64Entries = 32;
constexpr size_t Zip64DirectorySize = 40;
constexpr size_t Zip64Offset = 48;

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

    CentralDirectory directory;
    uint64_t entriesOnDisk = 0;
    if (const auto zip64 = zip64End(file, tail, tailAt)) {
        const Bytes record = readAt(file, *zip64, Zip64EndRecordSize);
        if (record.size() != Zip64EndRecordSize || field(record, Zip64Disk, 4) != 0 ||
            field(record, Zip64DirectoryDisk, 4) != 0)
            return std::nullopt;
        entriesOnDisk = field(record, Zip64EntriesOnDisk, 8);
        directory = {.offset = field(record, Zip64Offset, 8),
                     .size = field(record, Zip64DirectorySize, 8),
                     .entries = field(record, Zip64Entries, 8),
                     .record = *zip64};
    } else {
        const auto end = lastSignature(tail, tailAt, EndSignature);
        if (!end || *end + EndRecordSize > size)
            return std::nullopt;
        const size_t at = *end - tailAt;
        if (field(tail, at + EndDisk, 2) != 0 || field(tail, at + EndDirectoryDisk, 2) != 0)
            return std::nullopt;
        entriesOnDisk = field(tail, at + EndEntriesOnDisk, 2);
        directory = {.offset = field(tail, at + EndOffset, 4),
                     .size = field(tail, at + EndDirectorySize, 4),
                     .entries = field(tail, at + EndEntries, 2),
                     .record = *end};
    }
    if (entriesOnDisk != directory.entries)
        return std::nullopt;
    return directory;
}

} // namespace tumbix
