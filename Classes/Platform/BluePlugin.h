#pragma once

#include "Core/Log.h"
#include "Platform/Bridge.h"
#include "Services/Files.h"

namespace tumbix {

/// The services that a platform may lack, as they behave without it.
class BluePluginBase {
public:
    bool isLocationEnable() const { return true; }
    void settingLocationEnable() {}
    void hideKeyboard() {}
    void StringToPhoto(const std::string&) {}
    void takePhoto(int, int) {}
    void killProcess() {}
    void appComment() {}
    void share(const std::string&, const std::string&, const std::string&, const std::string&, int, int) {}
    void loginHollux(int) {}
    void microblogLogin(int) {}
    void weChatLogin(int) {}
    void phoneNumberLogin(int) {}
    void tencentQQ(int) {}

    int getUpdateChannel() const { return 0; }
    int getNetWorkType() const { return 0; }
    /// 0 and 1 mean reachable.
    int isNetWorkReach() const { return 0; }
};

/// The phone's Bluetooth, archive, version and notice services. Only this and `SensorPlugin` use the bridge.
class BluePlugin : public BluePluginBase {
public:
    void scan() { BluetoothJNI_startScan(); }
    void stopScan() { BluetoothJNI_stopScan(); }
    void connect(const std::string& name) { BluetoothJNI_connect(name); }
    void resumeConnect(const std::string& name) { BluetoothJNI_resumeConnect(name); }
    void disconnect() { BluetoothJNI_disconnect(); }
    void bluetoothClose() { BluetoothJNI_close(); }
    bool isBluetoothEnable() const { return BluetoothJNI_isBluetoothEnable(); }
    void enableBluetooth() { BluetoothJNI_enableBluetooth(); }
    bool isCanRead() const { return BluetoothJNI_isCanRead(); }
    bool isCanWrite() const { return BluetoothJNI_isCanWrite(); }

    void sendBytes(ChunkView bytes) { BluetoothJNI_writeDataToDevice(bytes); }
    void sendBytes(const uint8_t* bytes, size_t count) { BluetoothJNI_writeDataToDeviceBySize({bytes, count}); }
    /// False when the radio refuses the write, or the link has been reported lost.
    bool sendFirmupdate(ChunkView bytes) { return BluetoothJNI_writeDataToDeviceForResult(bytes); }

    void unzip(const std::string& archive, const std::string& folder) { CommonJNI_unzip(archive, folder); }
    void showToast(const std::string& text) { UpdateJNI_showToast(text); }
    /// The width of the screen's notch.
    float getLiuHaiPixel() const { return HaveNotchJNI_isHaveNotch() ? 64 : 0; }
    void openCamera(const std::string& name)
    {
        BluetoothJNI_openCamera(formatText("%s,%s", files::writableFolder(), name));
    }

    std::string getLocalVersionNumber() const { return UpdateJNI_getLocalVersionNumber(); }
    bool compareVersion(const std::string& version) const { return UpdateJNI_compareVersion(version); }
    void downloadVersion(const std::string& address) { UpdateJNI_downloadVersion(address); }
    void checkHolluxUpdateVersion(int number, int tip) { UpdateJNI_checkHolluxUpdateVersion(number, tip); }

    std::string lightSend() const { return SDKCommonUtilsJNI_getLightSensorValue(); }
    std::string gpslatitude() const { return SDKCommonUtilsJNI_getLatitudeValue(); }
    std::string gpslongitude() const
    {
        logDebug("BluePlugin::gpslongitude");
        return SDKCommonUtilsJNI_getLongitudeValue();
    }
};

} // namespace tumbix
