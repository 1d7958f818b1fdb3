#include "Platform/NativeEntries.h"

#include "AppShell/AppUpdate.h"
#include "Core/Log.h"
#include "Core/MainThread.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Platform/ReportedLink.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace tumbix::native {
namespace {

/// Drops that the phone has reported and the main thread has not yet handled. The task posted for a drop holds its
/// mark, so a queue that is thrown away takes its drops along.
class DropsOnTheirWay {
public:
    std::shared_ptr<bool> add()
    {
        auto handled = std::make_shared<bool>(false);
        const std::scoped_lock lock(mutex_);
        std::erase_if(drops_, [](const auto& drop) { return drop.expired(); });
        drops_.push_back(handled);
        return handled;
    }

    /// Main thread only.
    void handleAll()
    {
        std::vector<std::weak_ptr<bool>> drops;
        {
            const std::scoped_lock lock(mutex_);
            drops.swap(drops_);
        }
        for (const auto& drop : drops) {
            if (const auto handled = drop.lock())
                handle(*handled);
        }
    }

    static void handle(bool& handled)
    {
        if (!std::exchange(handled, true))
            blueService().deviceDisconnected();
    }

private:
    std::mutex mutex_;
    std::vector<std::weak_ptr<bool>> drops_;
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
    // The link before ends first: by a drop reported before this connection, though it goes by the main thread's
    // queue, or else by this connection, so that nothing of it reaches the new one and the screens that it fed hear
    // of its end. What the new link said before its connection was reported stays.
    if (reportedLink::connected())
        blueService().deviceDisconnected();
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
    // A chunk that still waits when the phone reports its link lost or replaced is that link's, which has ended.
    postToMainThread([copy, link = reportedLink::current()] {
        if (reportedLink::current() == link)
            blueService().bytesReceived(copy);
    });
}

void deviceDisconnected()
{
    reportedLink::dropped();
    postToMainThread([handled = dropsOnTheirWay().add()] { DropsOnTheirWay::handle(*handled); });
    logDebug("BluetoothUtils.deviceDisconnected");
}

} // namespace tumbix::native
