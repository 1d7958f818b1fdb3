#pragma once

#include <cstdint>
#include <span>
#include <string>

/// What the phone reports to the app.
namespace tumbix::native {

// On the main thread only.
void foundedDeviceChanged(const std::string& device);
/// Ends the link before it first: handles the drops reported before it that still wait for the main thread, or, when
/// the phone reported none since the last connection, ends that link as a drop does.
void deviceConnected(const std::string& name, const std::string& address);
void didDiscoverCharacteristicsForService(int type);
void showDialog(const std::string& version, const std::string& content, const std::string& address);

// On any thread; the work is handed to the main thread in order.

/// A chunk under 20 bytes is dropped; of a longer one the first 20 count. A chunk whose link the phone reports lost or
/// replaced before the main thread comes to it is thrown away.
void bytesReceived(std::span<const uint8_t> chunk);
void deviceDisconnected();

} // namespace tumbix::native
