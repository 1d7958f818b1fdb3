#include "DataExchange/Bluetooth/BlueService.h"

#include "AppShell/GlobalFunction.h"
#include "AppShell/ZBands.h"
#include "Core/MainThread.h"
#include "Core/Text.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Scene/Stage.h"

namespace tumbix {
namespace {

enum Characteristic { NoWriter = -2, NoReader = -1, Services = 0, Reader = 1, Writer = 2 };

int directed(int value, bool reverse)
{
    return reverse ? 256 - value : value;
}

} // namespace

void BlueService::disconnect()
{
    if ((!isConnected_ && !isShakeHands_) || isDisConnecting_)
        return;
    isDisConnecting_ = true;
    disconnectState_ = DisconnectByApp;
    SensorTool::getInstance()->clearSensor();
    plugin.disconnect();
    curStatusOfBluetooth_ = BluetoothDisconnected;
}

void BlueService::bluetoothClose()
{
    plugin.bluetoothClose();
    isConnected_ = false;
}

void BlueService::resetVariable()
{
    isDisConnecting_ = isConnected_ = isShakeHands_ = canWrite_ = canRead_ = false;
    SensorTool::getInstance()->clearSensor();
    clearAllVecBYTE();
    assembler_.reset();
    switchNum_ = firmwareRusult_ = -1;
    timeoutHanglling_ = 6;
    silence_ = 0;

    BlueDataManager& data = blueData();
    data.clearAllVecBYTE();
    data.setVersionFirmStrCC("");
    data.setVersionFirmStrVoice("");
    data.setVersionFirmStrBalance("");
    // The next robot's gauge must not start from this one's battery.
    data.setVoltage(0);
    data.setIsAccordingVoltage(false);
    data.ManagerresetVariable();
}

void BlueService::foundedDeviceChanged(const std::string& device)
{
    raiseEvent("blueNameEvent", device);
}

void BlueService::deviceConnected(const std::string& /*name*/, const std::string& /*address*/)
{
    isConnected_ = true;
    ++connections_;
    raiseEvent("deviceConnected");
}

void BlueService::didDiscoverCharacteristicsForService(int type)
{
    logDebug("didDiscoverCharacteristicsForService type = %d", type);
    switch (type) {
    case Services: raiseEvent("dataInterWork"); break;
    case Reader: canRead_ = true; break;
    case Writer: canWrite_ = true; break;
    case NoReader:
    case NoWriter:
        canRead_ = canWrite_ = false;
        disconnect();
        break;
    default: break;
    }
}

void BlueService::bytesReceived(const Frame& chunk)
{
    const auto frame = assembler_.add(chunk);
    if (!frame)
        return;
    silence_ = 0;
    if (!isShakeHands_) {
        isConnected_ = isShakeHands_ = true;
        ++connections_;
        deviceShakeHandle();
    }
    if (blueData().getUpdateAllStateType() == UpdatingSensor)
        blueData().bytesReceivedSensorCallfun(*frame);
    blueData().replyDataCheck(*frame);
}

void BlueService::deviceShakeHandle()
{
    disconnectState_ = DisconnectUnasked;
    raiseEvent("deviceShakeHandle");
}

void BlueService::deviceDisconnected()
{
    blueData().stopCheckBlueOff();
    raiseEvent("deviceDisconnected");
    deviceConnectedShow();
    resetVariable();
}

void BlueService::deviceConnectedShow() const
{
    // A drop while the search is open is the search's to handle, even once the user has left it before the prompt
    // would show. A connection that comes before the prompt shows has replaced the link that it would tell of.
    // The end of a link that the app asked to end is the app's, however late the phone reports it: the home screen
    // that the search went back to has forgotten by then who ended it.
    if (disconnectState_ == DisconnectUnasked && !isDisConnecting_ && !BlueconnectScene::isOpen())
        postToMainThread([connections = connections_] {
            if (blueService().connections_ == connections)
                BlueconnectScene::offer(*stage().scene(), OverScreenZ, OverScreenZ);
        });
}

bool BlueService::mayWrite() const
{
    // Asking lets the phone tell the user when Bluetooth is off.
    if (!isConnected_)
        plugin.isBluetoothEnable();
    return isConnected_;
}

void BlueService::sendBytes(const Frame& frame)
{
    if (!mayWrite())
        return;
    GlobalFunction::logByte(frame);
    plugin.sendBytes(frame);
    raiseEvent("sendData", std::span<const uint8_t>(frame));
}

void BlueService::sendBytes(const uint8_t* bytes, size_t count)
{
    if (!mayWrite())
        return;
    logDebug("send printByteArray str=%s", bytesAsText({bytes, count}, "%02x "));
    plugin.sendBytes(bytes, count);
    raiseEvent("sendData", std::span(bytes, count));
}

bool BlueService::beginCommand() const
{
    if (isShakeHands_)
        blueData().setSendType(SendSingle);
    return isShakeHands_;
}

void BlueService::command(const ZUCommand& command)
{
    if (beginCommand())
        sendZUCommand(command);
}

void BlueService::volumeCallfunc(int volume)
{
    if (beginCommand() && pending_.empty())
        sendZUCommand(ZUVolumeCommand(volume));
}

void BlueService::QueryCallfunc(int registerId)
{
    // During an update the query could land between the pieces of a firmware frame and spoil it.
    if (isShakeHands_ && blueData().getUpdateAllStateType() == NotUpdating)
        sendZUCommand(ZUSensorStateRequestCommand(registerId, 0, 1));
}

void BlueService::moveAllStop(int a, int b)
{
    // A move left waiting would go out after the stop and drive the robot on.
    clearAllVecBYTE();
    command(ZURockerCommand(a, b));
}

void BlueService::move(int a, int b, bool reverseA, bool reverseB)
{
    if (beginCommand())
        replacePendingMove(moveMessage_.emplace(directed(a, reverseA), directed(b, reverseB)));
}

void BlueService::moveABCD(int a, int b, int c, int d, bool reverseA, bool reverseB, bool reverseC, bool reverseD)
{
    if (beginCommand()) {
        replacePendingMove(moveMessageABCD_.emplace(directed(a, reverseA), directed(b, reverseB), directed(c, reverseC),
                                                    directed(d, reverseD)));
    }
}

void BlueService::replacePendingMove(const ZUCommand& move)
{
    isRobotMove_ = true;
    if (!pending_.empty())
        pending_.pop_front();
    pending_.push_front(move);
}

void BlueService::singleEMMove(int port, int speed, int value)
{
    if (beginCommand())
        pending_.push_back(ZUMotorCubeCommand(port, std::clamp(speed, -127, 127) + 128, value));
}

void BlueService::sendPendingCommand()
{
    isRobotMove_ = false;
    moveMessage_.reset();
    if (pending_.empty())
        return;
    const Frame frame = pending_.front().toByteArray();
    pending_.pop_front();
    GlobalFunction::logByte(frame);
    plugin.sendBytes(frame);
}

void BlueService::clearAllVecBYTE()
{
    pending_.clear();
    isRobotMove_ = false;
    moveMessage_.reset();
}

void BlueService::unzip(const std::string& archive, const std::string& folder)
{
    files::createFolder(folder);
    plugin.unzip(archive, folder);
}

void BlueService::updateVersion(const std::string& address)
{
    logDebug("app版本更新");
    plugin.downloadVersion(address);
}

void BlueService::openCamera(const std::string& name, std::function<void(bool)> taken)
{
    plugin.openCamera(name);
    cameraCallback_ = std::move(taken);
}

void BlueService::cameraCallback(const std::string& path) const
{
    if (cameraCallback_)
        cameraCallback_(!path.empty());
}

void BlueService::blueUpdate(float seconds)
{
    if (isShakeHands_)
        silence_ = silence_ + seconds >= timeoutHanglling_ ? 0 : silence_ + seconds;
}

} // namespace tumbix
