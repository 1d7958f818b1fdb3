#pragma once

#include "Core/Singleton.h"

#include <string>

namespace tumbix {

/// Starts with the build's settings; a host may replace them before the app launches.
struct ServerSettings : Singleton<ServerSettings> {
    ServerSettings();

    /// Scheme and host, without a final slash.
    std::string apiEndpoint;
    std::string webHost;
    /// Never sent and never logged.
    std::string signingWord;
};

} // namespace tumbix
