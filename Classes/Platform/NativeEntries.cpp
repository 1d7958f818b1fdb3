#include "Platform/NativeEntries.h"

#include "AppShell/AppUpdate.h"
#include "Core/Log.h"
#include "Core/MainThread.h"
#include "DataExchange/Bluetooth/BlueService.h"

namespace tumbix::native {

void foundedDeviceChanged(const std::string& device)
{
    logDebug("BluetoothUtils.foundedDeviceChanged: %s", device);
    BlueService::foundedDeviceChanged(device);
    logDebug("BluetoothUtils.foundedDeviceChanged done");
}

void deviceConnected(const std::string& name, const std::string& address)
{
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
    postToMainThread([copy] { blueService().bytesReceived(copy); });
}

void deviceDisconnected()
{
    postToMainThread([] { blueService().deviceDisconnected(); });
    logDebug("BluetoothUtils.deviceDisconnected");
}

} // namespace tumbix::native
