#include "Server/Fault.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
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

// Zip records, each of which starts with its signature.
constexpr uint32_t LocalEntry = 0x04034b50;
constexpr uint32_t ListedEntry = 0x02014b50;
constexpr uint32_t EndOfList = 0x06054b50;
constexpr uint16_t ZipVersion = 20;
/// 1 January 1980, the first day that a zip archive can date.
constexpr uint16_t FirstDay = 0x21;

/// Appends numbers in the archive's byte order, little-endian.
struct Bytes {
    std::string text;

    Bytes& operator<<(uint32_t value) { return put(value, 4); }
    Bytes& operator<<(uint16_t value) { return put(value, 2); }
    Bytes& operator<<(std::string_view bytes)
    {
        text += bytes;
        return *this;
    }
    Bytes& put(uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            text += static_cast<char>((value >> (8 * i)) & 0xFF);
        return *this;
    }
};

std::string storedArchive(const std::vector<std::pair<std::string_view, std::string_view>>& entries)
{
    Bytes archive;
    Bytes list;
    for (const auto& [name, content] : entries) {
        const auto offset = static_cast<uint32_t>(archive.text.size());
        const auto crc = static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
        const auto size = static_cast<uint32_t>(content.size());
        const auto nameSize = static_cast<uint16_t>(name.size());
        // Version needed, flags, method (stored), time and day; the checksum, both sizes, the name's, no extra.
        Bytes common;
        common << ZipVersion << uint16_t{0} << uint16_t{0} << uint16_t{0} << FirstDay << crc << size << size << nameSize
               << uint16_t{0};
        archive << LocalEntry << common.text << name << content;
        // Then the comment's size, the disk, the attributes and where the entry starts.
        list << ListedEntry << ZipVersion << common.text << uint16_t{0} << uint16_t{0} << uint16_t{0} << uint32_t{0}
             << offset << name;
    }
    const auto count = static_cast<uint16_t>(entries.size());
    const auto listStart = static_cast<uint32_t>(archive.text.size());
    archive << list.text << EndOfList << uint16_t{0} << uint16_t{0} << count << count
            << static_cast<uint32_t>(list.text.size()) << listStart << uint16_t{0};
    return archive.text;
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
