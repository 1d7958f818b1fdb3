#include "AppShell/Config/FirmwareLists.h"

#include "AppShell/CubeCrossPlatform.h"
#include "AppShell/CultrureService.h"
#include "AppShell/Json.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Http/NetRequest.h"
#include "DataExchange/Http/ServerSettings.h"
#include "Services/Files.h"

#include <algorithm>
#include <map>

namespace tumbix {
namespace {

constexpr char MainControllerId[] = "3";

/// The members that answers and description files share.
std::optional<firmWare> readEntry(JsonView entry)
{
    firmWare record;
    if (!entry.isObject() || (entry["filename"].read(record.CCfirmName) && !files::isPlainName(record.CCfirmName)))
        return std::nullopt;
    entry["id"].read(record.id);
    entry["firmName"].read(record.firmName);
    entry["firmVersion"].read(record.firmVersion);
    entry["updataContent"].read(record.updateContent);
    return record;
}

std::optional<firmWare> readOffer(JsonView entry)
{
    auto record = readEntry(entry);
    const auto pieces = splitText(entry["down_address"].text().value_or(""), '.');
    if (!record || pieces.size() != 3)
        return std::nullopt;
    entry["firm_en_name"].read(record->firm_en_name);
    entry["updataEnContent"].read(record->updata_en_Content);
    record->downAddress = ServerSettings::getInstance()->apiEndpoint + pieces[1] + "." + pieces[2];
    return record;
}

/// The entries "firm0", "firm1"... below `count`, which the file may change.
std::vector<firmWare> readDescription(const std::string& name, int& count)
{
    const auto text = files::read(files::writableFolder() + name);
    if (!text) {
        if (CubeCrossPlatform::getInstance()->isNetWorkReach() != CubeCrossPlatform::NoNetwork)
            NetRequest::getInstance()->setLastVersion(true);
        return {};
    }
    const JsonDocument document(*text);
    if (const auto announced = document["firmNum"].text())
        count = parseInteger(*announced);

    // Goes by the members that exist, since the count comes from outside and may be huge.
    constexpr std::string_view Prefix = "firm";
    std::map<int, JsonView> entries;
    for (const auto& [key, entry] : document["firm"].members()) {
        const int index = key.starts_with(Prefix) ? parseInteger(key.substr(Prefix.size())) : -1;
        if (index >= 0 && index < count && key == formatText("firm%d", index))
            entries.emplace(index, entry);
    }
    std::vector<firmWare> records;
    for (const auto& [index, entry] : entries) {
        if (auto record = readEntry(entry))
            records.push_back(std::move(*record));
    }
    return records;
}

template <class Key>
const char* lookUp(const std::map<Key, const char*>& table, Key key, const char* otherwise)
{
    return table.contains(key) ? table.at(key) : otherwise;
}

} // namespace

void FirmwareLists::serverInitFirmLocal(const std::string& answer)
{
    firmware_.clear();
    const JsonDocument document(answer);
    if (const auto error = document["error"].integer())
        logDebug("error:%d", *error);
    if (document["status"].exists()) {
        const std::string status = document["status"].text().value_or("");
        NetRequest::getInstance()->setLastVersion(status == "2");
        logDebug("status:%s", status);
    }
    if (const auto message = document["msg"].text())
        logDebug("msg:%s", *message);

    document["info"]["firmNum"].read(firmNum_);
    const auto entries = document["info"]["firm"].items();
    for (int index = 0; index < firmNum_ && index < std::ssize(entries); ++index) {
        if (auto record = readOffer(entries[index]))
            firmware_.push_back(std::move(*record));
    }
}

void FirmwareLists::serverInitLocal(const std::string& fileName)
{
    firmware_ = readDescription(FirmwareFolder + fileName, firmNum_);
    const auto mainController =
        std::ranges::find(firmware_.rbegin(), firmware_.rend(), MainControllerId, &firmWare::id);
    if (mainController != firmware_.rend()) {
        firmWare last = *mainController;
        deleteFirmById(MainControllerId);
        firmware_.push_back(std::move(last));
    }
}

void FirmwareLists::serverInitLocal1(const std::string& fileName)
{
    sounds_ = readDescription(SoundLibraryFolder + fileName, soundNum_);
    if (!sounds_.empty())
        soundVersion_ = sounds_.back().firmVersion;
}

bool FirmwareLists::checkUpgradeList()
{
    std::erase_if(firmware_, [](const firmWare& entry) { return !checkVersion(entry.id, entry.firmVersion); });
    return !firmware_.empty();
}

bool FirmwareLists::checkVersion(const std::string& id, const std::string& version)
{
    enum Module { Balance = 1, Voice = 2, MainController = 3 };
    const BlueDataManager& controller = blueData();
    switch (parseInteger(id)) {
    case Balance: return version != controller.getVersionFirmStrBalance();
    case Voice: return version != controller.getVersionFirmStrVoice();
    case MainController:
        logDebug("getVersionFirmStrCC()%s", version);
        return version != controller.getVersionFirmStrCC();
    default: return true;
    }
}

void FirmwareLists::downloadBin() const
{
    const std::string folder = NetRequest::prepareFirmwareFolder();
    for (const firmWare& entry : firmware_)
        NetRequest::getInstance()->downFirmBin(entry.downAddress, entry.CCfirmName, folder);
}

bool FirmwareLists::isOnPhone(const firmWare& entry)
{
    return files::exists(files::writableFolder() + FirmwareFolder + entry.CCfirmName);
}

void FirmwareLists::eraseFirmOne()
{
    if (!firmware_.empty())
        firmware_.erase(firmware_.begin());
}

void FirmwareLists::deleteFirmById(std::string id)
{
    std::erase_if(firmware_, [&](const firmWare& entry) { return entry.id == id; });
}

firmWare FirmwareLists::firmwareWith(const std::string& id) const
{
    const auto found = std::ranges::find(firmware_, id, &firmWare::id);
    return found == firmware_.end() ? firmWare() : *found;
}

QueryResultText FirmwareLists::getQueryUpdateResult(int code)
{
    const char* key =
        lookUp({{2, "low battery"}, {3, "Version matching"}, {4, "Update explore failed"}}, code, nullptr);
    return {code, key ? tr(key) : ""};
}

UpdateResultText FirmwareLists::getUpdateResultDate(int code, int device)
{
    constexpr int Success = 5;
    const char* key = lookUp({{0, "system error"},
                              {1, "connection overtime"},
                              {2, "file error"},
                              {3, "file oversize"},
                              {4, "date error"},
                              {6, "Bluetooth disconnected"},
                              {7, "Creation failed"}},
                             code, nullptr);
    const std::string text = key ? tr(key) : "";
    return {code, code == Success ? "更新成功" : text,
            lookUp({{200, "主控"}, {202, "平衡"}, {203, "语音固件"}}, device, "语音库文件")};
}

} // namespace tumbix
