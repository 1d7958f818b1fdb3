#pragma once

#include "AppShell/Config/Records.h"
#include "Core/Timers.h"
#include "DataExchange/Bluetooth/Sensor.h"
#include "DataExchange/Bluetooth/TimedQueue.h"
#include "DataExchange/Bluetooth/Transfer.h"
#include "DataExchange/Bluetooth/ZUCommand.h"

#include <utility>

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
    void sendByteCommands(const ZUCommand& command) { queueFrame(command.toByteArray()); }

    // A sensor's firmware (SensorTransfer.cpp).

    /// Offers the controller the file of the stored offer.
    void sersonUpdateStart(const Sensor& sensor);
    /// Gets every frame first, from then until the update is closed.
    void bytesReceivedSensorCallfun(const Frame& frame);
    /// Closes the update and shows the note, unless a sensor has succeeded and more are waiting.
    void updateSonserNote(const std::string& note, bool succeeded = false);
    /// Closes it without a word.
    void closeSensorTransfer();
    void deleteSonserProgressLayer() {}

    // The controller's firmware and sound library (FirmwareTransfer.cpp). `kind` is a `TransferKind`.

    enum TransferEnd { EndedByLostLink, EndedWell, EndedByError };

    /// Sends these files one after another. The controller must be in its transfer mode.
    void firmwareStringNameCallfunc(std::vector<firmWare> entries, int kind);
    void startUpdataFirm(const firmWare& entry, int kind) { addFirmStartCallfuc(entry, kind); }
    /// Sends a frame unasked.
    void sendUpdataWithoutNull();
    void clearFirmCommandBegin() { PieceCommands.empty() ? void() : PieceCommands.pop_front(); }
    /// Tells the user how a run has ended; "Yes" leads to the screen that comes next.
    static void firmwarePop(TransferEnd what, int kind);
    static void firmWarePopCallFun(TransferEnd what, int kind) { firmwarePop(what, kind); }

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
    std::deque<TransferFrame> ByteCommands;
    std::deque<Frame> PieceCommands;
    std::string FileData;

    messageSendType getSendType() const { return sendType_; }
    void setSendType(messageSendType value) { sendType_ = value; }

    // The battery: the raw reading, what it is divided by to give volts, and whether there has been one.
    int getVoltage() const { return voltage_; }
    void setVoltage(int value) { voltage_ = value; }
    double getVoltageRatio() const { return voltageRatio_; }
    void setVoltageRatio(double value) { voltageRatio_ = value; }
    bool getIsAccordingVoltage() const { return isAccordingVoltage_; }
    void setIsAccordingVoltage(bool value) { isAccordingVoltage_ = value; }
    voltageDisplayType getvoltageType() const { return voltageType_; }
    void setvoltageType(voltageDisplayType value) { voltageType_ = value; }
    int getPrevoltage() const { return prevoltage_; }
    void setPrevoltage(int value) { prevoltage_ = value; }

    // Versions: the main controller's twice, the voice and balance modules', the sound library's.
    const std::string& getVersionFirmStr() const { return versionFirmStr_; }
    void setVersionFirmStr(std::string value) { versionFirmStr_ = std::move(value); }
    const std::string& getVersionFirmStrCC() const { return versionFirmStrCC_; }
    void setVersionFirmStrCC(std::string value) { versionFirmStrCC_ = std::move(value); }
    const std::string& getVersionFirmStrVoice() const { return versionFirmStrVoice_; }
    void setVersionFirmStrVoice(std::string value) { versionFirmStrVoice_ = std::move(value); }
    const std::string& getVersionFirmStrBalance() const { return versionFirmStrBalance_; }
    void setVersionFirmStrBalance(std::string value) { versionFirmStrBalance_ = std::move(value); }
    const std::string& getVersionSoundStr() const { return versionSoundStr_; }
    void setVersionSoundStr(std::string value) { versionSoundStr_ = std::move(value); }

    // The state of file transfers.
    const std::vector<firmWare>& getFirmwareStruct() const { return firmwareStruct_; }
    void setFirmwareStruct(std::vector<firmWare> value) { firmwareStruct_ = std::move(value); }
    const std::vector<firmWare>& getFirmwareStructVersion() const { return firmwareStructVersion_; }
    void setFirmwareStructVersion(std::vector<firmWare> value) { firmwareStructVersion_ = std::move(value); }
    const std::vector<TransferFrame>& getFileContent() const { return fileContent_; }
    void setFileContent(std::vector<TransferFrame> value) { fileContent_ = std::move(value); }
    UpdateFirmSendType geteUpdateFirmSendType() const { return eUpdateFirmSendType_; }
    void seteUpdateFirmSendType(UpdateFirmSendType value) { eUpdateFirmSendType_ = value; }
    updateFirmStateType getUpdateAllStateType() const { return updateAllStateType_; }
    void setUpdateAllStateType(updateFirmStateType value) { updateAllStateType_ = value; }
    int getVolueFirmware() const { return volueFirmware_; }
    void setVolueFirmware(int value) { volueFirmware_ = value; }
    int getIsNewVersion() const { return isNewVersion_; }
    void setIsNewVersion(int value) { isNewVersion_ = value; }
    int getIsSendStartData() const { return isSendStartData_; }
    void setIsSendStartData(int value) { isSendStartData_ = value; }
    int getFireQueryResult() const { return fireQueryResult_; }
    void setFireQueryResult(int value) { fireQueryResult_ = value; }
    int getMaxNum() const { return maxNum_; }
    void setMaxNum(int value) { maxNum_ = value; }
    int getICurSersonCount() const { return iCurSersonCount_; }
    void setICurSersonCount(int value) { iCurSersonCount_ = value; }
    int getCurSensorRegisterId() const { return curSensorRegisterId_; }
    void setCurSensorRegisterId(int value) { curSensorRegisterId_ = value; }
    bool getBIsStartUpdateFirming() const { return bIsStartUpdateFirming_; }
    void setBIsStartUpdateFirming(bool value) { bIsStartUpdateFirming_ = value; }
    bool getIsPronMove() const { return isPronMove_; }
    void setIsPronMove(bool value) { isPronMove_ = value; }
    bool getIsScroll() const { return isScroll_; }
    void setIsScroll(bool value) { isScroll_ = value; }
    bool getGUJIANGENGXIN() const { return gujiangengxin_; }
    void setGUJIANGENGXIN(bool value) { gujiangengxin_ = value; }
    bool getRegisterSecuss() const { return registerSecuss_; }
    void setRegisterSecuss(bool value) { registerSecuss_ = value; }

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

    // What all transfers share (Transfer.cpp). Names of files start from the writable folder.
    static int64_t getFileByteSizess(const std::string& path);
    void getFileBinaryDataContent(const std::string& name);
    void queueFrame(const Frame& frame) { ByteCommands.emplace_back(frame.begin(), frame.end()); }
    void queueStart(const StartEndPara& para);
    void queueFile(const std::string& name);
    void queueEnd(const StartEndPara& para, bool last);
    /// Drops the frames, pieces, requests and timers of a transfer.
    void clearTransfer();
    bool isStartFrameNext() const;
    /// True when pieces are still going out: the request is then served after the last of them.
    bool holdRequest(const Frame& request);
    /// A short frame goes at once, a long one in pieces.
    void releaseNextFrame();
    void newByteMessage();
    void updateFirmDelay2();
    static void printFirm(const Frame& frame);

    StartEndPara getSensorStartEndPara() const;
    void addSensorStartCallfuc() { queueStart(getSensorStartEndPara()); }
    void updateSensorFile();
    void addSensorFileCallfuc();
    void addSensorEndCallfuc(bool alone);
    void onSensorRequest();
    void beginLastStage();

    void transferCallFun(const Frame& frame, ZUCommandType type);
    void updateFirmQueryCallfun(const std::string& id, int kind);
    void queryNextFile();
    void FileMessageFirmwareCallfun(const Frame& frame, ZUCommandType type);
    void FileMessageFirmwareNewCallfun(const Frame& frame, ZUCommandType type);
    void onQueryAnswer(uint8_t answer, const std::function<void(const firmWare&)>& start);
    void receiveNullSendData();
    static StartEndPara getStartEndPara(const firmWare& entry, int kind);
    void addFirmStartCallfuc(const firmWare& entry, int kind);
    void updateFile(int kind);
    void addFirmFileCallfuc(const firmWare& entry, int kind);
    void addFirmEndCallfuc(const firmWare& entry, int kind);
    void updateFirmwareCallfun(const firmWare& entry, int kind);

    std::optional<std::vector<Payload>> statements_;
    std::deque<Frame> programQueue_;
    std::function<void()> StopProCall;
    std::deque<Frame> heldRequests_;
    Timers timers_;
    Timers transferTimers_;

    messageSendType sendType_ = SendSingle;
    int voltage_ = 0;
    double voltageRatio_ = 0;
    bool isAccordingVoltage_ = false;
    voltageDisplayType voltageType_ = VoltageRising;
    int prevoltage_ = 0;
    std::string versionFirmStr_;
    std::string versionFirmStrCC_;
    std::string versionFirmStrVoice_;
    std::string versionFirmStrBalance_;
    std::string versionSoundStr_;
    std::vector<firmWare> firmwareStruct_;
    std::vector<firmWare> firmwareStructVersion_;
    std::vector<TransferFrame> fileContent_;
    UpdateFirmSendType eUpdateFirmSendType_ = LongFrames;
    updateFirmStateType updateAllStateType_ = NotUpdating;
    int volueFirmware_ = 0;
    int isNewVersion_ = 0;
    int isSendStartData_ = 0;
    int fireQueryResult_ = -1;
    int maxNum_ = 0;
    int iCurSersonCount_ = 0;
    int curSensorRegisterId_ = 0;
    bool bIsStartUpdateFirming_ = false;
    bool isPronMove_ = false;
    bool isScroll_ = false;
    bool gujiangengxin_ = false;
    bool registerSecuss_ = true;
};

inline BlueDataManager& blueData()
{
    return *BlueDataManager::getInstance();
}

} // namespace tumbix
