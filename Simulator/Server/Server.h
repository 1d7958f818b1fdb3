#pragma once

#include "Server/Fault.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace sim {

/// The content that the build puts beside the running program.
std::filesystem::path demoContentFolder();
/// TUMBIX_SIGNING_WORD from the environment, or else the build's setting.
std::string defaultSigningWord();

struct ServerOptions {
    std::filesystem::path content = demoContentFolder();
    std::string signingWord = defaultSigningWord();
    /// 0 takes a free one.
    int port = 0;
};

/// The API server and web host on loopback, on threads of its own (docs/server.md).
class Server {
public:
    /// Listens at once. Throws `std::runtime_error` when the port cannot be had.
    explicit Server(ServerOptions options = {});
    ~Server();

    /// Scheme, host and port, without a final slash.
    std::string url() const;

    /// Replaces the fault before it, and lets the answers that it held back go.
    void setFault(Fault fault);
    /// While it is down, connections are refused. It comes back on the same port.
    void goDown();
    void comeUp();

    /// The latest requests since the last call, as "GET /path" or "POST form".
    std::vector<std::string> takeRequests();

private:
    class Site;
    std::unique_ptr<Site> site_;
};

} // namespace sim
