#pragma once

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
};

} // namespace tumbix
