#pragma once

#include <memory>
#include <string>

namespace tumbix {

/// Unpacks a zip archive. Any one thread may use it.
class WqZipArchive {
public:
    bool unzipOpenFile(const std::string& path);
    void setPassword(std::string password) { password_ = std::move(password); }

    /// Writes every entry below the folder, replacing files whatever `overwrite` says. False when there is no entry,
    /// or one could not be written whole or would have left the folder; such an entry leaves an earlier file of its
    /// name as it was, and no file where there was none. An entry is whole when it gives exactly the bytes that it
    /// declares, and they pass its checksum.
    bool unzipFileToAndOverWrite(const std::string& destination, bool overwrite = true);

    /// True when the folder exists afterwards.
    static bool createDirectory(const std::string& path);

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    std::string entryName() const;
    /// Takes an entry that is open, and closes it.
    bool extractEntry(const std::string& destination);
    bool copyEntryTo(const std::string& path);

    std::unique_ptr<void, Closer> archive_;
    std::string password_;
};

} // namespace tumbix
