#pragma once

#include "AppShell/Config/Records.h"
#include "Core/Timers.h"
#include "DataExchange/Bluetooth/TimedQueue.h"
#include "DataExchange/Bluetooth/ZUCommand.h"

namespace tumbix {

/// The handling that answers the controller's frames.
enum messageSendType : int { SendSingle = 0, SendTransfer = 2, SendProgram = 6 };
/// The size of a transfer's data frames: 20 or 200 bytes.
enum UpdateFirmSendType : int { ShortFrames = 0, LongFrames = 1 };
enum updateFirmStateType : int { UpdatingSensor = 0, NotUpdating = 1 };
enum voltageDisplayType : int { VoltageRising = 0, VoltageFalling = 1 };

/// The data side of the link: acts on every frame from the controller, and feeds it the frames that it pulls.
class BlueDataManager : public Singleton<BlueDataManager>, public TimedQueue {
public:
    BlueDataManager();

    /// Takes in what the frame reports, then hands it to the handling in force.
    void replyDataCheck(const Frame& frame);
    /// Forgets the state of a transfer.
    void ManagerresetVariable();
    /// Drops every frame that waits, and a program that has not been queued yet.
    void clearAllVecBYTE();

    /// Asks for the download mode; the statements are queued when the controller confirms it.
    void runProgram(std::vector<Payload> statements);
    /// `stopped` runs when the controller confirms the stop.
    void stopProgram(std::function<void()> stopped = {});
    void stopProgramFinish();
    void sendByteCommands(const ZUCommand& command) { ByteCommands.push_back(command.toByteArray()); }

    static Frame getCompositeMessage(const Payload& statement);
    static Frame getCompositeCWSMessage(const FrameKind& kind, const Payload& data) { return makeFrame(kind, data); }
    /// The record of the controller's or phone's sensor with this register id.
    static std::optional<Payload> getCardsRegister(int registerId);
    static std::vector<Frame> getCompisteCardWorkingSensorMessage(const std::vector<int>& registerIds);

    static void printMessage(const std::string& label, const Frame& frame, bool wanted);
    /// Appends the pieces between whole separators.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
    /// Whether the first version is lower than the second. Missing parts count as 0.
    static bool isUpdateCompareV(const std::string& first, const std::string& second);

    /// A transfer's frames that wait to be pulled, the pieces of the long frame being written, and the file.
    std::deque<Frame> ByteCommands;
    std::deque<Frame> PieceCommands;
    std::string FileData;

    PROPERTY(messageSendType, SendType) = SendSingle;

    // The battery: the raw reading, what it is divided by to give volts, and whether there has been one.
    PROPERTY(int, Voltage) = 0;
    PROPERTY(double, VoltageRatio) = 0;
    PROPERTY(bool, IsAccordingVoltage) = false;
    PROPERTY(voltageDisplayType, voltageType) = VoltageRising;
    PROPERTY(int, Prevoltage) = 0;

    // Versions: the main controller's twice, the voice and balance modules', the sound library's.
    PROPERTY(std::string, VersionFirmStr);
    PROPERTY(std::string, VersionFirmStrCC);
    PROPERTY(std::string, VersionFirmStrVoice);
    PROPERTY(std::string, VersionFirmStrBalance);
    PROPERTY(std::string, VersionSoundStr);

    // The state of file transfers.
    PROPERTY(std::vector<firmWare>, FirmwareStruct);
    PROPERTY(std::vector<firmWare>, FirmwareStructVersion);
    PROPERTY(std::vector<std::vector<uint8_t>>, FileContent);
    PROPERTY(UpdateFirmSendType, eUpdateFirmSendType) = LongFrames;
    PROPERTY(updateFirmStateType, UpdateAllStateType) = NotUpdating;
    PROPERTY(int, VolueFirmware) = 0;
    PROPERTY(int, IsNewVersion) = 0;
    PROPERTY(int, IsSendStartData) = 0;
    PROPERTY(int, FireQueryResult) = -1;
    PROPERTY(int, MaxNum) = 0;
    PROPERTY(int, ICurSersonCount) = 0;
    PROPERTY(bool, IsPronMove) = false;
    PROPERTY(bool, IsScroll) = false;
    PROPERTY(bool, GUJIANGENGXIN) = false;
    PROPERTY(bool, RegisterSecuss) = true;

private:
    void onSystemResult(const Frame& frame);
    static void onModeReport(const Frame& frame);
    void onVersions(const Frame& frame);
    void onSoundVersion(const Frame& frame);
    void onModeAnswer(const Frame& frame);
    void onBattery(const Frame& frame);

    void cardUpdateSwitchStateCallFun();
    void runCardUpdateProgram(const std::vector<Payload>& statements);
    void runCardWorkingSensorProgram(const std::vector<int>& registerIds);
    void queueSection(int section, const std::vector<Frame>& frames);
    void cardUpdateCallFun(const Frame& frame, ZUCommandType type);
    static void singleMessageCallFun(ZUCommandType type);
    void transferCallFun(ZUCommandType type);

    std::optional<std::vector<Payload>> statements_;
    std::deque<Frame> programQueue_;
    std::function<void()> StopProCall;
    Timers timers_;
};

inline BlueDataManager& blueData()
{
    return *BlueDataManager::getInstance();
}

} // namespace tumbix
