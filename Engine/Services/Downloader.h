#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace tumbix {

struct TransferResult;
struct TransferWatcher;

struct DownloadTask {
    std::string requestURL;
    std::string storagePath;
    std::string identifier;
};

/// Downloads files side by side. Reports come on the main thread, never inside the call that made the task, and may
/// destroy the downloader. Destroying it ends its tasks without a report and leaves no partial file.
class Downloader {
public:
    /// `expected` is 0 when the server does not tell the size.
    using ProgressCallback = std::function<void(const DownloadTask&, int64_t step, int64_t received, int64_t expected)>;
    using SuccessCallback = std::function<void(const DownloadTask&)>;
    /// `status` is the HTTP status or 0; `transportCode` is 0 unless the transfer itself broke.
    using ErrorCallback =
        std::function<void(const DownloadTask&, int status, int transportCode, const std::string& text)>;

    Downloader() = default;
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    /// What an answer must show of its body before the file counts as whole.
    enum class Framing {
        /// The end of the answer, which a server that gives no length marks by closing the connection.
        Any,
        /// The length that it gave, or its last chunk, and a body that is not empty: for files in which nothing shows
        /// where they end, such as firmware.
        Required,
    };

    /// Writes `<storagePath>.tmp` and renames it once it is whole. The folder must exist. An error status is a failure.
    void createDownloadFileTask(std::string url, std::string storagePath, std::string identifier = {},
                                Framing framing = Framing::Any);

    ProgressCallback onTaskProgress;
    SuccessCallback onFileTaskSuccess;
    ErrorCallback onTaskError;

private:
    void report(const DownloadTask& task, const TransferResult& result) const;

    std::list<std::shared_ptr<TransferWatcher>> transfers_;
};

} // namespace tumbix
