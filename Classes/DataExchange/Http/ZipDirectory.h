#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tumbix {

/// Where the end record of a zip archive places its central directory, how large it says that it is, and how many
/// entries it counts.
struct CentralDirectory {
    uint64_t offset = 0;
    uint64_t size = 0;
    uint64_t entries = 0;
    /// Where the record that says so starts, which is where the directory that it places must end.
    uint64_t record = 0;
};

/// Read from the end of the file as minizip reads it: the zip64 end record where minizip takes one, else the end
/// record. None where minizip could not open the archive by it, or where its two counts, that of the disk and that
/// in all, differ.
std::optional<CentralDirectory> centralDirectoryOf(const std::string& path);

} // namespace tumbix
