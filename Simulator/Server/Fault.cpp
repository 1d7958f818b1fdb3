#include "Server/Fault.h"

#include <minizip/zip.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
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

constexpr std::array<Syntax, 11> Faults{{
    {"normal", Fault::Kind::None},
    {"slow", Fault::Kind::Slow, 0, 3600},
    {"hang", Fault::Kind::Hang},
    {"cut", Fault::Kind::Cut, 0, 100},
    {"fail", Fault::Kind::Fail, 400, 599},
    {"garbage", Fault::Kind::Garbage},
    {"escape", Fault::Kind::Escape},
    {"large-jpeg", Fault::Kind::LargeJpeg},
    {"large-png", Fault::Kind::LargePng},
    {"many-scans", Fault::Kind::ManyScans},
    {"broken-png", Fault::Kind::BrokenPng},
}};

/// Where minizip writes: an archive that grows in memory.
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

} // namespace sim
