#include "DataExchange/Bluetooth/TimedQueue.h"

#include "Core/Events.h"
#include "DataExchange/Bluetooth/BlueService.h"

namespace tumbix {

void TimedQueue::update(float seconds)
{
    if (needReply_) {
        checkTimeOut(seconds);
        return;
    }
    sendDelay_ -= seconds;
    if (sendDelay_ > 0)
        return;
    if (entries_.empty())
        checkBleOff();
    else
        checkDataList();
}

void TimedQueue::checkDataList()
{
    waited_ = 0;
    if (!blueService().getIsConnected()) {
        entries_.clear();
        sendDelay_ = Pause;
        return;
    }
    const BleData head = entries_.front();
    needRetry_ = entries_.front().retries-- >= 2;
    if (!needRetry_)
        entries_.pop_front();
    sendDelay_ = entries_.empty() ? Pause : head.delay;
    needReply_ = head.needsReply;
    replyType_ = head.replyType;
    replyCode_ = head.replyCode;
    maxTimeOut_ = head.timeOut;
    blueService().sendBytes(head.bytes.data(), head.bytes.size());
}

void TimedQueue::checkTimeOut(float seconds)
{
    waited_ += seconds;
    if (waited_ < maxTimeOut_)
        return;
    setSendDelay(Pause);
    if (std::exchange(needRetry_, false))
        return;
    if (replyType_ == ReplyLinkCheck) {
        entries_.clear();
        blueService().disconnect();
    }
    raiseEvent("timeOut", std::to_string(replyType_));
}

void TimedQueue::checkBleOff()
{
    if (!checksLink_ || !blueService().getIsConnected()) {
        sendDelay_ = Pause;
        entries_.clear();
    } else if (entries_.empty() && replyCode_ != LinkCheckCode) {
        checkBleConnect();
    }
}

void TimedQueue::addBleData(LegacyMessage bytes, ReplyTimeOutType type, float delay, float timeOut)
{
    waited_ = 0;
    addSendData({.bytes = std::move(bytes), .delay = delay, .timeOut = timeOut, .replyType = type});
}

void TimedQueue::addSendData(BleData entry)
{
    if (entries_.size() == 1 && entries_.front().replyType == ReplyLinkCheck) {
        entries_.clear();
        stopTimeOut();
        replyCode_ = 0;
    }
    sendDelay_ = entry.delay;
    entries_.push_back(std::move(entry));
}

void TimedQueue::ask(const LegacyMessage& body, ReplyTimeOutType type, int replyCode, int retries, float delay)
{
    addSendData(
        {BleMessageDataTool::createMessageData(body), delay, UsualTimeOut, retries, replyCode, replyCode != 0, type});
}

void TimedQueue::setId(int id, std::string name)
{
    constexpr size_t NameLength = 7;
    name.resize(NameLength);
    LegacyMessage body{0xFF, 0, 1, 0x01, NameLength + 1, 0x03};
    std::ranges::copy(name, std::back_inserter(body));
    body.push_back(static_cast<uint8_t>(id));
    ask(body, ReplySetId, 10004);
}

void TimedQueue::stopTimeOut()
{
    needReply_ = false;
    waited_ = 0;
}

void TimedQueue::setSendDelay(float seconds)
{
    sendDelay_ = seconds;
    stopTimeOut();
}

void TimedQueue::stopCheckBlueOff()
{
    checksLink_ = needRetry_ = false;
    entries_.clear();
    setSendDelay(Pause);
}

} // namespace tumbix
