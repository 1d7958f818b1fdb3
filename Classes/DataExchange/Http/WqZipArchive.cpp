#include "DataExchange/Http/WqZipArchive.h"

#include "Core/Log.h"
#include "Services/Files.h"

#include <minizip/unzip.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace tumbix {

void WqZipArchive::Closer::operator()(void* archive) const
{
    unzClose(archive);
}

bool WqZipArchive::unzipOpenFile(const std::string& path)
{
    archive_.reset(unzOpen(path.c_str()));
    unz_global_info info{};
    if (archive_ && unzGetGlobalInfo(archive_.get(), &info) == UNZ_OK)
        logDebug("%lu  entries in the zip file", info.number_entry);
    return archive_ != nullptr;
}

bool WqZipArchive::unzipFileToAndOverWrite(const std::string& destination, bool /*overwrite*/)
{
    if (!archive_ || destination.empty())
        return false;
    bool complete = true;
    int step = unzGoToFirstFile(archive_.get());
    for (; step == UNZ_OK; step = unzGoToNextFile(archive_.get())) {
        const int opened = password_.empty() ? unzOpenCurrentFile(archive_.get())
                                             : unzOpenCurrentFilePassword(archive_.get(), password_.c_str());
        if (opened != UNZ_OK)
            return false;
        complete = extractEntry(destination.ends_with('/') ? destination : destination + "/") && complete;
    }
    return complete && step == UNZ_END_OF_LIST_OF_FILE;
}

bool WqZipArchive::createDirectory(const std::string& path)
{
    return files::createFolder(path);
}

std::string WqZipArchive::entryName() const
{
    unz_file_info info{};
    if (unzGetCurrentFileInfo(archive_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return {};
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo(archive_.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
        return {};
    return name;
}

bool WqZipArchive::extractEntry(const std::string& destination)
{
    const std::string name = entryName();
    logDebug("filename = %s", name);
    const std::string path = destination + name;
    const bool hasFolder = files::staysInside(name) && createDirectory(path.substr(0, path.rfind('/') + 1));
    if (hasFolder && !name.ends_with('/'))
        return copyEntryTo(path);
    unzCloseCurrentFile(archive_.get());
    return hasFolder;
}

bool WqZipArchive::copyEntryTo(const std::string& path)
{
    // Written beside the file and renamed over it once whole, so that an entry that fails, or a kill on the way,
    // leaves an earlier file of that name as it was; the start-up sweep removes a temporary file left by a kill.
    unz_file_info64 info{};
    const bool declared = unzGetCurrentFileInfo64(archive_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK;
    const std::string temporary = files::temporaryBeside(path);
    std::ofstream file(temporary, std::ios::binary);
    std::array<char, 4096> buffer{};
    int count = 0;
    ZPOS64_T read = 0;
    while (file && (count = unzReadCurrentFile(archive_.get(), buffer.data(), buffer.size())) > 0) {
        file.write(buffer.data(), count);
        read += static_cast<ZPOS64_T>(count);
    }
    file.close();

    // Closing the entry compares its checksum only once every byte that it declares has been read: an entry whose
    // data ends short of its declared size closes without error, so the bytes are counted too.
    const bool whole = unzCloseCurrentFile(archive_.get()) == UNZ_OK && count == 0 && file && declared &&
                       read == info.uncompressed_size;
    if (whole && files::rename(temporary, path))
        return true;
    files::remove(temporary);
    return false;
}

} // namespace tumbix
