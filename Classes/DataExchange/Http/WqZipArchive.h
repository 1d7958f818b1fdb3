#pragma once

#include "DataExchange/Http/ZipDirectory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tumbix {

/// Unpacks a zip archive. Any one thread may use it.
class WqZipArchive {
public:
    /// False, and nothing to unpack, unless the archive opens and its central directory, where its end record places
    /// it and as large as it says, holds exactly as many entries as the record counts.
    bool unzipOpenFile(const std::string& path);
    void setPassword(std::string password) { password_ = std::move(password); }

    /// Writes every entry below the folder, replacing files whatever `overwrite` says. False when there is no entry,
    /// or one could not be written whole or would have left the folder; such an entry leaves an earlier file of its
    /// name as it was, and no file where there was none. An entry is whole when it is stored or deflated, gives
    /// exactly the bytes that it declares, and they pass its checksum; of one compressed in another way nothing is
    /// written.
    bool unzipFileToAndOverWrite(const std::string& destination, bool overwrite = true);

    /// True when the folder exists afterwards.
    static bool createDirectory(const std::string& path);

private:
    struct Closer {
        void operator()(void* archive) const;
    };
    struct Entry {
        std::string name;
        uint64_t method = 0;
        /// Uncompressed, as the entry declares it.
        uint64_t size = 0;
    };

    /// True when minizip, which counts `counted` entries, walks exactly the records of the directory as its end record
    /// places, sizes and counts it.
    bool walksExactly(const std::optional<CentralDirectory>& directory, uint64_t counted) const;
    std::optional<Entry> currentEntry() const;
    /// Takes an entry that is open, and closes it.
    bool extractEntry(const std::string& destination, const Entry& entry);
    bool copyEntryTo(const std::string& path, uint64_t declared);

    std::unique_ptr<void, Closer> archive_;
    std::string password_;
};

} // namespace tumbix
