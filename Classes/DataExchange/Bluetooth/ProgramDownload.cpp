// The data manager's download of a program, and its service to the program while that runs.

#include "AppShell/Constants.h"
#include "AppShell/GlobalFunction.h"
#include "Core/Events.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Programming/Core/ProgrammingData.h"

namespace tumbix {
namespace {

constexpr uint8_t ProgramGroup = 2;
constexpr uint8_t StatementSection = 7;
constexpr uint8_t SensorSection = 8;

} // namespace

void BlueDataManager::runProgram(std::vector<Payload> statements)
{
    clearAllVecBYTE();
    statements_ = std::move(statements);
    blueService().SwitchState(ModeDownload);
    logDebug("runProgram");
}

void BlueDataManager::stopProgram(std::function<void()> stopped)
{
    StopProCall = std::move(stopped);
    clearAllVecBYTE();
    blueService().SwitchState(ModeStopped);
}

void BlueDataManager::stopProgramFinish()
{
    if (const auto stopped = std::exchange(StopProCall, nullptr))
        stopped();
}

void BlueDataManager::cardUpdateSwitchStateCallFun()
{
    logDebug("cardUpdateSwitchStateCallFun 0x0c");
    clearTransfer();
    programQueue_.clear();
    sendType_ = SendProgram;
    if (statements_) {
        runCardUpdateProgram(*statements_);
        runCardWorkingSensorProgram({});
    }
}

void BlueDataManager::runCardUpdateProgram(const std::vector<Payload>& statements)
{
    std::vector<Frame> frames;
    for (const Payload& statement : statements) {
        logDebug("runCardUpdateProgram");
        GlobalFunction::logByte(frames.emplace_back(getCompositeMessage(statement)));
    }
    queueSection(StatementSection, frames);
}

void BlueDataManager::runCardWorkingSensorProgram(const std::vector<int>& registerIds)
{
    queueSection(SensorSection, getCompisteCardWorkingSensorMessage(registerIds));
}

void BlueDataManager::queueSection(int section, const std::vector<Frame>& frames)
{
    const int count = static_cast<int>(frames.size());
    programQueue_.push_back(ZUStartDataCommand(1, ProgramGroup, section, 1, count).toByteArray());
    programQueue_.insert(programQueue_.end(), frames.begin(), frames.end());
    programQueue_.push_back(ZUEndDataCommand(1, ProgramGroup, section, 1, count).toByteArray());
}

Frame BlueDataManager::getCompositeMessage(const Payload& statement)
{
    return makeFrame({ProgramGroup, StatementSection, 0}, statement);
}

std::optional<Payload> BlueDataManager::getCardsRegister(int registerId)
{
    const SensorTool& sensors = *SensorTool::getInstance();
    for (const Sensor& sensor : *sensors.getSensorList()) {
        const Frame& from = sensor.frame;
        if (from[4] == registerId)
            return Payload{from[4], from[5], from[11], 0, 0, 0, 0, 0, from[16], 0, from[17]};
    }
    for (const SensorPhoneType type : sensors.getSensorPhoneList()) {
        if (SensorTool::getRgsIdByPhoneType(type) == registerId)
            return Payload{static_cast<uint8_t>(registerId), static_cast<uint8_t>(type)};
    }
    return std::nullopt;
}

std::vector<Frame> BlueDataManager::getCompisteCardWorkingSensorMessage(const std::vector<int>& registerIds)
{
    std::vector<Frame> frames;
    for (const int registerId : registerIds) {
        if (const auto record = getCardsRegister(registerId))
            frames.push_back(makeFrame({ProgramGroup, SensorSection, 0}, *record));
    }
    return frames;
}

void BlueDataManager::cardUpdateCallFun(const Frame& frame, ZUCommandType type)
{
    switch (type) {
    case RequestDataFrame:
        if (programQueue_.empty())
            break;
        blueService().sendBytes(programQueue_.front());
        programQueue_.pop_front();
        if (programQueue_.empty()) {
            raiseEvent(FinishCardByteCommandEvent);
            logDebug("BlueService:: eStateNullCommand11");
        }
        break;
    case PhoneRequestFrame: programmingData().RequestVirtualSensorCommand(frame); break;
    case ValueReportFrame: ProgrammingData::CallbackValue(frame); break;
    case SensorAnnouncedFrame: break;
    default: logDebug("BlueService:: cardUpdateCallFun-错误处理"); GlobalFunction::logByte(frame);
    }
}

} // namespace tumbix
