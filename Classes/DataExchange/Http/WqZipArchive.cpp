#include "DataExchange/Http/WqZipArchive.h"

#include "Core/Log.h"
#include "Services/Files.h"

#include <minizip/unzip.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace tumbix {
namespace {

/// A record of the central directory, without the name, extra field and comment that follow it.
constexpr uint64_t CentralRecordSize = 46;

/// The only methods that minizip reads and checks: it opens an entry of any other that it knows without inflating
/// it, and then checks no checksum.
bool isStoredOrDeflated(uint64_t method)
{
    return method == 0 || method == Z_DEFLATED;
}

} // namespace

void WqZipArchive::Closer::operator()(void* archive) const
{
    unzClose(archive);
}

bool WqZipArchive::unzipOpenFile(const std::string& path)
{
    archive_.reset(unzOpen(path.c_str()));
    unz_global_info64 info{};
    if (!archive_ || unzGetGlobalInfo64(archive_.get(), &info) != UNZ_OK) {
        archive_.reset();
        return false;
    }
    logDebug("%lu  entries in the zip file", info.number_entry);
    // minizip walks as many records as the end record counts and then reports the end of the list, so a count that
    // is short would pass for whole.
    if (!walksExactly(centralDirectoryOf(path), info.number_entry)) {
        logWarning("The central directory of %s is not what its end record says", path);
        archive_.reset();
    }
    return archive_ != nullptr;
}

bool WqZipArchive::walksExactly(const std::optional<CentralDirectory>& directory, uint64_t counted) const
{
    // The same record as minizip's, and a directory that ends where the record starts.
    if (!directory || directory->entries != counted || directory->offset > directory->record ||
        directory->record - directory->offset != directory->size)
        return false;
    // Each step reads a record, and knows where it starts; only the last one's length is asked for.
    uint64_t entries = 0;
    ZPOS64_T last = 0;
    int step = unzGoToFirstFile(archive_.get());
    if (step == UNZ_OK && unzGetOffset64(archive_.get()) != directory->offset)
        return false;
    for (; step == UNZ_OK; step = unzGoToNextFile(archive_.get())) {
        ++entries;
        last = unzGetOffset64(archive_.get());
    }
    // At the end of the list, the last entry is still the current one.
    unz_file_info64 info{};
    return step == UNZ_END_OF_LIST_OF_FILE && entries == directory->entries &&
           unzGetCurrentFileInfo64(archive_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK &&
           last + CentralRecordSize + info.size_filename + info.size_file_extra + info.size_file_comment ==
               directory->record;
}

bool WqZipArchive::unzipFileToAndOverWrite(const std::string& destination, bool /*overwrite*/)
{
    if (!archive_ || destination.empty())
        return false;
    const std::string folder = destination.ends_with('/') ? destination : destination + "/";
    bool complete = true;
    int step = unzGoToFirstFile(archive_.get());
    for (; step == UNZ_OK; step = unzGoToNextFile(archive_.get())) {
        const std::optional<Entry> entry = currentEntry();
        if (!entry)
            return false;
        logDebug("filename = %s", entry->name);
        if (!isStoredOrDeflated(entry->method)) {
            logWarning("%s is compressed by method %lu, which is not read", entry->name, entry->method);
            complete = false;
            continue;
        }
        const int opened = password_.empty() ? unzOpenCurrentFile(archive_.get())
                                             : unzOpenCurrentFilePassword(archive_.get(), password_.c_str());
        if (opened != UNZ_OK)
            return false;
        complete = extractEntry(folder, *entry) && complete;
    }
    return complete && step == UNZ_END_OF_LIST_OF_FILE;
}

bool WqZipArchive::createDirectory(const std::string& path)
{
    return files::createFolder(path);
}

std::optional<WqZipArchive::Entry> WqZipArchive::currentEntry() const
{
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    Entry entry{.name = std::string(info.size_filename, '\0'),
                .method = info.compression_method,
                .size = info.uncompressed_size};
    if (unzGetCurrentFileInfo64(archive_.get(), &info, entry.name.data(), entry.name.size(), nullptr, 0, nullptr, 0) !=
        UNZ_OK)
        return std::nullopt;
    return entry;
}

bool WqZipArchive::extractEntry(const std::string& destination, const Entry& entry)
{
    const std::string path = destination + entry.name;
    const bool hasFolder = files::staysInside(entry.name) && createDirectory(path.substr(0, path.rfind('/') + 1));
    if (hasFolder && !entry.name.ends_with('/'))
        return copyEntryTo(path, entry.size);
    unzCloseCurrentFile(archive_.get());
    return hasFolder;
}

bool WqZipArchive::copyEntryTo(const std::string& path, uint64_t declared)
{
    // Written beside the file and renamed over it once whole, so that an entry that fails, or a kill on the way,
    // leaves an earlier file of that name as it was; the start-up sweep removes a temporary file left by a kill.
    const std::string temporary = files::temporaryBeside(path);
    std::ofstream file(temporary, std::ios::binary);
    std::array<char, 4096> buffer{};
    int count = 0;
    uint64_t read = 0;
    while (file && (count = unzReadCurrentFile(archive_.get(), buffer.data(), buffer.size())) > 0) {
        file.write(buffer.data(), count);
        read += static_cast<uint64_t>(count);
    }
    file.close();

    // Closing the entry compares its checksum only once every byte that it declares has been read: an entry whose
    // data ends short of its declared size closes without error, so the bytes are counted too.
    const bool whole = unzCloseCurrentFile(archive_.get()) == UNZ_OK && count == 0 && file && read == declared;
    if (whole && files::rename(temporary, path))
        return true;
    files::remove(temporary);
    return false;
}

} // namespace tumbix
