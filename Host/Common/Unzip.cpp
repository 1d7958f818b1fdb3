#include "Common/Unzip.h"

#include "Core/MainThread.h"
#include "DataExchange/Http/UnzipWhole.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

void unzip(const std::string& path, const std::string& folder)
{
    // An empty folder is the one that the app made for this archive.
    if (!unzipWhole(path, folder, "thumbnail.png") && files::list(folder).value_or(std::vector<std::string>()).empty())
        files::remove(folder);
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
