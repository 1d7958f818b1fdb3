#pragma once

#include "Server/Server.h"

namespace tumbix {

/// Points the app at its server; make it before the launch.
class ServerChoice {
public:
    /// `url` is the value of `--server`; when it is empty, the built-in server runs for as long as this lives.
    explicit ServerChoice(std::string url);

    /// Acts on the words after the driver's `server` (docs/server.md); "requests" returns them.
    /// Throws `std::runtime_error` for other words, and when the server is not the built-in one.
    std::vector<std::string> steer(std::span<const std::string> words);

private:
    std::optional<sim::Server> builtIn_;
};

} // namespace tumbix
