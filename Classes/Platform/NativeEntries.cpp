#include "Platform/NativeEntries.h"

#include "AppShell/AppUpdate.h"
#include "Core/Log.h"
#include "Core/MainThread.h"
#include "DataExchange/Bluetooth/BlueService.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace tumbix::native {
namespace {

/// Drops that the phone has reported, and which of them the main thread has handled. The task posted for a drop holds
/// its mark, so a queue that is thrown away takes its drops along.
class DropsOnTheirWay {
public:
    struct Drop {
        unsigned number = 0;
        bool handled = false;
    };

    std::shared_ptr<Drop> add()
    {
        const std::scoped_lock lock(mutex_);
        auto drop = std::make_shared<Drop>(Drop{.number = ++reported_});
        std::erase_if(drops_, [](const auto& waiting) { return waiting.expired(); });
        drops_.push_back(drop);
        return drop;
    }

    /// How many drops have been reported so far.
    unsigned reported()
    {
        const std::scoped_lock lock(mutex_);
        return reported_;
    }

    // Main thread only.

    void handleAll()
    {
        std::vector<std::weak_ptr<Drop>> drops;
        {
            const std::scoped_lock lock(mutex_);
            drops.swap(drops_);
        }
        for (const auto& waiting : drops) {
            if (const auto drop = waiting.lock())
                handle(*drop);
        }
    }

    void handle(Drop& drop)
    {
        if (std::exchange(drop.handled, true))
            return;
        lastHandled_ = std::max(lastHandled_, drop.number);
        blueService().deviceDisconnected();
    }

    /// Whether a drop reported after the first `count` has been handled: what came before it belongs to a link that
    /// has ended, though it may still wait for the main thread when a drop is handled ahead of the queue.
    bool endedSince(unsigned count) const { return lastHandled_ > count; }

private:
    std::mutex mutex_;
    std::vector<std::weak_ptr<Drop>> drops_;
    unsigned reported_ = 0;
    unsigned lastHandled_ = 0;
};

DropsOnTheirWay& dropsOnTheirWay()
{
    static DropsOnTheirWay drops;
    return drops;
}

} // namespace

void foundedDeviceChanged(const std::string& device)
{
    logDebug("BluetoothUtils.foundedDeviceChanged: %s", device);
    BlueService::foundedDeviceChanged(device);
    logDebug("BluetoothUtils.foundedDeviceChanged done");
}

void deviceConnected(const std::string& name, const std::string& address)
{
    // A drop reported before this connection ended the link before it, though it goes by the main thread's queue.
    dropsOnTheirWay().handleAll();
    blueService().deviceConnected(name, address);
    logDebug("BluetoothUtils.deviceConnected");
}

void didDiscoverCharacteristicsForService(int type)
{
    blueService().didDiscoverCharacteristicsForService(type);
    logDebug("BluetoothUtils.didDiscoverCharacteristicsForService");
}

void showDialog(const std::string& version, const std::string& content, const std::string& address)
{
    AppUpdate::getInstance()->updateVersion(version, content, address);
}

void bytesReceived(std::span<const uint8_t> chunk)
{
    if (chunk.size() < ChunkSize)
        return;
    Frame copy{};
    std::copy_n(chunk.begin(), copy.size(), copy.begin());
    postToMainThread([copy, dropsBefore = dropsOnTheirWay().reported()] {
        if (!dropsOnTheirWay().endedSince(dropsBefore))
            blueService().bytesReceived(copy);
    });
}

void deviceDisconnected()
{
    postToMainThread([drop = dropsOnTheirWay().add()] { dropsOnTheirWay().handle(*drop); });
    logDebug("BluetoothUtils.deviceDisconnected");
}

} // namespace tumbix::native
