#include "Platform/NativeEntries.h"

#include "AppShell/AppUpdate.h"
#include "Core/Log.h"
#include "Core/MainThread.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Platform/ReportedLink.h"

#include <algorithm>

namespace tumbix::native {
namespace {

void handle(reportedLink::Drop& drop)
{
    if (drop.takeForHandling())
        blueService().deviceDisconnected();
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
    const reportedLink::Ended ended = reportedLink::markConnection();
    if (ended.replacedLink)
        blueService().deviceDisconnected();
    for (const auto& drop : ended.drops)
        handle(*drop);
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
    postToMainThread([copy, link = reportedLink::linkNumber()] {
        if (reportedLink::takeChunk(link))
            blueService().bytesReceived(copy);
    });
}

void deviceDisconnected()
{
    postToMainThread([drop = reportedLink::markDrop()] { handle(*drop); });
    logDebug("BluetoothUtils.deviceDisconnected");
}

} // namespace tumbix::native
