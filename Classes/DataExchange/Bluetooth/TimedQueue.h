#pragma once

#include "DataExchange/Bluetooth/LegacyMessages.h"

#include <deque>
#include <string>

namespace tumbix {

enum ReplyTimeOutType : int {
    ReplyNone = 0,
    ReplyReset = 1,
    ReplyQuery,
    ReplySetId,
    ReplyGetColor,
    ReplyFinishSet,
    ReplySetColor,
    ReplyMainSN = 12,
    ReplyMainVersion,
    ReplyDeviceVersion = 16,
    ReplyResetMain,
    ReplyResetDevice,
    ReplyDeviceOff,
    ReplyLinkCheck
};

/// An entry of the timed queue. Times are in seconds.
struct BleData {
    LegacyMessage bytes;
    float delay = 0;
    float timeOut = 0;
    /// How often it is written in all.
    int retries = 1;
    int replyCode = 0;
    bool needsReply = false;
    ReplyTimeOutType replyType = ReplyNone;
};

/// The data manager's queue for messages of the older format, which the phone sends by the clock and repeats when no
/// reply comes. The frames that the controller pulls do not pass through it.
class TimedQueue {
public:
    /// Once a frame.
    void update(float seconds);

    void addBleData(LegacyMessage bytes, ReplyTimeOutType type, float delay, float timeOut);
    /// Displaces a link check that waits alone.
    void addSendData(BleData entry);
    void stopTimeOut();
    void setSendDelay(float seconds);
    /// The link check can be switched off, but not on.
    void setCheckBle(bool check) { checksLink_ = checksLink_ && check; }
    void stopCheckBlueOff();
    void checkBleOff();

    void checkBleConnect() { ask({0x00, 0, 1, 0x02, 0, 0x0D}, ReplyLinkCheck, LinkCheckCode, 3, 2); }
    void query() { ask({0xFF, 0, 1, 0x01, 0, 0x01}, ReplyQuery, 10002, 10); }
    void setId(int id, std::string name);
    void getColor(int id) { ask({uint8_t(id), 0, 1, 0x01, 0, 0x05}, ReplyGetColor, 10006); }
    void setColor(int id, int a, int b)
    {
        ask({uint8_t(id), 0, 1, 2, 2, 1, uint8_t(a), uint8_t(b)}, ReplySetColor, 20002);
    }
    void finishSet() { ask({0x00, 0, 1, 0x01, 0, 0x08}, ReplyFinishSet, 10009); }
    void reset() { ask({0xFF, 0, 1, 0x01, 0, 0x0A}, ReplyReset, 0, 3, 0.5F); }
    void getMainSN() { ask({0x00, 0, 1, 0x20, 0, 0x01}, ReplyMainSN, 320002); }
    void getMainVersion() { ask({0x00, 0, 1, 0x20, 0, 0x03}, ReplyMainVersion, 320004); }
    void getDeviceVersion(int id) { ask({uint8_t(id), 0, 1, 0x20, 0, 0x07}, ReplyDeviceVersion, 320008); }
    void resetMain() { ask({0x00, 0, 1, 0x20, 0, 0x09}, ReplyResetMain, 0); }
    void resetDevice(int id) { ask({0x00, uint8_t(id), 1, 0x20, 0, 0x0A}, ReplyResetDevice, 0); }
    void checkDeviceOff(int id) { ask({0x00, uint8_t(id), 1, 0x02, 0, 0x0A}, ReplyDeviceOff, 0); }
    void sendScrathData(int, int) {}

    bool getNeedReply() const { return needReply_; }
    bool getNeedRetry() const { return needRetry_; }
    float getSendDelay() const { return sendDelay_; }
    float getTimeOut() const { return waited_; }
    float getMaxTimeOut() const { return maxTimeOut_; }
    int getReplyType() const { return replyType_; }
    int getReplyCode() const { return replyCode_; }

private:
    static constexpr float Pause = 0.02F;
    static constexpr float UsualTimeOut = 0.3F;
    static constexpr int LinkCheckCode = 20014;

    /// A message with the reply code 0 waits for no reply.
    void ask(const LegacyMessage& body, ReplyTimeOutType type, int replyCode, int retries = 3, float delay = Pause);
    void checkDataList();
    void checkTimeOut(float seconds);

    std::deque<BleData> entries_;
    bool checksLink_ = false;
    bool needReply_ = false;
    bool needRetry_ = false;
    float sendDelay_ = 0;
    float waited_ = 0;
    float maxTimeOut_ = UsualTimeOut;
    int replyType_ = ReplyNone;
    int replyCode_ = 0;
};

} // namespace tumbix
