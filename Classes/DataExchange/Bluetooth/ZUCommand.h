#pragma once

#include "DataExchange/Bluetooth/Frame.h"

namespace tumbix {

/// The kind of a frame. Only those that the app acts on have names.
enum ZUCommandType : int {
    StartDataFrame = 0,
    QueryAnswerFrame = 4,
    SystemResultFrame = 5,
    ModeReportFrame = 6,
    ConnectAnswerFrame = 7,
    VersionsFrame = 8,
    SoundVersionFrame = 9,
    RequestDataFrame = 10,
    ModeAnswerFrame = 13,
    PhoneRequestFrame = 14,
    VirtualSensorFrame = 15,
    SensorStateFrame = 28,
    SensorAnnouncedFrame = 33,
    SensorRemovedFrame = 34,
    MotorFinishedFrame = 38,
    MessageResultFrame = 45,
    UnknownFrame = 47,
    ValueReportFrame = 59
};

/// A frame to send. Commands are plain values; a subclass only fills the frame in.
class ZUCommand {
public:
    /// The low eight bits of `value` go to the frame's byte `offset`.
    struct Byte {
        size_t offset = 0;
        int value = 0;
    };

    ZUCommand() = default;
    ZUCommand(const FrameKind& kind, std::initializer_list<Byte> bytes = {});

    static ZUCommandType toCommandtype(const Frame& frame);
    static ZUCommand fromByteArray(const Frame& frame);
    static Frame getHexcheckData(const Frame& frame) { return withCheckByte(frame); }

    /// The frame as it travels.
    Frame toByteArray() const { return getHexcheckData(messy_); }

    /// The frame with its check byte still 0.
    const Frame& getMESSY() const { return messy_; }
    void setMESSY(const Frame& value) { messy_ = value; }
    ZUCommandType getCurMessage() const { return curMessage_; }
    void setCurMessage(ZUCommandType value) { curMessage_ = value; }

protected:
    /// Writes the values to consecutive bytes.
    void put(size_t offset, std::initializer_list<int> values);

private:
    Frame messy_{};
    ZUCommandType curMessage_ = UnknownFrame;
};

} // namespace tumbix
