/*
 * Carries one request or download from its libcurl handle to a result on the main thread. `begin`
 * opens the body file and hands the handle to the multi handle, `receive` takes the bytes, and
 * `end` judges the answer, keeps or discards the file and posts the result. A file that is still
 * open in `file_` is one that has not been accepted: `keepFile` clears the pointer, and
 * `discardFile` closes and removes whatever is left. The watcher is held weakly, so its owner can
 * abandon the transfer at any moment.
 */
#include "Services/Transfer.h"

#include "Core/Text.h"
#include "Services/Files.h"

#include <unistd.h>

#include <cctype>

namespace tumbix {
namespace {

constexpr long ConnectSeconds = 8;
constexpr long SilenceSeconds = 8;
/// Downloads have no such limit: they go on for as long as bytes arrive.
constexpr long RequestSeconds = 60;
constexpr long MaxRedirects = 5;
// 32 MiB, for a request's body in memory or in its body file. Downloads have no limit.
constexpr size_t MaxBodyBytes = size_t{32} << 20;
constexpr const char* Protocols = "http,https";

bool isSuccess(int status)
{
    return status / 100 == 2;
}

/// A transfer coding list such as "gzip, chunked": chunks frame a body only where they are the last coding.
bool endsInChunks(std::string_view codings)
{
    std::string plain;
    for (const char c : codings) {
        if (c != ' ' && c != '\t')
            plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "gzip, Chunked" becomes "gzip,chunked" and counts, while "chunked, gzip" does not. The comma
    // keeps a longer name that merely ends in "chunked" from matching.
    return plain == "chunked" || plain.ends_with(",chunked");
}

bool isLoopback(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // The scheme may be missing, as in "localhost:8080/x". An address that cannot be parsed is not
    // loopback.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK)
        return false;
    const std::string host = text;
    curl_free(text);
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

} // namespace

Transfer::Transfer(HttpRequest request, std::optional<std::string> file, std::weak_ptr<TransferWatcher> watcher)
    : request_(std::move(request)), path_(std::move(file).value_or("")), watcher_(std::move(watcher))
{
}

Transfer::~Transfer()
{
    // There is no handle when the transfer never left the line. Otherwise it goes before the file,
    // because its write callback uses `file_`, and it must leave the multi handle before it is
    // cleaned up.
    if (handle_) {
        curl_multi_remove_handle(multi_, handle_);
        curl_easy_cleanup(handle_);
    }
    discardFile();
}

Transfer& Transfer::of(CURL* handle)
{
    // `configure` stored this pointer in the handle.
    void* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<Transfer*>(transfer);
}

void Transfer::begin(CURLM* multi)
{
    multi_ = multi;
    handle_ = curl_easy_init();
    // Failures in here take the same way as later ones: `end` tells the watcher and marks the
    // transfer for removal.
    if (!handle_)
        return end(CURLE_FAILED_INIT);
    if (writesFile()) {
        file_ = files::openForWriting(filePath());
        if (!file_)
            return end(CURLE_WRITE_ERROR);
    }
    configure();
    if (curl_multi_add_handle(multi_, handle_) != CURLM_OK)
        end(CURLE_FAILED_INIT);
}

void Transfer::configure()
{
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // On a reused connection that breaks, libcurl would send the request a second time.
    curl_easy_setopt(handle_, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    // Less than one byte a second for `SilenceSeconds` ends the transfer, so a slow server is
    // tolerated and a silent one is not.
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT, isDownload() ? 0L : RequestSeconds);
    // Abandoning a transfer must not wait for a name lookup that hangs.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    // A proxy would look for this address on its own machine, so "*" turns off any proxy, even one
    // from the environment.
    if (isLoopback(request_.url))
        curl_easy_setopt(handle_, CURLOPT_NOPROXY, "*");
    if (request_.method == HttpMethod::Post) {
        // The explicit size lets the body hold zero bytes. libcurl does not copy the data, so
        // `request_.body` must stay unchanged for as long as the handle lives.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
    }
}

size_t Transfer::receive(char* bytes, size_t, size_t count, void* transfer)
{
    // libcurl always passes a size of 1, so `count` is the number of bytes. Returning less than
    // that makes it fail the transfer with a write error.
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.received_ += static_cast<int64_t>(count);
    if (self.isDownload())
        return std::fwrite(bytes, 1, count, self.file_);
    if (static_cast<size_t>(self.received_) > MaxBodyBytes)
        return 0;
    // The body of an error answer lands in the file too; `end` discards it because of the status.
    if (self.file_)
        return std::fwrite(bytes, 1, count, self.file_);
    if (self.body_.size() + count > MaxBodyBytes)
        return 0;
    self.body_.append(bytes, count);
    return count;
}

int Transfer::status() const
{
    long code = 0;
    if (handle_)
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

bool Transfer::isFramed() const
{
    if (received_ == 0)
        return false;
    // From HTTP/2 on, a frame of its own ends each body, and a stream reset midway is an error.
    long version = CURL_HTTP_VERSION_NONE;
    curl_easy_getinfo(handle_, CURLINFO_HTTP_VERSION, &version);
    if (version >= CURL_HTTP_VERSION_2_0)
        return true;
    // With a length, or chunks, libcurl itself refuses an answer that stops short.
    curl_off_t length = -1;
    // Stays negative when the server gave no length.
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length >= 0)
        return true;
    // Of the last answer, after any redirect.
    curl_header* codings = nullptr;
    return curl_easy_header(handle_, "Transfer-Encoding", 0, CURLH_HEADER, -1, &codings) == CURLHE_OK &&
           endsInChunks(codings->value);
}

void Transfer::reportProgress()
{
    // The bytes of an error page are not progress, and neither is a pass in which nothing arrived.
    if (!isDownload() || received_ == reported_ || !isSuccess(status()))
        return;
    reported_ = received_;
    curl_off_t expected = 0;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // An unknown length is -1 in libcurl and reaches the watcher as 0. The weak pointer is locked
    // only over there, so that the last reference, and the callbacks with it, cannot die on the
    // network thread.
    postToMainThread([watcher = watcher_, received = received_, expected = std::max<int64_t>(expected, 0)] {
        if (const auto alive = watcher.lock(); alive && alive->onProgress)
            alive->onProgress(received, expected);
    });
}

void Transfer::end(CURLcode code)
{
    ended_ = true;
    HttpResponse response{.status = status(), .body = std::move(body_), .tag = request_.tag};
    // Comes before `keepFile`, so that a body without a frame never takes a download's final name.
    if (code == CURLE_OK && isSuccess(response.status) && request_.mustBeFramed && !isFramed())
        code = CURLE_PARTIAL_FILE;
    if (file_ && code == CURLE_OK && isSuccess(response.status))
        code = keepFile();
    // Does nothing after a successful `keepFile`. It must come before the post: when the callback
    // runs, nothing of a failed file is left, and a new request may use the same path.
    discardFile();

    response.succeeded = code == CURLE_OK && isSuccess(response.status);
    // A 404 that arrived intact has `CURLE_OK` and gets "HTTP status 404"; a broken transfer gets
    // libcurl's own text.
    if (!response.succeeded)
        response.error = code == CURLE_OK ? formatText("HTTP status %d", response.status) : curl_easy_strerror(code);
    else if (!isDownload())
        response.bodyFile = request_.bodyFile;
    // The watcher may go between the post and its turn. Nobody then takes the body file, so it is
    // removed here.
    postToMainThread([watcher = watcher_, result = TransferResult{std::move(response), code}] {
        if (const auto alive = watcher.lock(); alive && alive->onEnd)
            alive->onEnd(result);
        else if (!result.response.bodyFile.empty())
            files::remove(result.response.bodyFile);
    });
}

CURLcode Transfer::keepFile()
{
    // The flush lets `isWhole` read every byte through the path. The sync puts the bytes on the
    // disk before the rename, so that a loss of power cannot leave the final name on an incomplete
    // file.
    if (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0)
        return CURLE_WRITE_ERROR;
    if (request_.isWhole && !request_.isWhole(filePath()))
        return CURLE_PARTIAL_FILE;
    // `fclose` gives up the stream even when it fails, so the pointer is cleared first to prevent
    // a second close. `discardFile` then has nothing to do, which is why the file is removed here.
    // A download moves from "x.tmp" to "x"; a request's file is already in place.
    if (std::fclose(std::exchange(file_, nullptr)) != 0 || (isDownload() && !files::rename(partialPath(), path_))) {
        files::remove(filePath());
        return CURLE_WRITE_ERROR;
    }
    return CURLE_OK;
}

void Transfer::discardFile()
{
    if (!file_)
        return;
    std::fclose(std::exchange(file_, nullptr));
    files::remove(filePath());
}

} // namespace tumbix
