#include "Platform/Bridge.h"

#include "Core/Log.h"
#include "Platform/ReportedLink.h"
#include "Services/HostCalls.h"

namespace tumbix {
namespace {

using Arguments = std::vector<HostValue>;

constexpr auto Bluetooth = "BluetoothUtils";
constexpr auto Voice = "VoiceUitty";
constexpr auto Update = "UpdateHelper";
constexpr auto Activity = "MainActivity";
constexpr auto Phone = "SDKCommonUtils";
constexpr auto GivesText = "()Ljava/lang/String;";

std::vector<uint8_t> copyOf(std::span<const uint8_t> bytes)
{
    return {bytes.begin(), bytes.end()};
}

void tell(const HostMethod& method, const Arguments& arguments, std::string_view logLine)
{
    callHost(method, arguments);
    logDebug("%s", logLine);
}

bool askWhether(const HostMethod& method, std::string_view logLineIfTrue, const Arguments& arguments = {})
{
    const bool answer = askHost<bool>(method, arguments);
    if (answer)
        logDebug(logLineIfTrue);
    return answer;
}

int askNumber(const HostMethod& method, std::string_view logFormat, std::string_view lastLogLine)
{
    const auto answer = callHost(method);
    const int* number = answer ? std::get_if<int>(&*answer) : nullptr;
    if (number)
        logDebug(logFormat, *number);
    logDebug(lastLogLine);
    return number ? *number : 0;
}

/// Nothing goes to a link that the phone has reported lost, though the app may not have heard of it yet.
bool linkTakesWrites()
{
    if (!reportedLink::isLost())
        return true;
    logDebug("The link is lost: nothing is written");
    return false;
}

std::string readPhoneSensor(std::string_view getter)
{
    auto value = askHost<std::string>({Phone, getter, GivesText});
    logDebug("SDKCommonUtilsJNI_%s--%s", getter, value);
    return value;
}

} // namespace

void BluetoothJNI_scanLeDevice(bool scan)
{
    tell({Bluetooth, "scanLeDevice", "(Z)V"}, {scan}, "BluetoothJNI_scanLeDevice");
}

void BluetoothJNI_startScan()
{
    BluetoothJNI_scanLeDevice(true);
    logDebug("BluetoothJNI_startScan()");
}

void BluetoothJNI_stopScan()
{
    BluetoothJNI_scanLeDevice(false);
    logDebug("BluetoothJNI_startScan()");
}

void BluetoothJNI_disconnect()
{
    tell({Bluetooth, "disconnect", "()V"}, {}, "BluetoothJNI_disconnect");
}

void BluetoothJNI_close()
{
    tell({Bluetooth, "close", "()V"}, {}, "BluetoothJNI_close");
}

void BluetoothJNI_connect(const std::string& name)
{
    tell({Bluetooth, "connect", "(Ljava/lang/String;)Z"}, {name}, "BluetoothJNI_connect");
}

void BluetoothJNI_resumeConnect(const std::string& name)
{
    tell({Bluetooth, "reConnect", "(Ljava/lang/String;)V"}, {name}, "BluetoothJNI_connect");
}

void BluetoothJNI_writeDataToDevice(ChunkView bytes)
{
    if (!linkTakesWrites())
        return;
    tell({Bluetooth, "writeDataToDevice", "([B)V"}, {copyOf(bytes)}, "BluetoothJNI_writeToDevice");
}

void BluetoothJNI_writeDataToDeviceBySize(std::span<const uint8_t> bytes)
{
    if (!linkTakesWrites())
        return;
    logDebug("BluetoothJNI_writeDataToDevice length=%d", bytes.size());
    logDebug("BluetoothJNI_writeDataToDevice outSize=%d", bytes.size());
    logDebug("BluetoothJNI_writeDataToDevice size=%d", bytes.size());
    tell({Bluetooth, "writeDataToDevice", "([B)V"}, {copyOf(bytes)}, "BluetoothJNI11111111");
    logDebug("BluetoothJNI_writeToDevice");
}

bool BluetoothJNI_writeDataToDeviceForResult(ChunkView bytes)
{
    return linkTakesWrites() &&
           askWhether({Bluetooth, "writeDataToDeviceForResult", "([B)Z"}, "duiduidui", {copyOf(bytes)});
}

void BluetoothJNI_readDataFromDevice(std::span<const uint8_t, 100> buffer)
{
    tell({Bluetooth, "readDataFromDevice", "([B)V"}, {copyOf(buffer)}, "BluetoothJNI_readDataFromDevice");
}

bool BluetoothJNI_getDiscoverCompleteState()
{
    return askWhether({Bluetooth, "getDiscoverCompleteState", "()Z"}, "BluetoothJNI_getDiscoverCompleteState");
}

bool BluetoothJNI_isBluetoothEnable()
{
    return askWhether({Bluetooth, "isBluetoothEnable", "()Z"}, "BluetoothJNI_isBluetoothEnable");
}

bool BluetoothJNI_isCanRead()
{
    return askWhether({Bluetooth, "isCanRead", "()Z"}, "BluetoothJNI_isCanRead");
}

bool BluetoothJNI_isCanWrite()
{
    return askWhether({Bluetooth, "isCanWrite", "()Z"}, "BluetoothJNI_isCanWrite");
}

void BluetoothJNI_enableBluetooth()
{
    tell({Bluetooth, "enableBluetooth", "()V"}, {}, "BluetoothJNI_enableBluetooth");
}

std::string BluetoothJNI_getDeviceInfo()
{
    return askHost<std::string>({Bluetooth, "getDeviceInfo", GivesText});
}

void BluetoothJNI_stringToPhoto(const std::string& text)
{
    callHost({Bluetooth, "camera", "(Ljava/lang/String;)V"}, {text});
}

void CommonJNI_unzip(const std::string& archive, const std::string& folder)
{
    logDebug("CommonJNI_unzipqqqqq");
    tell({Bluetooth, "unzip", "(Ljava/lang/String;Ljava/lang/String;)V"}, {archive, folder}, "CommonJNI_unzip");
}

void BluetoothJNI_voice()
{
    tell({Voice, "onClickVioce", "()V"}, {}, "BluetoothJNI_voice");
}

void BluetoothJNI_StopListen()
{
    callHost({Voice, "stopListen", "()V"});
}

void BluetoothJNI_CancelListen()
{
    callHost({Voice, "cancelListen", "()V"});
}

std::string BluetoothJNI_resultPinyin(const std::string& text)
{
    return askHost<std::string>({Voice, "resultPinyin", "(Ljava/lang/String;)Ljava/lang/String;"}, {text});
}

void BluetoothJNI_Language(int language)
{
    callHost({Voice, "language", "(I)V"}, {language});
}

std::string UpdateJNI_getLocalVersionNumber()
{
    return askHost<std::string>({Update, "getLocalVersionNumber", GivesText});
}

void UpdateJNI_showToast(const std::string& text)
{
    tell({Update, "showToast", "(Ljava/lang/String;)V"}, {text}, formatText("UpdateJNI_showToast--%s-", text));
}

bool UpdateJNI_compareVersion(const std::string& version)
{
    const bool newer =
        askWhether({Update, "compareVersion", "(Ljava/lang/String;)Z"}, "UpdateJNI_compareVersion OK", {version});
    logDebug("UpdateJNI_compareVersion");
    return newer;
}

void UpdateJNI_downloadVersion(const std::string& address)
{
    tell({Update, "download", "(Ljava/lang/String;)V"}, {address}, "UpdateJNI_downloadVersion");
}

int UpdateJNI_getUpdateChannel()
{
    return askNumber({Update, "getUpdateChannel", "()I"}, "UpdateJNI_getUpdateChannel---%d",
                     "UpdateJNI_getUpdateChannel-end");
}

int UpdateJNI_getNetWorkType()
{
    return askNumber({Update, "getNetWorkType", "()I"}, "UpdateJNI_getNetWorkType--%d-",
                     "UpdateJNI_getNetWorkType-end");
}

void UpdateJNI_checkHolluxUpdateVersion(int number, int tip)
{
    tell({Update, "checkHolluxUpdateVersion", "(II)V"}, {number, tip},
         formatText("UpdateJNI_CheckHolluxUpdateVersion-num-%d-isTip-%d-end", number, tip));
}

void UpdateJNI_killProcess()
{
    tell({Activity, "killProcess", "()V"}, {}, "UpdateJNI_killProcess");
}

void UpdateJNI_takePhoto(int kind)
{
    tell({Activity, "takePhoto", "(I)V"}, {kind}, "UpdateJNI_takePhoto");
}

bool SDKCommonUtilsJNI_isLocationEnable()
{
    return askHost<bool>({Phone, "isLocationEnable", "()Z"});
}

std::string SDKCommonUtilsJNI_getLongitudeValue()
{
    return readPhoneSensor("getLongitudeValue");
}

std::string SDKCommonUtilsJNI_getLatitudeValue()
{
    return readPhoneSensor("getLatitudeValue");
}

std::string SDKCommonUtilsJNI_getAudioSensorValue()
{
    return readPhoneSensor("getAudioSensorValue");
}

std::string SDKCommonUtilsJNI_getLightSensorValue()
{
    return readPhoneSensor("getLightSensorValue");
}

bool SDKCommonUtilsJNI_isAudioEnable()
{
    return askWhether({Phone, "isAudioEnable", "()Z"}, "SDKCommonUtilsJNI_isAudioEnable OK");
}

void SDKCommonUtilsJNI_settingAuidoEnable()
{
    tell({Phone, "settingAuidoEnable", "()V"}, {}, "SDKCommonUtilsJNI_settingAuidoEnable");
}

void SDKCommonUtilsJNI_appComment()
{
    tell({Phone, "appComment", "()V"}, {}, "SDKCommonUtilsJNI_appComment");
}

void SDKCommonUtilsJNI_decoderBase64File()
{
    tell({Phone, "decoderBase64File", "()V"}, {}, "SDKCommonUtilsJNI_settingAuidoEnable");
}

void SDKCommonUtilsJNI_ScanQRCode()
{
    tell({Phone, "ScanQRCode", "()V"}, {}, "SDKCommonUtilsJNI_settingAuidoEnable");
}

bool HaveNotchJNI_isHaveNotch()
{
    const bool notch = askWhether({"HaveNotch", "isHaveNotch", "()Z"}, "UpdateJNI_compareVersion OK");
    logDebug("UpdateJNI_compareVersion");
    return notch;
}

void setHideKeyboard()
{
    tell({"EngineActivity", "setHide", "()V"}, {}, "setHideKeyboard");
}

} // namespace tumbix
