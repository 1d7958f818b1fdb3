#include "Server/Fault.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sim {
namespace {

struct Syntax {
    std::string_view word;
    Fault::Kind kind = Fault::Kind::None;
    /// The range of the amount; a fault without one leaves both at 0.
    double least = 0;
    double most = 0;
};

constexpr std::array<Syntax, 17> Faults{{
    {"normal", Fault::Kind::None},
    {"slow", Fault::Kind::Slow, 0, 3600},
    {"hang", Fault::Kind::Hang},
    {"cut", Fault::Kind::Cut, 0, 100},
    {"cut-unsized", Fault::Kind::CutUnsized, 0, 100},
    {"chunked", Fault::Kind::Chunked},
    {"cut-chunked", Fault::Kind::CutChunked, 0, 100},
    {"empty", Fault::Kind::Empty},
    {"fail", Fault::Kind::Fail, 400, 599},
    {"garbage", Fault::Kind::Garbage},
    {"escape", Fault::Kind::Escape},
    {"large-jpeg", Fault::Kind::LargeJpeg},
    {"large-png", Fault::Kind::LargePng},
    {"many-scans", Fault::Kind::ManyScans},
    {"broken-png", Fault::Kind::BrokenPng},
    {"damaged-pictures", Fault::Kind::DamagedPictures},
    {"grown-entry", Fault::Kind::GrownEntry},
}};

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

/// The entries of a zip archive, in their order; none when it cannot be read whole.
std::optional<std::vector<std::pair<std::string, std::string>>> entriesOf(std::string archive)
{
    Sink in{std::move(archive)};
    zlib_filefunc64_def calls{openSink, readFromSink, writeNothing, tellSink, seekSink, succeed, succeed, &in};
    const std::unique_ptr<void, decltype(&unzClose)> opened(unzOpen2_64("", &calls), unzClose);
    if (!opened)
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> entries;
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

/// The content of the first entry of that name; none when there is no such entry.
std::string* findEntry(std::vector<std::pair<std::string, std::string>>& entries, std::string_view name)
{
    const auto found =
        std::ranges::find(entries, name, [](const auto& entry) { return std::string_view(entry.first); });
    return found == entries.end() ? nullptr : &found->second;
}

uint32_t bigEndian(std::string_view bytes)
{
    uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

uint32_t littleEndian(std::string_view bytes)
{
    uint32_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

void putLittleEndian(std::string& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

/// Spoils the checksum of a PNG's last chunk of pixels; anything else stays as it is.
void damagePixels(std::string& png)
{
    constexpr std::string_view Signature("\x89PNG\r\n\x1A\n", 8);
    constexpr size_t Length = 4;
    constexpr size_t Kind = 4;
    constexpr size_t Checksum = 4;
    if (!png.starts_with(Signature))
        return;
    std::optional<size_t> pixelsChecksum;
    for (size_t at = Signature.size(); at + Length + Kind <= png.size();) {
        const size_t checksum = at + Length + Kind + bigEndian(std::string_view(png).substr(at, Length));
        if (checksum + Checksum > png.size())
            break;
        if (png.compare(at + Length, Kind, "IDAT") == 0)
            pixelsChecksum = checksum;
        at = checksum + Checksum;
    }
    if (pixelsChecksum)
        png[*pixelsChecksum] = static_cast<char>(png[*pixelsChecksum] ^ 0xFF);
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

} // namespace

std::optional<Fault> parseFault(std::span<const std::string> words)
{
    const auto* const syntax = words.empty() ? Faults.end() : std::ranges::find(Faults, words.front(), &Syntax::word);
    if (syntax == Faults.end())
        return std::nullopt;
    const size_t required = syntax->most > 0 ? 2 : 1;
    if (words.size() < required || words.size() > required + 1)
        return std::nullopt;

    Fault fault{.kind = syntax->kind, .match = words.size() > required ? words.back() : ""};
    if (syntax->most > 0) {
        const char* end = words[1].data() + words[1].size();
        const auto [stop, error] = std::from_chars(words[1].data(), end, fault.amount);
        // Written so that a NaN is in no range.
        const bool inRange = fault.amount >= syntax->least && fault.amount <= syntax->most;
        if (error != std::errc() || stop != end || !inRange)
            return std::nullopt;
    }
    return fault;
}

std::string escapingArchive()
{
    return storedArchive({{"thumbnail.png", "a thumbnail"}, {"../../evil.txt", "written outside"}});
}

std::string withDamagedPictures(std::string archive)
{
    auto entries = entriesOf(archive);
    if (!entries)
        return archive;
    std::vector<std::pair<std::string, std::string_view>> damaged;
    for (auto& [name, content] : *entries) {
        damagePixels(content);
        damaged.emplace_back(name, content);
    }
    return storedArchive(damaged);
}

std::string withDeclared(std::string archive, std::string_view name, uint32_t checksum, uint32_t size)
{
    // The end record, which has no comment here, gives where the central directory starts. Each of the directory's
    // records gives its entry's local header; in both, the checksum is followed by the compressed size and then by
    // the uncompressed one.
    constexpr size_t EndRecord = 22;
    constexpr size_t Record = 46;
    if (archive.size() < EndRecord)
        return archive;
    const auto field = [&](size_t at, size_t length) {
        return size_t{littleEndian(std::string_view(archive).substr(at, length))};
    };
    for (size_t at = field(archive.size() - EndRecord + 16, 4); at + Record <= archive.size() - EndRecord;) {
        const size_t nameLength = field(at + 28, 2);
        if (std::string_view(archive).substr(at + Record, nameLength) == name) {
            for (const size_t checksumAt : {at + 16, field(at + 42, 4) + 14}) {
                putLittleEndian(archive, checksumAt, checksum);
                putLittleEndian(archive, checksumAt + 8, size);
            }
        }
        at += Record + nameLength + field(at + 30, 2) + field(at + 32, 2);
    }
    return archive;
}

std::string withGrownEntry(std::string archive, std::string_view name)
{
    auto entries = entriesOf(archive);
    if (!entries)
        return archive;
    auto* const grown = findEntry(*entries, name);
    if (grown == nullptr || grown->empty())
        return archive;
    const auto checksum = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(grown->data()), static_cast<uInt>(grown->size())));
    const auto declared = static_cast<uint32_t>(grown->size() + 1);
    (*grown)[grown->size() / 2] = static_cast<char>((*grown)[grown->size() / 2] ^ 0xFF);
    return withDeclared(storedArchive({entries->begin(), entries->end()}), name, checksum, declared);
}

} // namespace sim
