/*
 * Interprets the frames that arrive from the robot. `replyDataCheck` sorts each one twice: by its
 * type, to a handler that stores what it reports and raises events, and then by `sendType_`, so
 * that the same frame can also move on the program, single command or transfer being sent. Results
 * reach the rest of the app through the configuration, the Bluetooth service, the sensor tool and
 * events. `ManagerresetVariable` puts the state of transfers and updates back to its start.
 */
#include "DataExchange/Bluetooth/BlueDataManager.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/Constants.h"
#include "AppShell/GlobalFunction.h"
#include "Core/Events.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Services/Settings.h"

#include <ctime>

namespace tumbix {
namespace {

constexpr uint8_t BatteryRegister = 200;
constexpr int LoudestVolume = 7;

// A system result's code, and the detail that says what it is about.
constexpr uint8_t ResultDataError = 4;
constexpr uint8_t DetailSensorUpdate = 4;
constexpr uint8_t DetailRegistration = 5;

} // namespace

BlueDataManager::BlueDataManager()
{
    logDebug("addBlue");
    timers_.everyFrame("update", [this](float seconds) { update(seconds); });
    config().setSensorMaxNum(0);
}

void BlueDataManager::ManagerresetVariable()
{
    clearTransfer();
    fireQueryResult_ = -1;
    // Registration counts as successful until a system result reports a data error for it.
    registerSecuss_ = true;
    updateAllStateType_ = NotUpdating;
    firmwareStruct_.clear();
    firmwareStructVersion_.clear();
    config().setSensorMaxNum(0);
}

void BlueDataManager::clearAllVecBYTE()
{
    ByteCommands.clear();
    programQueue_.clear();
    statements_.reset();
}

void BlueDataManager::replyDataCheck(const Frame& frame)
{
    const ZUCommandType type = ZUCommand::toCommandtype(frame);
    // Byte 4 is a register only in the sensor frames; in a system result it is the result, in a
    // mode answer the mode.
    const uint8_t registerId = frame[4];
    SensorTool& sensors = *SensorTool::getInstance();
    switch (type) {
    case SystemResultFrame: onSystemResult(frame); break;
    case ModeReportFrame: onModeReport(frame); break;
    case VersionsFrame: onVersions(frame); break;
    case SoundVersionFrame: onSoundVersion(frame); break;
    case ModeAnswerFrame: onModeAnswer(frame); break;
    case SensorRemovedFrame: sensors.rmNewSensor(registerId); break;
    case SensorAnnouncedFrame:
        config().setSensorUpdateDataregisterId(std::to_string(registerId));
        sensors.addNewSensor(Sensor::announcedBy(frame));
        break;
    case SensorStateFrame:
        // The battery reports as if it were a sensor, under a register of its own, and must not
        // reach the sensor tool.
        if (registerId == BatteryRegister)
            onBattery(frame);
        else
            sensors.addSensorStatusData(registerId, SensorStatus::readFrom(frame));
        break;
    default: break;
    }

    // Comes after the handlers and so goes by the `sendType_` they leave behind.
    switch (sendType_) {
    case SendProgram: cardUpdateCallFun(frame, type); break;
    case SendSingle: singleMessageCallFun(type); break;
    case SendTransfer: transferCallFun(frame, type); break;
    }
}

// A result other than success abandons a running transfer. Success normally asks for the next
// file, with two exceptions: detail 5 only records whether registration worked, and detail 4, a
// sensor update, asks for nothing. So result 4 with detail 5 marks the registration as failed, and
// success with detail 5 marks it as done.
void BlueDataManager::onSystemResult(const Frame& frame)
{
    const uint8_t result = frame[4];
    const uint8_t detail = frame[7];
    gujiangengxin_ = false;
    printMessage("ccapp(system)", frame, true);
    blueService().setFirmwareRusult(result);
    raiseEvent("errorMessgae", frame);

    if (result != ResultSuccess && sendType_ == SendTransfer)
        clearTransfer();
    if (detail == DetailRegistration && (result == ResultSuccess || result == ResultDataError))
        registerSecuss_ = result == ResultSuccess;
    else if (result == ResultSuccess && detail != DetailSensorUpdate)
        queryNextFile();
}

void BlueDataManager::onModeReport(const Frame& frame)
{
    const uint8_t volume = frame[5];
    const uint8_t driveMode = frame[6];
    const uint8_t offline = frame[8];
    // A volume above 7 is ignored and the stored one stays.
    if (volume <= LoudestVolume) {
        config().setRobotVolume(volume);
        logDebug("The robot's volume is %d", int(volume));
    }
    blueService().setStateChiose(driveMode);
    config().setModeType(driveMode);
    Settings::getInstance()->setBool("offline", false);
    Settings::getInstance()->setBool("mainPopOffline", false);
    blueService().setOffline(offline);
    // The service gets the byte as it came, but a value above `OfflineStopped` leaves the
    // configured flag unchanged.
    if (offline <= OfflineStopped)
        config().setOffline(offline != OnlineStopped);
    config().setSlaveState(frame[9] != 0);
    // This byte works the other way round from the one before: 0 switches the state on.
    config().setEightColorState(frame[10] == 0);
    // Raised last, so that listeners find the configuration already up to date.
    raiseEvent(ModeReportEvent);
}

// The versions lie four bytes apart, each in two bytes: 6 and 7, 10 and 11, 14 and 15.
void BlueDataManager::onVersions(const Frame& frame)
{
    versionFirmStr_ = versionFirmStrCC_ = unpackVersion(frame[6], frame[7]);
    versionFirmStrVoice_ = unpackVersion(frame[10], frame[11]);
    versionFirmStrBalance_ = unpackVersion(frame[14], frame[15]);
}

void BlueDataManager::onSoundVersion(const Frame& frame)
{
    versionSoundStr_ = unpackVersion(frame[6], frame[7]);
    logDebug("m_versionSoundStr1->%s", versionSoundStr_);
    Settings::getInstance()->setString("versionNum", "");
    Settings::getInstance()->setString("soundVersion", "");
    config().setFirmwarePopMenu(false);
}

void BlueDataManager::onModeAnswer(const Frame& frame)
{
    const uint8_t mode = frame[4];
    raiseEvent("modeSwitch", mode);
    blueService().setSwitchNum(mode);
    logDebug("eStateSwitchCommand time = %ld,  %02x", std::time(nullptr), int(mode));
    switch (mode) {
    case ModeTransfer:
        // Checked before the cast; with a larger byte the previous frame type stays in force.
        if (frame[5] <= LongFrames)
            eUpdateFirmSendType_ = static_cast<UpdateFirmSendType>(frame[5]);
        break;
    // The answer says only that the robot runs, so whether it does so online or offline comes from
    // the configured flag, which `onModeReport` keeps.
    case ModeRunning: blueService().setOffline(config().getOffline() ? OfflineRunning : OnlineRunning); break;
    case ModeStopped:
        blueService().setOffline(config().getOffline() ? OfflineStopped : OnlineStopped);
        stopProgramFinish();
        break;
    case ModeDownload: cardUpdateSwitchStateCallFun(); break;
    default: break;
    }
}

void BlueDataManager::onBattery(const Frame& frame)
{
    // A first byte this large is the whole reading, in coarser units.
    constexpr uint8_t LeastShortReading = 71;
    raiseEvent("chargingModeEvent");
    // First bytes up to 70 are the high half of a two-byte reading: 30 and 32 give 30 * 256 + 32 =
    // 7712, with ratio 3000. A first byte of 80 stands alone as 80, with ratio 30.
    const bool isShort = frame[8] >= LeastShortReading;
    const int reading = isShort ? frame[8] : frame[8] << 8 | frame[9];
    voltageRatio_ = isShort ? 30 : 3000;
    // Ignores a flicker of one unit but not a slow drift, since it compares with the last stored
    // value: after 80, a reading of 81 is dropped and 82 is taken.
    if (std::abs(voltage_ - reading) >= 2) {
        voltage_ = reading;
        isAccordingVoltage_ = true;
    }
}

// While a single command is being sent, a request for data is the cue to send the pending one.
void BlueDataManager::singleMessageCallFun(ZUCommandType type)
{
    if (type == MotorFinishedFrame)
        raiseEvent("singleEMFinishedEvent");
    else if (type == RequestDataFrame)
        blueService().sendPendingCommand();
}

void BlueDataManager::printMessage(const std::string& label, const Frame& frame, bool wanted)
{
    if (wanted)
        logDebug("%s->%s", label, bytesAsText(frame, "%02x "));
}

void BlueDataManager::split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces)
{
    // The new pieces are appended, so those already in the vector must be left alone.
    const size_t first = pieces.size();
    GlobalFunction::split(text, separator, &pieces);
    // Each new piece but the first still begins with the rest of the separator; for a separator of
    // three characters, two are cut.
    for (size_t i = first + 1; i < pieces.size(); ++i)
        pieces[i].erase(0, separator.size() - 1);
}

// True if the first version is older; equal versions give false. Parts are compared as numbers, so
// 1.9.0 comes before 1.10.0, which a comparison of text would reverse.
bool BlueDataManager::isUpdateCompareV(const std::string& first, const std::string& second)
{
    const auto partsOf = [](const std::string& version) {
        auto pieces = splitText(version, '.');
        // Exactly three parts are compared: a fourth is cut off, and a missing one becomes an
        // empty text.
        pieces.resize(3);
        return std::array{parseInteger(pieces[0]), parseInteger(pieces[1]), parseInteger(pieces[2])};
    };
    return partsOf(first) < partsOf(second);
}

} // namespace tumbix
