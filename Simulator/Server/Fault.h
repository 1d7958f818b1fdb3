#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sim {

/// A way in which the server misbehaves on purpose.
struct Fault {
    enum class Kind {
        None,
        /// The body trickles out over `amount` seconds.
        Slow,
        /// No answer until the fault is replaced.
        Hang,
        /// The connection closes after `amount` percent of the body.
        Cut,
        /// The same, but the answer gives no length, so the close ends a body that looks whole.
        CutUnsized,
        /// The body in chunks, with no length, through its last chunk.
        Chunked,
        /// The body in chunks; the connection closes after `amount` percent of it, before the last chunk.
        CutChunked,
        /// Status 200 with nothing in the body.
        Empty,
        /// An error page with the status `amount`.
        Fail,
        /// Status 200 with a body that is nothing the app asked for.
        Garbage,
        /// Status 200 with `escapingArchive()` as the body.
        Escape,
        /// Status 200 with one of the pictures of Server/Pictures.h as the body.
        LargeJpeg,
        LargePng,
        ManyScans,
        BrokenPng,
        /// Status 200 with the zip archive asked for, through `withDamagedPictures`.
        DamagedPictures,
        /// Status 200 with the zip archive asked for, through `withGrownEntry`.
        GrownEntry,
        /// Status 200 with the zip archive asked for, through `withBzip2Entry`.
        Bzip2Entry,
        /// Status 200 with the zip archive asked for, its end record counting `amount` entries fewer than it holds.
        ShortCount,
        /// Status 200 with the zip archive asked for, through `withThumbnailFirst`.
        ThumbnailFirst,
    };

    Kind kind = Kind::None;
    double amount = 0;
    /// It hits the requests whose path or form holds this text; the empty text hits all.
    std::string match;
};

/// From words such as "cut 50 .zip" (docs/server.md); none for anything else.
std::optional<Fault> parseFault(std::span<const std::string> words);

/// A zip archive that holds "thumbnail.png" and then "../../evil.txt", which would be unpacked outside the folder
/// that it is unpacked into. Nothing in it is compressed.
std::string escapingArchive();

/// The zip archive with the same entries, stored, but with every PNG among them damaged in its pixels, whose
/// checksum fails; what is no zip archive stays as it is.
std::string withDamagedPictures(std::string archive);

/// The entry that the server's faults change: a page of every demo manual.
inline constexpr std::string_view FaultyEntryName = "003.png";

/// The zip archive with the same entries, stored, but with one byte of the data of the entry `name` changed, its
/// checksum that of the data before, and its declared size one byte more than the data holds, in its local header and
/// in the central directory alike; what is no zip archive, or holds no such entry, stays as it is.
std::string withGrownEntry(std::string archive, std::string_view name = FaultyEntryName);

/// The zip archive with the same entries, stored, but with one byte of the data of the entry `name` changed, its
/// checksum that of the data before, and its method 12, which says bzip2, in its local header and in the central
/// directory alike; what is no zip archive, or holds no such entry, stays as it is.
std::string withBzip2Entry(std::string archive, std::string_view name = FaultyEntryName);

/// The zip archive with the same entries, stored, but with "thumbnail.png" first, and its end record counting `fewer`
/// entries fewer than it holds; what is no zip archive stays as it is.
std::string withThumbnailFirst(std::string archive, int fewer);

} // namespace sim
