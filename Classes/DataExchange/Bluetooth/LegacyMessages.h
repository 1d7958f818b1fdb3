#pragma once

#include "Core/Singleton.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// The older message format: 0x50, 0x02, the total length, the XOR of the message while that byte is 0, the body.
namespace tumbix {

using LegacyMessage = std::vector<uint8_t>;

struct BleMessageData {
    int type = 0;
    LegacyMessage bytes;
};

struct BleSendMessageData {
    LegacyMessage bytes;
};
using BleScratchMessageData = BleSendMessageData;

struct BlueScratchData {
    int channel = 0;
    int value = 0;
};

struct BleMessageDataTool {
    static uint8_t getCheckMessageDataValue(std::span<const uint8_t> bytes);
    static LegacyMessage getMessageDataHead(size_t length) { return {0x50, 0x02, static_cast<uint8_t>(length)}; }
    /// The body's byte 4 counts the bytes that follow its first six.
    static LegacyMessage createMessageData(std::span<const uint8_t> body);
};

struct BleReplyMessageDataTool : Singleton<BleReplyMessageDataTool> {
    /// Leaves the message's check byte 0.
    static bool isReplyMessageDataCheckValueRight(LegacyMessage& message);
    static int getTypeFromReplyMessage(const LegacyMessage&) { return 206; }
    std::span<uint8_t> processReplyMessageData(const LegacyMessage&) { return buffer; }

    std::array<uint8_t, 256> buffer{};
};

struct BleSendMessageDataTool {
    static void sendMessageData(const BleSendMessageData& record);
    static void sendMessageData(const BleMessageData& record);
};

/// A channel of 0 to 15 and a value of 0 to 1023 in two bytes.
struct BlueDataTool {
    static std::array<uint8_t, 2> getChar(int channel, int value);
    static std::array<uint8_t, 2> getChar(BlueScratchData data) { return getChar(data.channel, data.value); }
    static BlueScratchData getData(std::array<uint8_t, 2> bytes);
};

} // namespace tumbix
