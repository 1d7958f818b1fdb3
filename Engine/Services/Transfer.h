#pragma once

#include "Core/MainThread.h"
#include "Services/Network.h"

#include <curl/curl.h>

#include <cstdio>

namespace tumbix {

/// One request or download as the network thread sees it. For `Network` only.
class Transfer {
public:
    Transfer(HttpRequest request, std::optional<std::string> file, std::weak_ptr<TransferWatcher> watcher);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    static Transfer& of(CURL* handle);

    bool isDownload() const { return !path_.empty(); }
    bool writesFile() const { return isDownload() || !request_.bodyFile.empty(); }
    bool isAbandoned() const { return watcher_.expired(); }
    bool hasEnded() const { return ended_; }

    void begin(CURLM* multi);
    void reportProgress();
    void end(CURLcode code);

private:
    static size_t receive(char* bytes, size_t size, size_t count, void* transfer);

    void configure();
    int status() const;
    /// Whether the answer said where its body ends, and the body has bytes.
    bool isFramed() const;
    std::string partialPath() const { return path_ + ".tmp"; }
    /// Where the body is written while it arrives.
    std::string filePath() const { return isDownload() ? partialPath() : request_.bodyFile; }
    /// `CURLE_OK` when the body file is whole and in place.
    CURLcode keepFile();
    void discardFile();

    BackgroundWork mark_;
    HttpRequest request_;
    /// Where a download goes; empty for a request.
    std::string path_;
    /// Locked on the main thread only.
    std::weak_ptr<TransferWatcher> watcher_;
    CURLM* multi_ = nullptr;
    CURL* handle_ = nullptr;
    std::FILE* file_ = nullptr;
    std::string body_;
    int64_t received_ = 0;
    int64_t reported_ = 0;
    bool ended_ = false;
};

} // namespace tumbix
