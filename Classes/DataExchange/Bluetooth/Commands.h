#pragma once

#include "DataExchange/Bluetooth/ZUCommand.h"

/// The commands that the app sends. docs/protocol.md tells what the controller does with them.
namespace tumbix {

/// The start or end of a section of `count` frames. The first four values say what the section holds.
class ZUSectionCommand : public ZUCommand {
public:
    ZUSectionCommand(uint8_t edge, int group, int target, int section, int version, int count) : ZUCommand({1, 3, edge})
    {
        put(4, {group, target, section, version, count >> 24, count >> 16, count >> 8, count});
    }
};

struct ZUStartDataCommand : ZUSectionCommand {
    ZUStartDataCommand(int a, int b, int c, int d, int count) : ZUSectionCommand(0, a, b, c, d, count) {}
};

struct ZUEndDataCommand : ZUSectionCommand {
    ZUEndDataCommand(int a, int b, int c, int d, int count, bool last = false) : ZUSectionCommand(1, a, b, c, d, count)
    {
        put(12, {last});
    }
};

struct ZUFileDataCommand : ZUCommand {
    ZUFileDataCommand() : ZUCommand({1, 3, 2}) {}
};

/// Asks whether a file may be sent. The last two values are a packed version.
struct ZUUpdateQueryCommand : ZUCommand {
    ZUUpdateQueryCommand(int a, int b, int c, int low, int high = 0) : ZUUpdateQueryCommand(a, b, c, 0, low, high) {}
    ZUUpdateQueryCommand(int a, int b, int c, int d, int low, int high)
        : ZUCommand({1, 3, 4}, {{4, a}, {5, b}, {6, c}, {9, d}, {10, low}, {11, high}})
    {
    }
};

/// The mode switch.
struct ZUProgrommerCommand : ZUCommand {
    explicit ZUProgrommerCommand(int mode) : ZUCommand({1, 5, 0}, {{4, mode}}) {}
};

/// Two motors. A second value above 255 also fills the byte before its own.
struct ZURockerCommand : ZUCommand {
    ZURockerCommand(int a, int b) : ZUCommand({2, 2, 0}, {{4, a}})
    {
        if (b <= UINT16_MAX)
            put(5, {b > UINT8_MAX ? b >> 8 : 0, b});
    }
};

struct ZURockerCommandABCD : ZUCommand {
    ZURockerCommandABCD(int a, int b, int c, int d) : ZUCommand({2, 2, 0}, {{4, a}, {6, b}, {9, c}, {10, d}}) {}
};

struct ZUMotorCubeCommand : ZUCommand {
    ZUMotorCubeCommand(int port, int speed, int value) : ZUCommand({2, 2, 4})
    {
        put(4, {port, speed, value / 256, value});
    }
};

class ZUVolumeCommand : public ZUCommand {
public:
    explicit ZUVolumeCommand(int volume)
        : ZUCommand({2, 3, 0}, {{4, volume >= 0 && volume <= 15 ? volume : 0}}), volume_(volume)
    {
    }

    int getVolume() const { return volume_; }
    void setVolume(int value) { volume_ = value; }

private:
    int volume_{};
};

/// Offline programming.
struct ZUOutRunCardCommand : ZUCommand {
    explicit ZUOutRunCardCommand(int value) : ZUCommand({2, 3, 2}, {{4, value}}) {}
};

struct ZUSetSlaveCommand : ZUCommand {
    explicit ZUSetSlaveCommand(int value) : ZUCommand({3, 3, 0}, {{5, value}}) {}
};

/// The drive mode.
class ZUSendChoiceCommand : public ZUCommand {
public:
    explicit ZUSendChoiceCommand(int model) : ZUCommand({2, 5, 1}, {{4, model}}), carkind_(model) {}

    int getCarkind() const { return carkind_; }
    void setCarkind(int value) { carkind_ = value; }

private:
    int carkind_{};
};

/// With 1, the factory restore.
struct ZUSyestemControlCommand : ZUCommand {
    explicit ZUSyestemControlCommand(int value) : ZUCommand({2, 5, 2}, {{4, value}}) {}
};

struct ZUSensorStateRequestCommand : ZUCommand {
    ZUSensorStateRequestCommand(int registerId, int b, int c) : ZUCommand({2, 6, 1}, {{4, registerId}, {5, b}, {7, c}})
    {
    }
};

} // namespace tumbix
