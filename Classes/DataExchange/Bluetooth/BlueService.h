#pragma once

#include "Core/Singleton.h"
#include "DataExchange/Bluetooth/Commands.h"
#include "Platform/BluePlugin.h"

#include <deque>

namespace tumbix {

/// Who ends the link. Only a drop that nobody asked for offers to reconnect.
enum disconnectState : int { DisconnectUnasked = 0, DisconnectByApp = 1 };
enum BluetoothConnectStatus : int { BluetoothInitial = 100, BluetoothDisconnected = 107 };
/// Whether a program runs, and whether it would go on without the phone.
enum OfflineState : int { OnlineStopped = 0, OfflineRunning = 1, OfflineStopped = 2, OnlineRunning = 4 };

/// The link to the controller. The phone chooses and connects the controller; its first whole frame is the handshake.
class BlueService : public Singleton<BlueService> {
public:
    void scan() { plugin.scan(); }
    void stopScan() { plugin.stopScan(); }
    void enableBluetooth() { plugin.enableBluetooth(); }
    bool isBluetoothEnable() const { return plugin.isBluetoothEnable(); }
    void connect(const std::string& name) { plugin.connect(name); }
    void resumeConnect(const std::string& name) { plugin.resumeConnect(name); }
    /// The flags stay until the phone reports the drop.
    void disconnect();
    void bluetoothClose();
    /// Back to the idle state: no link, no sensors, nothing waiting.
    void resetVariable();

    // From the phone.
    static void foundedDeviceChanged(const std::string& device);
    /// The link before it has ended by then (see `native::deviceConnected`); the new one may have greeted already.
    void deviceConnected(const std::string& name, const std::string& address);
    void didDiscoverCharacteristicsForService(int type);
    void bytesReceived(const Frame& chunk);
    void deviceDisconnected();
    void deviceConnectedFailed() { isConnected_ = canWrite_ = canRead_ = false; }
    void deviceShakeHandle();

    // Written at once, while the link is up.
    void sendBytes(const Frame& frame);
    void sendBytes(const uint8_t* bytes, size_t count);
    void sendZUCommand(const ZUCommand& command) { sendBytes(command.toByteArray()); }
    void shakeHandsCallfun() { sendBytes(makeFrame({1, 1, 0})); }
    static bool checkHexfromByte(const Frame& frame) { return frame == withCheckByte(frame); }

    // Commands. They need the handshake, and all but the sensor query end the handling of a program or transfer.
    void SwitchState(int mode) { command(ZUProgrommerCommand(mode)); }
    void chooseMachine(int model) { command(ZUSendChoiceCommand(model)); }
    void outRunCardCallfunc(int value) { command(ZUOutRunCardCommand(value)); }
    void outRunSlaveState(int value) { command(ZUSetSlaveCommand(value)); }
    void restoreFacetoyMode(int value) { command(ZUSyestemControlCommand(value)); }
    /// Lost while a move is waiting.
    void volumeCallfunc(int volume);
    void QueryCallfunc(int registerId);
    void moveAllStop(int a, int b);

    // Moves wait until the controller asks for data. A joystick's move replaces the one that waits.
    void move(int a, int b, bool reverseA, bool reverseB);
    void moveABCD(int a, int b, int c, int d, bool reverseA, bool reverseB, bool reverseC, bool reverseD);
    void singleEMMove(int port, int speed, int value);
    /// The answer to the controller's request.
    void sendPendingCommand();
    void clearAllVecBYTE();

    // The phone's other services.
    void showToast(const std::string& text) { plugin.showToast(text); }
    void unzip(const std::string& archive, const std::string& folder);
    float getLiuHaiPixel() const { return plugin.getLiuHaiPixel(); }
    std::string getLocalVersionNumber() const { return plugin.getLocalVersionNumber(); }
    bool compareVersion(const std::string& version) const { return plugin.compareVersion(version); }
    void updateVersion(const std::string& address);
    void openCamera(const std::string& name, std::function<void(bool)> taken);
    void cameraCallback(const std::string& path) const;
    void StringToPhoto(const std::string& text) { plugin.StringToPhoto(text); }

