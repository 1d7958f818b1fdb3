#pragma once

#include <array>
#include <cstdint>
#include <sstream>
#include <stdexcept>

/// The controller's own idea of the bytes on the air. It shares nothing with the app's.
namespace sim {

using Packet = std::array<uint8_t, 20>;

/// Group, command and sub-command as one number, such as 0x010500.
using PacketKind = uint32_t;

/// The app has sent something that a real controller could not take.
struct RobotFault : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Fills in the start, check and end bytes. The payload starts at byte 4.
Packet makePacket(PacketKind kind, std::initializer_list<int> payload = {});
/// Throws a `RobotFault` unless the start, check and end bytes are right.
void checkPacket(const Packet& packet);
PacketKind kindOf(const Packet& packet);

/// The parts, written one after another.
template <class... Parts>
std::string joined(const Parts&... parts)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(12);
    (text << ... << parts);
    return text.str();
}

} // namespace sim
