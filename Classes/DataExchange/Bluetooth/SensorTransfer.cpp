#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/PopMenu.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Scene/Stage.h"

// The transfer of one sensor's firmware, which the controller writes into the sensor.
namespace tumbix {
namespace {

constexpr char LastStageTimer[] = "sensorUpdatePercent";
constexpr int LastStageStep = 50;

// Text keys, by code.
constexpr std::array AnswerKeys{"Do not update",      "", "low battery", "Version matching", "Update explore failed",
                                "Sensor disconnected"};
constexpr std::array ResultKeys{"system error",           "connection overtime", "file error",
                                "file oversize",          "date error",          "Sensor update completed",
                                "Bluetooth disconnected", "Creation failed",     "Motor wrong port",
                                "Sensor disconnected"};

std::string noteFor(std::span<const char* const> keys, size_t code)
{
    return code < keys.size() ? tr(keys[code]) : "";
}

std::string offeredFile()
{
    return FirmwareFolder + config().getSensorUpdateData()->filename;
}

} // namespace

void BlueDataManager::sersonUpdateStart(const Sensor& sensor)
{
    curSensorRegisterId_ = sensor.registerId;
    updateAllStateType_ = UpdatingSensor;
    blueService().sendBytes(
        makeUpdateQuery(FirmwareFile, sensor.registerId, 0, config().getSensorUpdateData()->sensorVersion));
}

void BlueDataManager::bytesReceivedSensorCallfun(const Frame& frame)
{
    const uint8_t code = frame[4];
    switch (ZUCommand::toCommandtype(frame)) {
    case RequestDataFrame:
        if (!holdRequest(frame))
            onSensorRequest();
        break;
    case QueryAnswerFrame:
        if (code == AnswerGo) {
            addSensorStartCallfuc();
            transferTimers_.once("updateSensorFile", 1, [this] { updateSensorFile(); });
        } else {
            updateSonserNote(noteFor(AnswerKeys, code));
        }
        break;
    case SystemResultFrame:
        if (code == ResultSuccess) {
            config().setSensorupdateOver(1);
            raiseEvent(SensorWrittenEvent);
            config().setSensorUpdate(config().getSensorUpdate() - 1);
            config().setSensornumM(0);
        }
        updateSonserNote(noteFor(ResultKeys, code), code == ResultSuccess);
        break;
    default: break;
    }
}

StartEndPara BlueDataManager::getSensorStartEndPara() const
{
    return {2, FirmwareFile, curSensorRegisterId_, 0, int(getFileByteSizess(files::writableFolder() + offeredFile()))};
}

void BlueDataManager::updateSensorFile()
{
    addSensorFileCallfuc();
    addSensorEndCallfuc(false);
}

void BlueDataManager::addSensorFileCallfuc()
{
    queueFile(offeredFile());
}

void BlueDataManager::addSensorEndCallfuc(bool alone)
{
    if (alone)
        ByteCommands.clear();
    queueEnd(getSensorStartEndPara(), alone);
    config().setSensorMaxNum(float(maxNum_));
}

void BlueDataManager::onSensorRequest()
{
    if (!ByteCommands.empty() && !isStartFrameNext()) {
        maxNum_ = int(ByteCommands.size());
        if (maxNum_ == 1)
            beginLastStage();
        else
            raiseEvent(LeftNumEvent, maxNum_);
        isPronMove_ = true;
    }
    releaseNextFrame();
}

void BlueDataManager::beginLastStage()
{
    config().setUpdatesuccess(true);
    maxNum_ = iCurSersonCount_ = LastStage;
    transferTimers_.every(LastStageTimer, 0.1F, [this] {
        iCurSersonCount_ -= LastStageStep;
        raiseEvent(LeftNumEvent, iCurSersonCount_);
        if (iCurSersonCount_ < LastStageStep)
            transferTimers_.cancel(LastStageTimer);
    });
}

void BlueDataManager::updateSonserNote(const std::string& note, bool succeeded)
{
    if (succeeded && config().getSensorUpdate() > 0)
        return;
    closeSensorTransfer();
    stage().scene()->addChild(PopMenu::create(tr("prompt"), note, tr("Yes"), "", 1), PopMenu::Z + 1);
    raiseEvent(SensorUpdateClosedEvent);
    if (config().getSensorUpdate() == 0)
        blueService().SwitchState(ModeIdle);
}

void BlueDataManager::closeSensorTransfer()
{
    clearTransfer();
    updateAllStateType_ = NotUpdating;
    if (Node* progress = stage().scene()->child(SensorProgressLayerName))
        progress->removeFromParent();
}

} // namespace tumbix
