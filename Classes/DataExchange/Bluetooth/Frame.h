#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tumbix {

/// 0x55, group, command, sub-command, 14 bytes of payload, the XOR of all those, 0xAA. Numbers are big-endian.
using Frame = std::array<uint8_t, 20>;
using Payload = std::array<uint8_t, 14>;

/// Group, command and sub-command.
using FrameKind = std::array<uint8_t, 3>;

inline constexpr uint8_t FrameStart = 0x55;
inline constexpr uint8_t FrameEnd = 0xAA;
inline constexpr size_t PayloadOffset = 4;
inline constexpr size_t CheckOffset = 18;

/// With the check byte filled in.
Frame makeFrame(const FrameKind& kind, const Payload& payload = {});
Frame withCheckByte(Frame frame);

/// A version travels in two bytes: the minor in the low four bits of `low`, the major and a one-bit patch in `high`.
std::string unpackVersion(uint8_t low, uint8_t high);

/// What the controller is doing, as the mode switch names it.
enum ControllerMode : int {
    ModeIdle = 1,
    ModeTransfer = 2,
    ModeHandle = 7,
    ModeRunning = 10,
    ModeStopped = 11,
    ModeDownload = 12
};

/// Finds the frames in a stream of 20-byte chunks, which need not start where frames do.
class FrameAssembler {
public:
    std::optional<Frame> add(const Frame& chunk);
    void reset() { partial_.clear(); }

private:
    std::vector<uint8_t> partial_;
};

} // namespace tumbix
