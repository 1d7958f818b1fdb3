#pragma once

#include "DataExchange/Bluetooth/Commands.h"

/// The rest of the protocol's commands, which no screen sends.
namespace tumbix {

/// A command whose payload is `Count` values in a row. `Type` is its message type where that is not its kind's.
template <FrameKind Kind, size_t Count, ZUCommandType Type = UnknownFrame>
struct ZUPlainCommand : ZUCommand {
    template <class... Values,
              class = std::enable_if_t<sizeof...(Values) == Count && (std::is_integral_v<Values> && ...)>>
    explicit ZUPlainCommand(Values... values) : ZUCommand(Kind)
    {
        put(PayloadOffset, {values...});
        if (Type != UnknownFrame)
            setCurMessage(Type);
    }
};

using ZUConnectCommand = ZUPlainCommand<FrameKind{1, 1, 0}, 0, ConnectAnswerFrame>;
using ZUNullCommand = ZUPlainCommand<FrameKind{1, 2, 0}, 0>;
using ZuResumSwitchCommand = ZUPlainCommand<FrameKind{1, 5, 1}, 1>;
using ZUAngleFinishCommand = ZUPlainCommand<FrameKind{2, 2, 5}, 0>;
using ZUCardUpdateCommand = ZUPlainCommand<FrameKind{2, 7, 0}, 0>;
using ZUCardWorkingCommand = ZUPlainCommand<FrameKind{2, 8, 0}, 0>;
using ZUTemplateCardUpdateCommand = ZUPlainCommand<FrameKind{2, 9, 0}, 0>;
using ZUGetPIDCommand = ZUPlainCommand<FrameKind{3, 0, 1}, 0>;
using ZUResponsePIDCommand = ZUPlainCommand<FrameKind{3, 0, 2}, 10>;
using ZUSetAnglePCommand = ZUPlainCommand<FrameKind{3, 0, 3}, 3>;
using ZUSetAngleDCommand = ZUPlainCommand<FrameKind{3, 0, 4}, 3>;
using ZUSetSpeedPCommand = ZUPlainCommand<FrameKind{3, 0, 5}, 3>;
using ZUSetSpeedICommand = ZUPlainCommand<FrameKind{3, 0, 6}, 3>;
using ZUSavePIDCommand = ZUPlainCommand<FrameKind{3, 0, 7}, 1>;
using ZUSetHeartAngleCommand = ZUPlainCommand<FrameKind{3, 0, 9}, 3>;
using ZUSetSpeedCommand = ZUPlainCommand<FrameKind{3, 0, 10}, 3>;
using ZURegisterCommand = ZUPlainCommand<FrameKind{5, 1, 0}, 0>;
using ZUNewSensorsCommand = ZUPlainCommand<FrameKind{5, 2, 0}, 0>;
using ZUCailbrationMessageCommand = ZUPlainCommand<FrameKind{6, 0, 0}, 2>;
using ZUMesseageResultCommand = ZUPlainCommand<FrameKind{8, 2, 0}, 8, MessageResultFrame>;

class ZUResponceQueryCommand : public ZUCommand {
public:
    explicit ZUResponceQueryCommand(int result) : ZUCommand({1, 3, 5}, {{4, result}}), updateS_(result) {}
    int getupdateS() const { return updateS_; }
    void setupdateS(int value) { updateS_ = value; }

private:
    int updateS_{};
};

class ZUFireVolumeCommand : public ZUCommand {
public:
    explicit ZUFireVolumeCommand(int volume) : ZUCommand({2, 2, 2}, {{4, volume}}), fireVolume_(volume) {}
    int getFireVolume() const { return fireVolume_; }
    void setFireVolume(int value) { fireVolume_ = value; }

private:
    int fireVolume_{};
};

template <uint8_t SubCommand>
class ZUStateCommand : public ZUCommand {
public:
    explicit ZUStateCommand(int state) : ZUCommand({2, 4, SubCommand}, {{4, state}}), state_(state) {}
    int getState() const { return state_; }
    void setState(int value) { state_ = value; }

private:
    int state_{};
};
using ZUValueSwitchCommand = ZUStateCommand<0>;
using ZUGesturesCommand = ZUStateCommand<1>;

class ZUResponceCailbrationCommand : public ZUCommand {
public:
    explicit ZUResponceCailbrationCommand(int number) : ZUCommand({6, 0, 1}, {{4, number}}), resignNumber_(number) {}
    int getResignNumber() const { return resignNumber_; }
    void setResignNumber(int value) { resignNumber_ = value; }

private:
    int resignNumber_{};
};

struct ZUVirtualSensorCommand : ZUCommand {
    explicit ZUVirtualSensorCommand(int type) : ZUCommand({5, 0, 0}, {{5, type}, {17, 1}})
    {
        setCurMessage(VirtualSensorFrame);
    }
};

struct ZUSensorStateCommand : ZUCommand {
    ZUSensorStateCommand(int registerId, int high, int low)
        : ZUCommand({2, 6, 0}, {{4, registerId}, {8, high}, {9, low}})
    {
    }
};

struct ZUSendregisty : ZUCommand {
    ZUSendregisty(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j) : ZUCommand({5, 0, 0})
    {
        put(4, {a, b, c, 0, 0, 0, 0, d, e, f, g, h, i, j});
    }
};

/// Commands that travel between a start and an end frame.
class ZUGroupCommand : public ZUCommand {
public:
    void addCommand(const ZUCommand& command) { commands_.push_back(command); }
    std::vector<ZUCommand> toVectorCommands(int a, int b, int c, int d, int count) const;

    /// Pads to two characters; `BitData` is a number's hexadecimal digits padded so.
    static std::string SixteenFun(const std::string& text) { return text.size() < 2 ? "0" + text : text; }
    static std::string BitData(int number);

private:
    std::vector<ZUCommand> commands_;
};

/// A file, copied to the writable folder and cut into data frames of 15 bytes, the last in the check byte's place.
class ZUFileCommand : public ZUGroupCommand {
public:
    explicit ZUFileCommand(const std::string& name);

    bool copyFile(const std::string& name);
    std::string getFileBinaryData() const;
    int getFileByteSize() const { return static_cast<int>(getFileBinaryData().size()); }
    int getZuFromFile() const;
    /// Pieces count from 1.
    ZUCommand getOneMessage(int piece) const;

private:
    std::string path_;
};

} // namespace tumbix