    /// Counts the time since the last frame, and starts over at the time-out.
    void blueUpdate(float seconds);

    BluePlugin plugin;

    bool getIsConnected() const { return isConnected_; }
    void setIsConnected(bool value) { isConnected_ = value; }
    bool getIsShakeHands() const { return isShakeHands_; }
    void setIsShakeHands(bool value) { isShakeHands_ = value; }
    bool getCanWrite() const { return canWrite_; }
    void setCanWrite(bool value) { canWrite_ = value; }
    bool getCanRead() const { return canRead_; }
    void setCanRead(bool value) { canRead_ = value; }
    bool getIsDisConnecting() const { return isDisConnecting_; }
    void setIsDisConnecting(bool value) { isDisConnecting_ = value; }
    disconnectState getDisconnectState() const { return disconnectState_; }
    void setDisconnectState(disconnectState value) { disconnectState_ = value; }
    BluetoothConnectStatus getCurStatusOfBluetooth() const { return curStatusOfBluetooth_; }
    void setCurStatusOfBluetooth(BluetoothConnectStatus value) { curStatusOfBluetooth_ = value; }
    float getTimeoutHanglling() const { return timeoutHanglling_; }
    void setTimeoutHanglling(float value) { timeoutHanglling_ = value; }

    bool getIsRobotMove() const { return isRobotMove_; }
    void setIsRobotMove(bool value) { isRobotMove_ = value; }
    const std::optional<ZURockerCommand>& getMoveMessage() const { return moveMessage_; }
    void setMoveMessage(std::optional<ZURockerCommand> value) { moveMessage_ = value; }
    const std::optional<ZURockerCommandABCD>& getMoveMessageABCD() const { return moveMessageABCD_; }
    void setMoveMessageABCD(std::optional<ZURockerCommandABCD> value) { moveMessageABCD_ = value; }

    // The controller's last drive mode, confirmed mode, `OfflineState` and system result.
    int getStateChiose() const { return stateChiose_; }
    void setStateChiose(int value) { stateChiose_ = value; }
    int getSwitchNum() const { return switchNum_; }
    void setSwitchNum(int value) { switchNum_ = value; }
    int getOffline() const { return offline_; }
    void setOffline(int value) { offline_ = value; }
    int getFirmwareRusult() const { return firmwareRusult_; }
    void setFirmwareRusult(int value) { firmwareRusult_ = value; }
    int getIsNewVersion() const { return isNewVersion_; }
    void setIsNewVersion(int value) { isNewVersion_ = value; }

private:
    /// False without the handshake.
    bool beginCommand() const;
    void command(const ZUCommand& command);
    void replacePendingMove(const ZUCommand& move);
    void deviceConnectedShow() const;
    bool mayWrite() const;

    FrameAssembler assembler_;
    std::deque<ZUCommand> pending_;
    std::function<void(bool)> cameraCallback_;
    float silence_ = 0;
    /// Links that have come up, by a connection or a handshake.
    unsigned connections_ = 0;

    bool isConnected_ = false;
    bool isShakeHands_ = false;
    bool canWrite_ = false;
    bool canRead_ = false;
    bool isDisConnecting_ = false;
    disconnectState disconnectState_ = DisconnectByApp;
    BluetoothConnectStatus curStatusOfBluetooth_ = BluetoothInitial;
    float timeoutHanglling_ = 0;
    bool isRobotMove_ = false;
    std::optional<ZURockerCommand> moveMessage_;
    std::optional<ZURockerCommandABCD> moveMessageABCD_;
    int stateChiose_ = 0;
    int switchNum_ = 0;
    int offline_ = OnlineStopped;
    int firmwareRusult_ = 0;
    int isNewVersion_ = 0;
};

inline BlueService& blueService()
{
    return *BlueService::getInstance();
}

} // namespace tumbix
