#pragma once

#include "Core/Singleton.h"
#include "Services/HttpMessage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tumbix {

struct TransferResult {
    HttpResponse response;
    /// libcurl's code.
    int transportCode = 0;
};

/// The main thread's end of a transfer, which goes on for as long as this lives.
struct TransferWatcher {
    std::function<void(int64_t received, int64_t expected)> onProgress;
    std::function<void(const TransferResult&)> onEnd;
};

/// The one thread that moves bytes for `HttpClient` and `Downloader`. Its end does not wait for any server.
class Network : public Singleton<Network> {
public:
    Network();
    ~Network();

    /// With a `file`, the body goes there and the transfer starts at once; without, it keeps its place in line.
    std::shared_ptr<TransferWatcher> start(HttpRequest request, std::optional<std::string> file = {});

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

} // namespace tumbix
