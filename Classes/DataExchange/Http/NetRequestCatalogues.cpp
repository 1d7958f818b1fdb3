#include "DataExchange/Http/NetRequest.h"

#include "AppShell/ConfigDataManager.h"
#include "Core/Events.h"
#include "DataExchange/Http/ApiAnswer.h"
#include "DataExchange/Http/ManualFiles.h"
#include "DataExchange/Http/ServerSettings.h"
#include "DataExchange/Http/SignedForm.h"
#include "Services/Settings.h"

namespace tumbix {
namespace {

constexpr char CacheFile[] = "buildManual.json";

/// The members of an entry that the two catalogues name differently.
struct EntryNames {
    const char* id;
    const char* picture;
};

/// The server's answer or, when there is none, the one that was kept.
class CatalogueAnswer {
public:
    CatalogueAnswer(const HttpResponse& response, std::string folder)
        : folder_(std::move(folder)), isFresh_(response.succeeded && response.status == HttpResponse::Ok),
          text_(isFresh_ ? response.body : files::read(folder_ + CacheFile).value_or("")), root_(text_)
    {
        files::createFolder(folder_);
        if (!isFresh_)
            logDebug("connect failed getResponseCode：%ld", response.status);
    }

    const std::string& text() const { return text_; }
    const JsonView& root() const { return root_; }
    int total() const { return std::max(0, root_["info"]["total"].integer().value_or(0)); }

    /// Only an answer that replaces the list may replace the cache.
    void keep() const
    {
        if (isFresh_)
            ConfigDataManager::saveSkinFile(text_, CacheFile, folder_);
    }

    /// Calls `add` with the common fields, id and JSON of each entry. Ids end up in paths, so they must be digits.
    template <class Add>
    void forEachEntry(const EntryNames& names, Add add) const
    {
        std::vector<JsonView> entries = root_["info"]["result"].items();
        entries.resize(std::min<size_t>(entries.size(), total()));
        for (const JsonView& json : entries) {
            const std::string id = json[names.id].text().value_or("");
            if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos)
                continue;
            CatalogueEntry entry{.count = total(), .picturePath = formatText("%smanual_%s.png", folder_, id)};
            readNames(json["lang"], entry);
            if (const auto picture = json[names.picture].text())
                entry.thumbnailUrl = NetRequest::replaceString(*picture);
            add(entry, id, json);
            Settings::getInstance()->setInt(manuals::downloadFlag(id), 0);
        }
    }

private:
    static void readNames(const JsonView& names, CatalogueEntry& entry)
    {
        names["ch_Name"].read(entry.ch_Name);
        names["en_Name"].read(entry.en_Name);
        names["de_Name"].read(entry.de_Name);
        names["fr_Name"].read(entry.fr_Name);
        names["it_Name"].read(entry.it_Name);
        names["ru_Name"].read(entry.ru_Name);
        names["sp_Name"].read(entry.sp_Name);
    }

    std::string folder_;
    bool isFresh_ = false;
    std::string text_;
    JsonDocument root_;
};

} // namespace

void NetRequest::manualSuitPushRequest()
{
    post({"TrundorManual", "get_suit", {formatText("is_test=%d", ManualIsPublish), "page=1"}},
         {ServerSettings::getInstance()->apiEndpoint, std::bind_front(&NetRequest::manualSuitAllRequest, this),
          "manualSuitPushRequest"});
}

void NetRequest::manualSuitAllRequest(const HttpResponse& response)
{
    const CatalogueAnswer answer(response, manuals::kitCache());
    if (!isAccepted(answer.root()))
        return;
    answer.keep();
    config().clearSuitManualVector();
    config().setsuitCount(answer.total());
    answer.forEachEntry({"suit_id", "thumbnail"}, [this](const CatalogueEntry& entry, const std::string& id, JsonView) {
        loadIcon(entry.thumbnailUrl, entry.picturePath);
        config().addsuitManualElement({entry, id});
    });
}

void NetRequest::manualRequest(int suitId)
{
    logDebug("indexindex%d", suitId);
    post({"TrundorManual",
          "get_manual",
          {formatText("suit_id=%d", suitId), formatText("is_test=%d", ManualIsPublish), "page=1"}},
         {ServerSettings::getInstance()->apiEndpoint, std::bind_front(&NetRequest::onManualRequestCompleted, this)});
}

void NetRequest::onManualRequestCompleted(const HttpResponse& response)
{
    const CatalogueAnswer answer(response, manuals::manualCache());
    logDebug("onManualRequestCompleted,%s", answer.text());
    if (!answer.root().isObject()) {
        logDebug("JSON Parse error");
        return;
    }
    if (const JsonView info = answer.root()["info"]; info.exists()) {
        if (!info.isObject())
            return;
        answer.keep();
        config().clearManualVector();
        config().setmanualCount(answer.total());
        const auto add = [this](const CatalogueEntry& entry, const std::string& id, const JsonView& json) {
            manual record{entry, id};
            json["down_address"].read(record.down_address);
            json["version"].read(record.version);
            loadIcon(entry.thumbnailUrl, entry.picturePath);
            config().addManualElement(std::move(record));
        };
        answer.forEachEntry({"manual_id", "thumbnail_address"}, add);
    }
    config().print_build_manual();
    raiseEvent(UpdateManualEvent);
}

std::string NetRequest::getSerVionForType(const std::string& manualId)
{
    const std::vector<manual> manuals = config().getbuildManualData();
    const auto found = std::ranges::find(manuals, manualId, &manual::manual_id);
    return found == manuals.end() ? "" : found->version;
}

} // namespace tumbix
