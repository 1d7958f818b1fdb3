#include "DataExchange/Bluetooth/LegacyMessages.h"

#include "AppShell/GlobalFunction.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueService.h"

namespace tumbix {
namespace {

constexpr size_t HeaderSize = 4;
constexpr size_t LengthOffset = 2;
constexpr size_t LegacyCheckOffset = 3;
constexpr size_t BodyCountOffset = 4;
constexpr size_t FixedBodySize = 6;

} // namespace

uint8_t BleMessageDataTool::getCheckMessageDataValue(std::span<const uint8_t> bytes)
{
    return GlobalFunction::getXor(bytes);
}

LegacyMessage BleMessageDataTool::createMessageData(std::span<const uint8_t> body)
{
    const size_t length = HeaderSize + FixedBodySize + (body.size() > BodyCountOffset ? body[BodyCountOffset] : 0);
    LegacyMessage message = getMessageDataHead(length);
    message.push_back(0);
    message.insert(message.end(), body.begin(), body.end());
    message.resize(length);
    message[LegacyCheckOffset] = getCheckMessageDataValue(message);
    logDebug("length=%d", length);
    return message;
}

bool BleReplyMessageDataTool::isReplyMessageDataCheckValueRight(LegacyMessage& message)
{
    if (message.size() < HeaderSize || message.size() < message[LengthOffset])
        return false;
    const uint8_t received = std::exchange(message[LegacyCheckOffset], 0);
    return received == GlobalFunction::getXor(std::span(message).first(message[LengthOffset]));
}

void BleSendMessageDataTool::sendMessageData(const BleSendMessageData& record)
{
    if (!record.bytes.empty())
        blueService().sendBytes(record.bytes.data(), record.bytes.size());
}

void BleSendMessageDataTool::sendMessageData(const BleMessageData& record)
{
    if (record.type < 2001 || record.type > 2003)
        logDebug("sendMessageData unkonwType");
    sendMessageData(BleSendMessageData{record.bytes});
}

std::array<uint8_t, 2> BlueDataTool::getChar(int channel, int value)
{
    return {static_cast<uint8_t>(0x80 + channel * 8 + value / 128), static_cast<uint8_t>(value % 128)};
}

BlueScratchData BlueDataTool::getData(std::array<uint8_t, 2> bytes)
{
    return {bytes[0] >> 3 & 0x0F, (bytes[0] & 7) * 128 + bytes[1]};
}

} // namespace tumbix
