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
    void deviceConnected(const std::string& name, const std::string& address);
    void didDiscoverCharacteristicsForService(int type);
    void bytesReceived(const Frame& chunk);
    void deviceDisconnected();
    void deviceConnectedFailed() { IsConnected_ = CanWrite_ = CanRead_ = false; }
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

    PROPERTY(bool, IsConnected) = false;
    PROPERTY(bool, IsShakeHands) = false;
    PROPERTY(bool, CanWrite) = false;
    PROPERTY(bool, CanRead) = false;
    PROPERTY(bool, IsDisConnecting) = false;
    PROPERTY(disconnectState, DisconnectState) = DisconnectByApp;
    PROPERTY(BluetoothConnectStatus, CurStatusOfBluetooth) = BluetoothInitial;
    PROPERTY(float, TimeoutHanglling) = 0;

    PROPERTY(bool, IsRobotMove) = false;
    PROPERTY(std::optional<ZURockerCommand>, MoveMessage);
    PROPERTY(std::optional<ZURockerCommandABCD>, MoveMessageABCD);

    // The controller's last drive mode, confirmed mode, `OfflineState` and system result.
    PROPERTY(int, StateChiose) = 0;
    PROPERTY(int, SwitchNum) = 0;
    PROPERTY(int, Offline) = OnlineStopped;
    PROPERTY(int, FirmwareRusult) = 0;
    PROPERTY(int, IsNewVersion) = 0;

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
};

inline BlueService& blueService()
{
    return *BlueService::getInstance();
}

} // namespace tumbix
