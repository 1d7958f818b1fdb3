#include "Server/Fault.h"

#include "Server/Archives.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace sim {
namespace {

struct Syntax {
    std::string_view word;
    Fault::Kind kind = Fault::Kind::None;
    /// The range of the amount; a fault without one leaves both at 0.
    double least = 0;
    double most = 0;
};

constexpr std::array<Syntax, 20> Faults{{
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
    {"bzip2-entry", Fault::Kind::Bzip2Entry},
    // As many as an end record can count.
    {"short-count", Fault::Kind::ShortCount, 0, 65535},
    {"thumbnail-first", Fault::Kind::ThumbnailFirst, 0, 65535},
}};

/// The content of the first entry of that name; none when there is no such entry.
std::string* findEntry(Entries& entries, std::string_view name)
{
    const auto found =
        std::ranges::find(entries, name, [](const auto& entry) { return std::string_view(entry.first); });
    return found == entries.end() ? nullptr : &found->second;
}

/// A byte changed in an entry's data: the checksum of the data before, and its size.
struct Changed {
    uint32_t checksum = 0;
    uint32_t size = 0;
};

/// Changes a byte in the middle of the entry's data; none when there is no such entry, or it is empty.
std::optional<Changed> changeAByte(Entries& entries, std::string_view name)
{
    std::string* const changed = findEntry(entries, name);
    if (changed == nullptr || changed->empty())
        return std::nullopt;
    const auto checksum = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(changed->data()), static_cast<uInt>(changed->size())));
    (*changed)[changed->size() / 2] = static_cast<char>((*changed)[changed->size() / 2] ^ 0xFF);
    return Changed{checksum, static_cast<uint32_t>(changed->size())};
}

uint32_t bigEndian(std::string_view bytes)
{
    uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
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

std::string withGrownEntry(std::string archive, std::string_view name)
{
    auto entries = entriesOf(archive);
    const auto changed = entries ? changeAByte(*entries, name) : std::nullopt;
    if (!entries || !changed)
        return archive;
    return withDeclared(storedArchive({entries->begin(), entries->end()}), name, changed->checksum, changed->size + 1);
}

std::string withBzip2Entry(std::string archive, std::string_view name)
{
    constexpr uint16_t Bzip2 = 12;
    auto entries = entriesOf(archive);
    const auto changed = entries ? changeAByte(*entries, name) : std::nullopt;
    if (!entries || !changed)
        return archive;
    return withMethod(
        withDeclared(storedArchive({entries->begin(), entries->end()}), name, changed->checksum, changed->size), name,
        Bzip2);
}

std::string withThumbnailFirst(std::string archive, int fewer)
{
    auto entries = entriesOf(archive);
    if (!entries)
        return archive;
    std::ranges::stable_partition(*entries, [](const auto& entry) { return entry.first == "thumbnail.png"; });
    return withCountChanged(storedArchive({entries->begin(), entries->end()}), -fewer);
}

} // namespace sim
