#pragma once

#include <functional>
#include <string>

namespace tumbix {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Only http and https addresses are followed.
    std::string url;
    /// Sent as it stands, as a form.
    std::string body;
    /// The sender's own mark; it comes back in the response.
    std::string tag;
    /// When set, the body goes to this file as it arrives instead of into the response. The folder must exist.
    std::string bodyFile;
    /// When set, tells whether the body file holds a whole body, called on the network thread once the last byte is
    /// in: a server that gives no length ends a body by closing the connection, and an early close looks like an end.
    /// A body that is not whole is a failure.
    std::function<bool(const std::string& file)> isWhole;
    /// When set, only a body that the answer frames counts: one of the length that it gave, or chunked through its
    /// last chunk, and not empty. For files in which nothing shows where they end, such as firmware: a body that only
    /// the connection's close ended may be cut short, and is a failure.
    bool mustBeFramed = false;
};

struct HttpResponse {
    static constexpr int Ok = 200;
    static constexpr int NotFound = 404;

    /// The whole answer arrived, with a status of 200 to 299.
    bool succeeded = false;
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    /// Why it did not succeed.
    std::string error;
    std::string tag;
    /// The request's body file when it succeeded; it holds the whole body. Nothing is left of it otherwise.
    std::string bodyFile;
};

} // namespace tumbix
