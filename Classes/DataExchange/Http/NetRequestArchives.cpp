/*
 * Keeps the descriptions of firmware and sound library up to date, and fetches skins and
 * thumbnails. ZipHttpPost notes the check in check_ and asks the server; requestResponseFunc
 * weighs the offered version against the running and the installed one, and then loads the
 * installed description, calls downZip or sets lastVersion_. A finished archive goes to
 * threadCallfunC, which unpacks it on the worker thread and then records its version. check_ holds
 * one check, so an answer is weighed against the latest ZipHttpPost, and archiveDownloader_ is
 * shared by descriptions and skins.
 */
#include "DataExchange/Http/NetRequest.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/Json.h"
#include "Core/Log.h"
#include "Core/MainThread.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Http/SignedForm.h"
#include "DataExchange/Http/UnzipWhole.h"
#include "Render/WholePicture.h"
#include "Services/Files.h"
#include "Services/Settings.h"

namespace tumbix {
namespace {

// What sets one kind of description apart, so that checking, unpacking and loading run through the
// same code for both.
struct DescriptionKind {
    int number = 0;
    /// The setting that holds the installed description's version.
    const char* setting = nullptr;
    const char* folder = nullptr;
    const char* chineseFile = nullptr;
    const char* englishFile = nullptr;
    void (FirmwareLists::*load)(const std::string&) = nullptr;
};

constexpr int FirmwareKind = 1;
constexpr std::array<DescriptionKind, 2> Kinds{{
    {FirmwareKind, "versionNum", FirmwareFolder, "desc.json", "desc_en.json", &FirmwareLists::serverInitLocal},
    {2, "soundVersion", SoundLibraryFolder, "desc_sound.json", "desc_sound_en.json", &FirmwareLists::serverInitLocal1},
}};

const DescriptionKind* findKind(int number)
{
    const auto* kind = std::ranges::find(Kinds, number, &DescriptionKind::number);
    return kind == Kinds.end() ? nullptr : kind;
}

void loadDescription(const DescriptionKind& kind)
{
    const eLanguageType language = config().getLanguageType();
    if (language == LangCh || language == LangEn)
        (config().*kind.load)(language == LangCh ? kind.chineseFile : kind.englishFile);
}

bool isVersion(const std::string& text)
{
    // "1.2.3" passes, "1.2" and the empty text do not.
    return std::ranges::count(text, '.') >= 2;
}

bool isNewer(const std::string& version, const std::string& than)
{
    // The shape is tested first, so a missing offer, which arrives as the empty text, is not newer
    // than anything.
    return isVersion(version) && BlueDataManager::isUpdateCompareV(than, version);
}

/// Empty when there are not that many pieces that are not empty.
std::string piece(const std::string& text, char separator, size_t index)
{
    std::vector<std::string> pieces = splitText(text, separator);
    std::erase(pieces, "");
    return index < pieces.size() ? pieces[index] : "";
}

std::string absoluteAddress(const std::string& address)
{
    // replaceString drops the first character, so a dot is put before the slash to be dropped in
    // its place.
    if (address.starts_with('/'))
        return NetRequest::replaceString("." + address);
    return address.starts_with('.') ? NetRequest::replaceString(address) : address;
}

/// Downloads into the writable folder. Null for a name that is not plain.
std::unique_ptr<Downloader> downloadArchive(const std::string& url, const std::string& name,
                                            Downloader::Framing framing, std::function<void()> failed)
{
    if (!files::isPlainName(name)) {
        logWarning("Refused the archive name %s", name);
        return nullptr;
    }
    auto downloader = std::make_unique<Downloader>();
    downloader->createDownloadFileTask(url, files::writableFolder() + name, name, framing);
    downloader->onTaskError = [failed = std::move(failed)](const DownloadTask& task, int code, int internalCode,
                                                           const std::string& text) {
        logDebug("Failed to download : %s, identifier(%s) error code(%d), internal error code(%d) desc(%s)",
                 task.requestURL, task.identifier, code, internalCode, text);
        failed();
    };
    return downloader;
}

} // namespace

void NetRequest::ZipHttpPost(const std::string& firmwareVersion, const std::string& soundVersion, int kind,
                             int isPublish)
{
    check_.kind = kind;
    // A text that is no version leaves the earlier value in place, at first 0.0.0, for the later
    // comparison; the request itself carries the text as given.
    if (isVersion(firmwareVersion))
        check_.firmwareVersion = firmwareVersion;
    if (isVersion(soundVersion))
        check_.soundVersion = soundVersion;
    postToFormalUrl({"Firmware",
                     "check_update",
                     {"version=" + (kind == FirmwareKind ? firmwareVersion : soundVersion), formatText("type=%d", kind),
                      formatText("is_publish=%d", isPublish)}},
                    DescriptionCheckTag);
}

void NetRequest::requestResponseFunc(const HttpResponse& response)
{
    const JsonDocument answer(response.body);
    const JsonView info = answer["info"];
    // Without exists(), a body that holds no answer would count as one that offers nothing, and
    // could set lastVersion_.
    const bool offersNothing = answer.exists() && !info.isObject();
    const DescriptionKind* kind = findKind(check_.kind);
    if (!kind) {
        lastVersion_ = lastVersion_ || offersNothing;
        return;
    }

    const std::string& running = kind->number == FirmwareKind ? check_.firmwareVersion : check_.soundVersion;
    const std::string installed = Settings::getInstance()->getString(kind->setting);
    const std::string offered = info["version"].text().value_or("");
    // Has to come before downZip, whose success handler gets a copy of check_ and records this
    // version after the unpacking.
    if (info.isObject())
        check_.serverVersion = offered;

    // With 1.0.0 running and 1.1.0 installed, an offer of 1.2.0 is downloaded and one of 1.1.0
    // loads the installed files. An answer without an offer sets lastVersion_ only if the
    // installed version is not newer than the running one.
    if (isNewer(offered, running) && offered != installed)
        downZip(info["down_address"].text().value_or(""));
    else if (offersNothing && !isNewer(installed, running))
        lastVersion_ = true;
    else
        loadDescription(*kind);
}

void NetRequest::downZip(const std::string& address)
{
    constexpr size_t NamePiece = 4;
    // "./a/b/c/d/e.zip" is cut at the dots to "/a/b/c/d/e", whose piece 4 is "e", so the archive
    // is e.zip. A shallower address gives the empty text.
    const std::string stem = piece(piece(address, '.', 0), '/', NamePiece);
    // It brings the controller's firmware or sound library, which must be whole as any firmware file must.
    archiveDownloader_ = downloadArchive(absoluteAddress(address), stem.empty() ? "" : formatText("%s.zip", stem),
                                         Downloader::Framing::Required, [] {
                                             config().deleteFirmAllMember();
                                             config().deleteSoundAllMember();
                                         });
    if (archiveDownloader_)
        archiveDownloader_->onFileTaskSuccess = [check = check_](const DownloadTask& task) {
            threadCallfunC(task.storagePath, check);
        };
}

void NetRequest::threadCallfunC(const std::string& archivePath, const DescriptionCheck& check)
{
    const DescriptionKind* kind = findKind(check.kind);
    if (!kind) {
        files::remove(archivePath);
        return;
    }
    // Shared, because both functions outlive this call: the worker writes it and the later step
    // reads it.
    const auto unpacked = std::make_shared<bool>(false);
    // Only a whole archive goes in, beside the older files that it does not bring. Where its files go in one at a
    // time, a kill may leave its listing beside older files that it names; its version is recorded only once all are
    // in, so the next check fetches it again.
    const auto unpack = [archivePath, folder = files::writableFolder() + kind->folder, unpacked] {
        *unpacked = unzipWhole(archivePath, folder);
    };
    runInBackground(unpack, [archivePath, kind, version = check.serverVersion, unpacked] {
        // Nothing is loaded or recorded after a failed unpacking, so the installed version still
        // stands.
        if (!*unpacked)
            return;
        files::remove(archivePath);
        loadDescription(*kind);
        Settings::getInstance()->setString(kind->setting, version);
    });
}

void NetRequest::downSkinZip(const Skin& skin)
{
    // The id serves as file name and as identifier, which is how a progress report names its skin.
    // skinChoose_ is read when a report comes, so a chooser that has left is passed over.
    archiveDownloader_ = downloadArchive(skin.downAddress, skin.id, Downloader::Framing::Any, [this, id = skin.id] {
        if (skinChoose_)
            skinChoose_->deleteSkinbyId(id);
    });
    if (!archiveDownloader_)
        return;
    archiveDownloader_->onTaskProgress = [this](const DownloadTask& task, int64_t, int64_t received, int64_t expected) {
        if (!skinChoose_)
            return;
        // An unknown length gives 0 and is not divided by; 512 of 2048 bytes give 25.
        const float percent = expected > 0 ? static_cast<float>(received * 100) / static_cast<float>(expected) : 0;
        skinChoose_->barSetPercent(task.identifier, percent);
        logDebug("%.1f%%[total %d KB]", percent, expected / 1024);
    };
}

void NetRequest::onHttpManagerRequestCompleted1(const HttpResponse& response)
{
    if (!response.succeeded) {
        logDebug("error buffer: %s", response.error);
        return;
    }
    // An answer ended by the connection's close may be cut short, and would replace a whole thumbnail.
    if (!isWholePictureIn(response.body)) {
        logWarning("Refused a thumbnail that is not whole");
        return;
    }
    const std::string folder = files::writableFolder() + "icon/";
    const std::string name = "Thumbnail" + response.tag;
    // The name is tested before the folder is made, since the answer's tag becomes part of the
    // path.
    if (files::isPlainName(name) && files::createFolder(folder))
        files::writeAtomically(folder + name, response.body);
}

} // namespace tumbix
