#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Calls to the static methods of the phone's Java classes. A method that cannot be found is skipped and gives false,
/// 0 or the empty text. Main thread only.
namespace tumbix {

/// What one Bluetooth write or notification carries.
inline constexpr size_t ChunkSize = 20;
using ChunkView = std::span<const uint8_t, ChunkSize>;

// BluetoothUtils
void BluetoothJNI_startScan();
void BluetoothJNI_stopScan();
void BluetoothJNI_scanLeDevice(bool scan);
void BluetoothJNI_disconnect();
void BluetoothJNI_close();
void BluetoothJNI_connect(const std::string& name);
void BluetoothJNI_resumeConnect(const std::string& name);
/// The writes leave nothing once the phone has reported the link lost, until it reports a connection or the new link's
/// first chunk is handled; the last then gives false.
void BluetoothJNI_writeDataToDevice(ChunkView bytes);
void BluetoothJNI_writeDataToDeviceBySize(std::span<const uint8_t> bytes);
bool BluetoothJNI_writeDataToDeviceForResult(ChunkView bytes);
void BluetoothJNI_readDataFromDevice(std::span<const uint8_t, 100> buffer);
bool BluetoothJNI_getDiscoverCompleteState();
bool BluetoothJNI_isBluetoothEnable();
void BluetoothJNI_enableBluetooth();
bool BluetoothJNI_isCanRead();
bool BluetoothJNI_isCanWrite();
std::string BluetoothJNI_getDeviceInfo();
void BluetoothJNI_stringToPhoto(const std::string& text);
void CommonJNI_unzip(const std::string& archive, const std::string& folder);

// VoiceUitty
void BluetoothJNI_voice();
void BluetoothJNI_StopListen();
void BluetoothJNI_CancelListen();
std::string BluetoothJNI_resultPinyin(const std::string& text);
void BluetoothJNI_Language(int language);

// UpdateHelper
std::string UpdateJNI_getLocalVersionNumber();
void UpdateJNI_showToast(const std::string& text);
bool UpdateJNI_compareVersion(const std::string& version);
void UpdateJNI_downloadVersion(const std::string& address);
int UpdateJNI_getUpdateChannel();
int UpdateJNI_getNetWorkType();
void UpdateJNI_checkHolluxUpdateVersion(int number, int tip);

// MainActivity
void UpdateJNI_killProcess();
void UpdateJNI_takePhoto(int kind);

// SDKCommonUtils
bool SDKCommonUtilsJNI_isLocationEnable();
std::string SDKCommonUtilsJNI_getLongitudeValue();
std::string SDKCommonUtilsJNI_getLatitudeValue();
std::string SDKCommonUtilsJNI_getAudioSensorValue();
std::string SDKCommonUtilsJNI_getLightSensorValue();
bool SDKCommonUtilsJNI_isAudioEnable();
void SDKCommonUtilsJNI_settingAuidoEnable();
void SDKCommonUtilsJNI_appComment();
void SDKCommonUtilsJNI_decoderBase64File();
void SDKCommonUtilsJNI_ScanQRCode();

bool HaveNotchJNI_isHaveNotch();
void setHideKeyboard();

// These have no counterpart on the phone.
inline int BluetoothJNI_testMethod()
{
    return 0;
}
inline void BluetoothJNI_speechSynthesis() {}
inline void BluetoothJNI_openCamera(const std::string& /*target*/) {}
inline void BluetoothJNI_usePhoto() {}

} // namespace tumbix
