/*
 * Sends requests through `Network` and hands out their answers in the order of the calls, whatever
 * order they arrive in. An answer is stored in its exchange, and then the front of `turns_` is
 * delivered for as long as it has answers: if C's comes first, it waits for those of A and B. A
 * turn only watches its exchange, so letting go of the handle is enough to give the turn up.
 */
#include "Services/HttpClient.h"

#include "Core/MainThread.h"
#include "Services/Files.h"
#include "Services/Network.h"

#include <cstdio>
#include <optional>

namespace tumbix {

struct HttpClient::Exchange {
    HttpCallback callback;
    std::optional<HttpResponse> response;
    std::shared_ptr<TransferWatcher> transfer;

    /// Answers that were waiting behind an abandoned request may go now. A body file that was not moved away, or
    /// never delivered, goes too.
    ~Exchange()
    {
        if (response) {
            if (!response->bodyFile.empty())
                files::remove(response->bodyFile);
            return;
        }
        // Posted, since a handle may be dropped in the middle of a delivery; the client is looked
        // up again because it may be gone by then.
        postToMainThread([] {
            if (HttpClient* client = findInstance())
                client->deliverInOrder();
        });
    }
};

void HttpClient::send(HttpRequest request, HttpCallback callback)
{
    RequestHandle handle = start(std::move(request), std::move(callback));
    turns_.back().kept = std::move(handle);
}

RequestHandle HttpClient::start(HttpRequest request, HttpCallback callback)
{
    auto exchange = std::make_shared<Exchange>();
    exchange->callback = std::move(callback);
    exchange->transfer = Network::getInstance()->start(std::move(request));
    // Captures a plain reference: the exchange owns the watcher that owns this function, and a
    // shared capture would keep them all alive.
    exchange->transfer->onEnd = [&response = exchange->response](const TransferResult& result) {
        response = result.response;
        if (HttpClient* client = findInstance())
            client->deliverInOrder();
    };
    turns_.push_back({exchange});
    return exchange;
}

void HttpClient::deliverInOrder()
{
    while (!turns_.empty()) {
        const std::shared_ptr<Exchange> exchange = turns_.front().exchange.lock();
        if (!exchange) {
            turns_.pop_front();
            continue;
        }
        Exchange& turn = *exchange;
        if (!turn.response)
            return;
        // Popped before the call, so that a callback that sends again finds the queue in order;
        // `exchange` keeps the turn alive meanwhile.
        turns_.pop_front();
        if (turn.callback)
            std::exchange(turn.callback, {})(*turn.response);
    }
}

} // namespace tumbix
