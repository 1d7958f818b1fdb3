/*
 * Starts downloads through `Network` and holds each watcher in `transfers_` until its transfer
 * ends. The end drops the watcher and goes through `report` to the success or error callback.
 * Callbacks are looked up at each event, so one set after the task was made still counts.
 */
#include "Services/Downloader.h"

#include "Services/Network.h"

namespace tumbix {

void Downloader::createDownloadFileTask(std::string url, std::string storagePath, std::string identifier,
                                        Framing framing)
{
    const DownloadTask task{std::move(url), std::move(storagePath), std::move(identifier)};
    const HttpRequest request{.url = task.requestURL, .mustBeFramed = framing == Framing::Required};
    // A list keeps this iterator valid while other transfers come and go.
    const auto transfer = transfers_.insert(transfers_.end(), Network::getInstance()->start(request, task.storagePath));

    (*transfer)->onProgress = [this, task, before = int64_t{0}](int64_t received, int64_t expected) mutable {
        // Totals of 100 and then 250 give steps of 100 and 150.
        const int64_t step = received - std::exchange(before, received);
        if (const ProgressCallback callback = onTaskProgress)
            callback(task, step, received, expected);
    };
    (*transfer)->onEnd = [this, task, transfer](const TransferResult& result) {
        // Erased first, since the report may destroy this downloader and its list.
        transfers_.erase(transfer);
        report(task, result);
    };
}

// Each callback is called through a copy, since it may destroy this downloader.
void Downloader::report(const DownloadTask& task, const TransferResult& result) const
{
    if (result.response.succeeded) {
        if (const SuccessCallback callback = onFileTaskSuccess)
            callback(task);
    } else if (const ErrorCallback callback = onTaskError) {
        callback(task, result.response.status, result.transportCode, result.response.error);
    }
}

} // namespace tumbix
