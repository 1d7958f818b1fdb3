/*
 * Builds, checks and reads the 20-byte frame: start byte, three bytes of kind, payload, check
 * byte, end byte.
 */
#include "Controller/Wire.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace sim {
namespace {

constexpr uint8_t StartByte = 0x55;
constexpr uint8_t EndByte = 0xAA;
constexpr size_t CheckAt = 18;

uint8_t checkByteOf(const Packet& packet)
{
    // The XOR covers bytes 0 to 17, the start byte included.
    return std::accumulate(packet.begin(), packet.begin() + CheckAt, uint8_t(0), std::bit_xor<>());
}

} // namespace

Packet makePacket(PacketKind kind, std::initializer_list<int> payload)
{
    Packet packet{StartByte, uint8_t(kind >> 16), uint8_t(kind >> 8), uint8_t(kind)};
    // There is room for 14 values, in bytes 4 to 17; unused ones stay 0. Each int keeps its low
    // byte, so 900 is stored as 132. The payload must be in place before the check byte is
    // computed.
    std::ranges::transform(payload, packet.begin() + 4, [](int value) { return static_cast<uint8_t>(value); });
    packet[CheckAt] = checkByteOf(packet);
    packet.back() = EndByte;
    return packet;
}

void checkPacket(const Packet& packet)
{
    if (packet.front() != StartByte || packet.back() != EndByte)
        throw RobotFault("a frame without its start or end byte");
    if (packet[CheckAt] != checkByteOf(packet))
        throw RobotFault(joined("a frame of kind ", std::hex, kindOf(packet), " with a wrong check byte"));
}

PacketKind kindOf(const Packet& packet)
{
    return packet[1] << 16 | packet[2] << 8 | packet[3];
}

} // namespace sim
