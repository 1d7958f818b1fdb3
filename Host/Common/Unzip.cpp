#include "Common/Unzip.h"

#include "Core/Log.h"
#include "Core/MainThread.h"
#include "DataExchange/Http/WqZipArchive.h"
#include "Services/Files.h"

#include <algorithm>

namespace tumbix {
namespace {

bool moveContents(const std::string& from, const std::string& to)
{
    std::vector<std::string> names = files::list(from).value_or(std::vector<std::string>());
    std::ranges::stable_partition(names, [](const std::string& name) { return name != "thumbnail.png"; });
    return files::createFolder(to) && std::ranges::all_of(names, [&](const std::string& name) {
               return files::remove(to + name) && files::rename(from + name, to + name);
           });
}

void unzip(const std::string& path, const std::string& folder)
{
    // Beside the folder, under a name that tells this run, so that the start of a later run removes what this one
    // leaves if it is killed on the way, and an unpacking of another run that goes on is left alone.
    const std::string staging = files::temporaryBeside(folder.substr(0, folder.size() - 1)) + "/";
    WqZipArchive archive;
    const bool unpacked =
        archive.unzipOpenFile(path) && archive.unzipFileToAndOverWrite(staging) && moveContents(staging, folder);
    files::remove(staging);
    if (!unpacked) {
        logWarning("Could not unpack %s", path);
        files::remove(path);
        // An empty folder is the one that the app made for this archive.
        if (files::list(folder).value_or(std::vector<std::string>()).empty())
            files::remove(folder);
    }
}

} // namespace

void unzipInBackground(std::string archive, std::string folder)
{
    if (folder.empty())
        return;
    if (!folder.ends_with('/'))
        folder += '/';
    runInBackground([archive = std::move(archive), folder = std::move(folder)] { unzip(archive, folder); });
}

} // namespace tumbix
