#include "DataExchange/Http/UnzipWhole.h"

#include "Core/Log.h"
#include "DataExchange/Http/WqZipArchive.h"
#include "Services/Files.h"
#include "Services/FolderReplacement.h"

#include <algorithm>
#include <filesystem>

namespace tumbix {
namespace {

/// True where a rename cannot put `from` in the place of what stands at `to`: a folder, or anything where a folder
/// goes.
bool isInTheWay(const std::string& from, const std::string& to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status there = fs::symlink_status(to, error);
    return fs::exists(there) && (fs::is_directory(there) || fs::is_directory(fs::symlink_status(from, error)));
}

/// One name at a time, where the file system cannot put the whole set in place at once. A file takes the place of
/// the old one in the one step of its rename, so that a kill on the way leaves the one or the other.
bool moveNames(std::vector<std::string> names, const std::string& from, const std::string& to, std::string_view last)
{
    std::ranges::stable_partition(names, [last](const std::string& name) { return name != last; });
    return files::createFolder(to) && std::ranges::all_of(names, [&](const std::string& name) {
               return (!isInTheWay(from + name, to + name) || files::remove(to + name)) &&
                      files::rename(from + name, to + name);
           });
}

bool putInPlace(const std::string& staging, const std::string& folder, std::string_view last)
{
    // The archive's own names, before the staging takes in what else the folder holds.
    std::vector<std::string> names = files::list(staging).value_or(std::vector<std::string>());
    switch (files::replaceFolder(staging, folder)) {
    case files::Replacement::Done: return true;
    case files::Replacement::CannotExchange:
    case files::Replacement::FolderIsALink:
    case files::Replacement::NotCarriedOver: return moveNames(std::move(names), staging, folder, last);
    case files::Replacement::Failed: break;
    }
    return false;
}

} // namespace

bool unzipWhole(const std::string& archive, std::string folder, std::string_view last)
{
    if (!folder.ends_with('/'))
        folder += '/';
    // Beside the folder, under a name that tells this run, so that the start of a later run removes what this one
    // leaves if it is killed on the way, and an unpacking of another run that goes on is left alone.
    const std::string staging = files::temporaryBeside(folder.substr(0, folder.size() - 1)) + "/";
    WqZipArchive zip;
    const bool unpacked =
        zip.unzipOpenFile(archive) && zip.unzipFileToAndOverWrite(staging) && putInPlace(staging, folder, last);
    files::remove(staging);
    if (!unpacked) {
        logWarning("Could not unpack %s", archive);
        files::remove(archive);
    }
    return unpacked;
}

} // namespace tumbix
