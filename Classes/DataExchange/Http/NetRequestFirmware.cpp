#include "DataExchange/Http/NetRequest.h"

#include "AppShell/ConfigDataManager.h"
#include "Core/Text.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Http/ApiAnswer.h"
#include "DataExchange/Http/ServerSettings.h"
#include "DataExchange/Http/SignedForm.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

constexpr char FirmwareOfferTag[] = "firmwareUpdatePush";
constexpr char SerialTag[] = "SNPost";

SignedForm sensorForm(std::string act, std::initializer_list<std::string> fields)
{
    SignedForm form{
        "EducationVersion", std::move(act), {"is_publish=1", formatText("user_group=%d", UpdateSensorUserType)}};
    form.fields.insert(form.fields.end(), fields);
    return form;
}

void logAnswer(const HttpResponse& response)
{
    logDebug("%ld", response.status);
    logDebug("requestResponseFunc======%s", response.body);
}

} // namespace

void NetRequest::sensorAllPushRequest()
{
    post(sensorForm("edu_allsensor", {""}), {.url = ServerSettings::getInstance()->apiEndpoint,
                                             .callback = sensorAllRequestCompleted,
                                             .logLine = "sensorAllPushRequest1111 = %s"});
}

void NetRequest::sensorAllRequestCompleted(const HttpResponse& response)
{
    if (!response.succeeded) {
        logDebug("sensorAllRequestCompleted fail!");
        return;
    }
    logDebug("sensorAllRequestCompleted ======%s", response.body);
    const JsonDocument answer(response.body);
    if (!isAccepted(answer) || !answer["info"].isArray())
        return;

    const std::vector<JsonView> sensors = answer["info"].items();
    logDebug("count = %d", sensors.size());
    for (const JsonView& sensor : sensors) {
        const auto version = sensor["sensorVersion"].text();
        const auto type = sensor["type"].text();
        if (!version || !type)
            continue;
        const std::string key = formatText("0x%02x", static_cast<uint32_t>(parseInteger(*type)));
        logDebug("sensorAllRequestCompleted str_key = %s", key);
        config().getSensorUpdateMap()->emplace(key, *version);
        logDebug("gebgindaxiaoz%s", *version);
    }
}

void NetRequest::sensorPushRequest(const std::string& type, const std::string& version, int64_t tag,
                                   HttpCallback callback)
{
    post(sensorForm("edu_sensor_update", {"type=" + changeSensorType(type), "version=" + version}),
         {ServerSettings::getInstance()->apiEndpoint, std::move(callback), std::to_string(tag),
          "sensorPushRequest = %s"});
}

std::string NetRequest::changeSensorType(const std::string& type)
{
    const std::string digits = type.substr(std::min<size_t>(type.size(), 2));
    logDebug("num 16 = %s", digits);
    const uint32_t number = parseHexNumber(digits);
    logDebug("num10 = %d", static_cast<int>(number));
    return std::to_string(static_cast<int>(number));
}

void NetRequest::downFirmBin(const std::string& url, const std::string& fileName, const std::string& folder)
{
    downFirmBin(url, fileName, folder, firmwareDownloader_);
}

void NetRequest::downFirmBin(const std::string& url, const std::string& fileName, const std::string& folder,
                             Downloader& downloader)
{
    const auto succeeded = [](const DownloadTask& task) { logDebug("onFileTaskSuccess%s", task.storagePath); };
    downFirmBinFunc(url, fileName, folder, downloader, succeeded, {});
}

void NetRequest::downFirmBinFunc(const std::string& url, const std::string& fileName, const std::string& folder,
                                 Downloader& downloader, Downloader::SuccessCallback succeeded,
                                 Downloader::ErrorCallback failed)
{
    if (!files::isPlainName(fileName)) {
        logWarning("Refused the firmware file name %s", fileName);
        return;
    }
    downloader.createDownloadFileTask(url, folder + fileName, fileName, Downloader::Framing::Required);
    downloader.onFileTaskSuccess = std::move(succeeded);
    downloader.onTaskError = std::move(failed);
}

std::string NetRequest::prepareFirmwareFolder()
{
    std::string folder = files::writableFolder() + FirmwareFolder;
    if (!files::isFolder(folder)) {
        files::remove(folder.substr(0, folder.size() - 1));
        files::createFolder(folder);
    }
    return folder;
}

std::vector<std::string> NetRequest::firmwareCheckFields()
{
    const BlueDataManager& controller = blueData();
    return {
        "version_bal=" + controller.getVersionFirmStrBalance(), "version_code=" + controller.getVersionFirmStrVoice(),
        "version_cc=" + controller.getVersionFirmStrCC(),       "type=1",
        formatText("is_publish=%d", VersionDivision),           formatText("myself=%d", userType)};
}

void NetRequest::firmWarePush()
{
    postToFormalUrl({"Firmupgrade", "check_update", firmwareCheckFields()}, FirmwareOfferTag);
}

void NetRequest::firmWarePushResponseFunc(const HttpResponse& response)
{
    if (!response.succeeded)
        return;
    logAnswer(response);
    if (response.body.empty())
        return;
    prepareFirmwareFolder();
    config().serverInitFirmLocal(response.body);
}

void NetRequest::SNHttpPost(const std::string& serial)
{
    logDebug("msStr---%s", currentTimeText());
    postToFormalUrl({"AliasInfo", "getBluetoothInfo", {"sn=" + serial}}, SerialTag);
}

void NetRequest::SNResponseFunc(const HttpResponse& response)
{
    logAnswer(response);
}

void NetRequest::postToFormalUrl(const SignedForm& form, std::string tag)
{
    post(form, {formalUrl_, std::bind_front(&NetRequest::requestAllFunc, this), std::move(tag)});
}

void NetRequest::requestAllFunc(const HttpResponse& response)
{
    if (response.tag == DescriptionCheckTag)
        requestResponseFunc(response);
    else if (response.tag == SerialTag)
        SNResponseFunc(response);
    else if (response.tag == FirmwareOfferTag)
        firmWarePushResponseFunc(response);
}

} // namespace tumbix
