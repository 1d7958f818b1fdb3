#pragma once

#include "Core/Singleton.h"
#include "Services/HttpMessage.h"

#include <deque>
#include <functional>
#include <memory>

namespace tumbix {

using HttpCallback = std::function<void(const HttpResponse&)>;

/// While it lives, its request is wanted. Letting go of it ends the request, and the callback is not called.
using RequestHandle = std::shared_ptr<void>;

/// Requests leave and complete in the order of the calls. Callbacks are called and destroyed on the main thread,
/// never inside the call that sent the request. A server that falls silent for some seconds is a failure.
/// A response's body file is the callback's to move away; whatever is left of it afterwards is removed.
class HttpClient : public Singleton<HttpClient> {
public:
    /// For a sender that lives as long as the app does, or a callback that is guarded.
    void send(HttpRequest request, HttpCallback callback = {});
    [[nodiscard]] RequestHandle start(HttpRequest request, HttpCallback callback);

private:
    struct Exchange;
    struct Turn {
        std::weak_ptr<Exchange> exchange;
        /// Set where the sender keeps no handle.
        RequestHandle kept;
    };

    void deliverInOrder();

    std::deque<Turn> turns_;
};

} // namespace tumbix
