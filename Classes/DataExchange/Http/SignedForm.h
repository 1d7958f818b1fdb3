#pragma once

#include <string>
#include <vector>

namespace tumbix {

/// What a request asks of the API.
struct SignedForm {
    std::string con;
    std::string act;
    /// Each as "key=value", sent as it stands. An empty last one leaves a final "&".
    std::vector<std::string> fields;

    /// The form as it is posted at this time.
    std::string body(const std::string& time) const;
    /// The same without the value of `auth_code`, with which the request could be replayed.
    std::string bodyForLog(const std::string& time) const;
};

/// The present Unix time in seconds.
std::string currentTimeText();
std::string authCode(const std::string& con, const std::string& act, const std::string& time);

} // namespace tumbix
