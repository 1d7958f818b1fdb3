#include "Server/Archives.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

namespace sim {
namespace {

/// Where minizip writes, or reads: an archive in memory.
struct Sink {
    std::string bytes;
    size_t at = 0;
};

Sink& sink(voidpf stream)
{
    return *static_cast<Sink*>(stream);
}

voidpf openSink(voidpf opaque, const void* /*name*/, int /*mode*/)
{
    return opaque;
}

uLong readNothing(voidpf /*opaque*/, voidpf /*stream*/, void* /*buffer*/, uLong /*size*/)
{
    return 0;
}

uLong readFromSink(voidpf /*opaque*/, voidpf stream, void* buffer, uLong size)
{
    Sink& from = sink(stream);
    const size_t read = from.at < from.bytes.size() ? std::min<size_t>(size, from.bytes.size() - from.at) : 0;
    std::memcpy(buffer, from.bytes.data() + from.at, read);
    from.at += read;
    return static_cast<uLong>(read);
}

uLong writeNothing(voidpf /*opaque*/, voidpf /*stream*/, const void* /*buffer*/, uLong /*size*/)
{
    return 0;
}

uLong writeToSink(voidpf /*opaque*/, voidpf stream, const void* buffer, uLong size)
{
    Sink& to = sink(stream);
    // minizip goes back to fill in a header once an entry's checksum and sizes are known.
    to.bytes.resize(std::max(to.bytes.size(), to.at + size));
    std::memcpy(to.bytes.data() + to.at, buffer, size);
    to.at += size;
    return size;
}

ZPOS64_T tellSink(voidpf /*opaque*/, voidpf stream)
{
    return sink(stream).at;
}

long seekSink(voidpf /*opaque*/, voidpf stream, ZPOS64_T offset, int origin)
{
    Sink& to = sink(stream);
    const size_t base = origin == ZLIB_FILEFUNC_SEEK_CUR   ? to.at
                        : origin == ZLIB_FILEFUNC_SEEK_END ? to.bytes.size()
                                                           : 0;
    to.at = base + offset;
    return 0;
}

/// For closing and for asking whether an error happened: neither can go wrong.
int succeed(voidpf /*opaque*/, voidpf /*stream*/)
{
    return 0;
}

// The end record, which has no comment here, and a record of the central directory, each without what follows.
constexpr size_t EndRecord = 22;
constexpr size_t Record = 46;
// Where a field lies in the end record, in a record of the central directory, and in a local header.
constexpr size_t CountOnDisk = 8;
constexpr size_t CountInAll = 10;
constexpr size_t DirectoryOffset = 16;
constexpr size_t RecordMethod = 10;
constexpr size_t RecordChecksum = 16;
constexpr size_t RecordNameLength = 28;
constexpr size_t RecordExtraLength = 30;
constexpr size_t RecordCommentLength = 32;
constexpr size_t RecordLocalHeader = 42;
constexpr size_t LocalMethod = 8;
constexpr size_t LocalChecksum = 14;
// After the checksum, in both: the compressed size and then the uncompressed one.
constexpr size_t UncompressedAfterChecksum = 8;

uint32_t littleEndian(std::string_view bytes)
{
    uint32_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

void putLittleEndian(std::string& bytes, size_t at, uint32_t value, size_t length = 4)
{
    for (size_t i = 0; i < length; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

size_t field(const std::string& archive, size_t at, size_t length)
{
    return size_t{littleEndian(std::string_view(archive).substr(at, length))};
}

/// True when the archive ends in its end record, so that it has no comment.
bool endsInItsRecord(const std::string& archive)
{
    return archive.size() >= EndRecord && archive.compare(archive.size() - EndRecord, 4, "PK\x05\x06") == 0;
}

/// Calls `edit` with where the central directory's record of each entry named so starts, and where its local header
/// does.
void forEachRecordOf(std::string& archive, std::string_view name, const std::function<void(size_t, size_t)>& edit)
{
    if (!endsInItsRecord(archive))
        return;
    const size_t end = archive.size() - EndRecord;
    for (size_t at = field(archive, end + DirectoryOffset, 4); at + Record <= end;) {
        const size_t nameLength = field(archive, at + RecordNameLength, 2);
        if (std::string_view(archive).substr(at + Record, nameLength) == name)
            edit(at, field(archive, at + RecordLocalHeader, 4));
        at += Record + nameLength + field(archive, at + RecordExtraLength, 2) +
              field(archive, at + RecordCommentLength, 2);
    }
}

} // namespace

std::optional<Entries> entriesOf(std::string archive)
{
    Sink in{std::move(archive)};
    zlib_filefunc64_def calls{openSink, readFromSink, writeNothing, tellSink, seekSink, succeed, succeed, &in};
    const std::unique_ptr<void, decltype(&unzClose)> opened(unzOpen2_64("", &calls), unzClose);
    if (!opened)
        return std::nullopt;
    Entries entries;
    int step = unzGoToFirstFile(opened.get());
    for (; step == UNZ_OK; step = unzGoToNextFile(opened.get())) {
        unz_file_info info{};
        if (unzGetCurrentFileInfo(opened.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return std::nullopt;
        std::string name(info.size_filename, '\0');
        std::string content(info.uncompressed_size, '\0');
        const bool read = unzGetCurrentFileInfo(opened.get(), &info, name.data(), info.size_filename, nullptr, 0,
                                                nullptr, 0) == UNZ_OK &&
                          unzOpenCurrentFile(opened.get()) == UNZ_OK &&
                          unzReadCurrentFile(opened.get(), content.data(), static_cast<unsigned>(content.size())) ==
                              static_cast<int>(content.size());
        if (unzCloseCurrentFile(opened.get()) != UNZ_OK || !read)
            return std::nullopt;
        entries.emplace_back(std::move(name), std::move(content));
    }
    if (step != UNZ_END_OF_LIST_OF_FILE)
        return std::nullopt;
    return entries;
}

std::string storedArchive(const std::vector<std::pair<std::string, std::string_view>>& entries)
{
    Sink out;
    zlib_filefunc64_def calls{openSink, readNothing, writeToSink, tellSink, seekSink, succeed, succeed, &out};
    zipFile archive = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &calls);
    // 1 January 1980, the first day that a zip archive can date.
    zip_fileinfo dated{.tmz_date = {.tm_mday = 1, .tm_year = 1980}};
    bool written = archive != nullptr;
    for (const auto& [name, content] : entries) {
        written = written &&
                  zipOpenNewFileInZip(archive, name.c_str(), &dated, nullptr, 0, nullptr, 0, nullptr, 0, 0) == ZIP_OK &&
                  zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
                  zipCloseFileInZip(archive) == ZIP_OK;
    }
    if (archive != nullptr && zipClose(archive, nullptr) != ZIP_OK)
        written = false;
    if (!written)
        throw std::runtime_error("the zip archive could not be written");
    return std::move(out.bytes);
}

std::string withDeclared(std::string archive, std::string_view name, uint32_t checksum, uint32_t size)
{
    forEachRecordOf(archive, name, [&](size_t record, size_t local) {
        for (const size_t at : {record + RecordChecksum, local + LocalChecksum}) {
            putLittleEndian(archive, at, checksum);
            putLittleEndian(archive, at + UncompressedAfterChecksum, size);
        }
    });
    return archive;
}

std::string withMethod(std::string archive, std::string_view name, uint16_t method)
{
    forEachRecordOf(archive, name, [&](size_t record, size_t local) {
        putLittleEndian(archive, record + RecordMethod, method, 2);
        putLittleEndian(archive, local + LocalMethod, method, 2);
    });
    return archive;
}

std::string withCountChanged(std::string archive, int change)
{
    if (!endsInItsRecord(archive))
        return archive;
    const size_t end = archive.size() - EndRecord;
    for (const size_t at : {end + CountOnDisk, end + CountInAll})
        putLittleEndian(archive, at, static_cast<uint32_t>(static_cast<int>(field(archive, at, 2)) + change), 2);
    return archive;
}

} // namespace sim
