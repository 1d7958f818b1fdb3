#include "DataExchange/Http/NetRequest.h"

#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Http/ManualFiles.h"
#include "Manual/DownloaderBuild.h"
#include "Render/Texture.h"
#include "Render/WholePicture.h"
#include "Services/Settings.h"

namespace tumbix {
namespace {

DownloaderBuild* cellOf(const DownloadTask& task)
{
    return DownloaderBuild::shownCell(parseInteger(task.identifier));
}

void reportProgress(const DownloadTask& task, int64_t /*step*/, int64_t received, int64_t expected)
{
    const double percent = expected > 0 ? static_cast<double>(received) * 100 / static_cast<double>(expected) : 0;
    if (DownloaderBuild* cell = cellOf(task))
        cell->onTaskProgress(static_cast<float>(percent));
}

} // namespace

void NetRequest::downManual(const std::string& url, const std::string& manualId, const std::string& storagePath)
{
    if (!downloadingManuals_.insert(manualId).second)
        return;
    manualDownloader_.createDownloadFileTask(url, storagePath, manualId);
    manualDownloader_.onTaskProgress = reportProgress;
    manualDownloader_.onFileTaskSuccess = std::bind_front(&NetRequest::onManualDownloaded, this);
    manualDownloader_.onTaskError = [this](const DownloadTask& task, int, int, const std::string& text) {
        onManualFailed(task, text);
    };
}

void NetRequest::onManualDownloaded(const DownloadTask& task)
{
    downloadingManuals_.erase(task.identifier);
    logDebug("task.storagePath.c_str()%s", task.storagePath);
    if (DownloaderBuild* cell = cellOf(task)) {
        cell->onFileTaskSuccess();
    } else {
        for (const std::string& cache : {manuals::manualCache(), manuals::kitCache()})
            blueService().unzip(task.storagePath, manuals::pageFolder(cache, parseInteger(task.identifier)));
    }
    Settings::getInstance()->setString(manuals::versionKey(task.identifier), getSerVionForType(task.identifier));
}

void NetRequest::onManualFailed(const DownloadTask& task, const std::string& text)
{
    downloadingManuals_.erase(task.identifier);
    Settings::getInstance()->setInt(manuals::downloadFlag(task.identifier), 0);
    if (DownloaderBuild* cell = cellOf(task))
        cell->onTaskError(text);
}

void NetRequest::loadIcon(const std::string& url, const std::string& path)
{
    // The body goes straight to a file beside the picture: a catalogue fetches all of its pictures at once. Only a
    // whole one may take the place of the picture shown.
    files::createFolder(path.substr(0, path.rfind('/') + 1));
    HttpClient::getInstance()->send(
        {.url = url, .tag = "GET test", .bodyFile = files::temporaryBeside(path), .isWhole = isWholePicture},
        std::bind_front(onHttpManagerRequestCompleted, path));
}

void NetRequest::onHttpManagerRequestCompleted(const std::string& path, const HttpResponse& response)
{
    if (!response.succeeded || response.status != HttpResponse::Ok) {
        logDebug("error buffer: %s", response.error);
        return;
    }
    // Every catalogue fetches its pictures again, and they rarely change. The client removes what stays behind.
    if (!files::sameContent(response.bodyFile, path)) {
        if (!files::rename(response.bodyFile, path))
            return;
        TextureCache::getInstance()->remove(path);
    }
    raiseEvent(PictureFetchedEvent, path);
}

} // namespace tumbix
