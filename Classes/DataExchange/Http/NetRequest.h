#pragma once

#include "Core/Singleton.h"
#include "Services/Downloader.h"
#include "Services/HttpClient.h"

#include <set>

namespace tumbix {

class ManualChooseScene;
class ManualPageScene;
struct SignedForm;
struct Skin;

/// Raised when the manual list has been read, from the server or from its cache.
inline constexpr const char* UpdateManualEvent = "UpdateManualCallBack";
/// Raised when `loadIcon` has written a picture; carries its path as a `std::string`.
inline constexpr const char* PictureFetchedEvent = "pictureFetched";

/// What hears of a skin's download: the skin chooser.
class SkinDownloadListener {
public:
    virtual ~SkinDownloadListener() = default;
    virtual void barSetPercent(const std::string& skinId, float percent) = 0;
    virtual void deleteSkinbyId(const std::string& skinId) = 0;
};

/// The client of the maker's servers. No request is repeated; failures only reach the log.
class NetRequest : public Singleton<NetRequest> {
public:
    /// Asks for the sensor and kit catalogues.
    NetRequest();

    /// The absolute address of a path such as "./upload/a.png", whose first character is dropped.
    static std::string replaceString(const std::string& path);
    /// Where the requests go that the API endpoint does not take. Empty until it is set.
    void setRurorFormalUrl(std::string url) { formalUrl_ = std::move(url); }
    void updateApplication(bool isSystemUpdate);

    // Sensor firmware.

    void sensorAllPushRequest();
    /// `type` is a key of the sensor firmware table, such as "0x51". The callback gets failures too.
    void sensorPushRequest(const std::string& type, const std::string& version, int64_t tag, HttpCallback callback);
    /// "0x51" gives "81".
    static std::string changeSensorType(const std::string& type);

    // Manuals.

    void manualSuitPushRequest();
    void manualRequest(int suitId);
    /// The server's version of a manual of the list, or the empty text.
    static std::string getSerVionForType(const std::string& manualId);
    /// Reports go to the manual's cell, whichever that is by then. Does nothing while that manual is downloading.
    void downManual(const std::string& url, const std::string& manualId, const std::string& storagePath);
    void loadIcon(const std::string& url, const std::string& path);

    // Firmware files. The caller keeps the downloader until the task has ended; the folder ends in "/" and exists.
    // A file name that is not plain downloads nothing. Nothing in a firmware file shows where it ends, so one whose
    // answer gave no length, or that is empty, is a failed download.

    static void downFirmBin(const std::string& url, const std::string& fileName, const std::string& folder,
                            Downloader& downloader);
    /// On a downloader of the client's own.
    void downFirmBin(const std::string& url, const std::string& fileName, const std::string& folder);
    static void downFirmBinFunc(const std::string& url, const std::string& fileName, const std::string& folder,
                                Downloader& downloader, Downloader::SuccessCallback succeeded,
                                Downloader::ErrorCallback failed);
    /// Makes "sensor/" in the writable folder, in place of a file of that name, and returns its path.
    static std::string prepareFirmwareFolder();
    /// The form's fields for asking whether the controller's firmware is the newest.
    static std::vector<std::string> firmwareCheckFields();
    void firmWarePush();
    void SNHttpPost(const std::string& serial);

    // Descriptions of the controller's firmware (kind 1) and sound library (kind 2), and skins.

    void ZipHttpPost(const std::string& firmwareVersion, const std::string& soundVersion, int kind, int isPublish);
    void downZip(const std::string& address);
    void downSkinZip(const Skin& skin);
    static void loadThumbnail(const Skin& /*skin*/) {}
    /// Stores an answer as the thumbnail that its tag names.
    static void onHttpManagerRequestCompleted1(const HttpResponse& response);

    // Usage, accounts and the program hall.

    void statisticUserPlayTime(int pattern);
    void updateUserLoginTime(const std::string& userId);
    void programHallSaveData(int serviceId);
    /// Sets the time that `getWebViewOfUrl` signs, and returns it.
    std::string getWebViewTime();
    std::string getWebViewOfUrl() const;
    static void programHallSaveDataCallBack(const HttpResponse& /*response*/) {}
    static void programHallList() {}
    static void programHallListCallBack(const HttpResponse& /*response*/) {}
    static void programHallDetail(const std::string& /*first*/, const std::string& /*second*/) {}
    static void programHallDetailCallBack(const HttpResponse& /*response*/) {}
    static void zuLoginSuccessCallfun(const HttpResponse& /*response*/) {}

    // State that screens hand over. A screen that registers itself clears the pointer when it leaves.

    SkinDownloadListener* getSkinChoose() const { return skinChoose_; }
    void setSkinChoose(SkinDownloadListener* chooser) { skinChoose_ = chooser; }
    ManualPageScene* getManualPageScene() const { return manualPageScene_; }
    void setManualPageScene(ManualPageScene* scene) { manualPageScene_ = scene; }
    ManualChooseScene* getManualChooseScene() const { return manualChooseScene_; }
    void setManualChooseScene(ManualChooseScene* scene) { manualChooseScene_ = scene; }

    /// The key, page folder and title of the manual being opened.
    const std::string& getManualtype() const { return manualType_; }
    void setManualtype(std::string key) { manualType_ = std::move(key); }
    const std::string& getManualUrl() const { return manualUrl_; }
    void setManualUrl(std::string folder) { manualUrl_ = std::move(folder); }
    const std::string& getManualTitle() const { return manualTitle_; }
    void setManualTitle(std::string title) { manualTitle_ = std::move(title); }
    /// The id of a manual to download afresh when its cell is built, or -1.
    int getIs_manual_update() const { return manualUpdate_; }
    void setIs_manual_update(int manualId) { manualUpdate_ = manualId; }

    /// Whether a check has found nothing newer to install.
    bool getLastVersion() const { return lastVersion_; }
    void setLastVersion(bool isLast) { lastVersion_ = isLast; }
    bool getIsSystemupdate() const { return isSystemUpdate_; }
    void setIsSystemupdate(bool isSystemUpdate) { isSystemUpdate_ = isSystemUpdate; }
    int getThumbnailNum() const { return thumbnailNum_; }
    void setThumbnailNum(int number) { thumbnailNum_ = number; }
    const std::string& getCurbdType() const { return curbdType_; }
    void setCurbdType(std::string type) { curbdType_ = std::move(type); }
    const std::string& getManualversionTag() const { return manualVersionTag_; }
    void setManualversionTag(std::string tag) { manualVersionTag_ = std::move(tag); }
    const std::string& getCurSystemTime() const { return curSystemTime_; }
    void setCurSystemTime(std::string time) { curSystemTime_ = std::move(time); }

private:
    static constexpr char DescriptionCheckTag[] = "FirmUpdatePost";

    /// The latest description check and its answer.
    struct DescriptionCheck {
        int kind = 0;
        std::string firmwareVersion = "0.0.0";
        std::string soundVersion = "0.0.0";
        std::string serverVersion;
    };

    struct Post {
        std::string url;
        HttpCallback callback;
        std::string tag;
        /// A format that logs the body.
        std::string_view logLine;
    };

    static void post(const SignedForm& form, Post how);
    void Init();

    static void sensorAllRequestCompleted(const HttpResponse& response);
    void manualSuitAllRequest(const HttpResponse& response);
    void onManualRequestCompleted(const HttpResponse& response);
    static void onHttpManagerRequestCompleted(const std::string& path, const HttpResponse& response);

    void onManualDownloaded(const DownloadTask& task);
    void onManualFailed(const DownloadTask& task, const std::string& text);

    void postToFormalUrl(const SignedForm& form, std::string tag);
    void requestAllFunc(const HttpResponse& response);
    static void firmWarePushResponseFunc(const HttpResponse& response);
    static void SNResponseFunc(const HttpResponse& response);
    void requestResponseFunc(const HttpResponse& response);
    /// Unpacks a description archive on the worker thread, and installs it afterwards.
    static void threadCallfunC(const std::string& archivePath, const DescriptionCheck& check);

    std::string formalUrl_;
    Downloader firmwareDownloader_;
    Downloader manualDownloader_;
    std::set<std::string> downloadingManuals_;
    /// Of the latest description or skin download; the next one replaces it.
    std::unique_ptr<Downloader> archiveDownloader_;
    DescriptionCheck check_;

    SkinDownloadListener* skinChoose_ = nullptr;
    ManualPageScene* manualPageScene_ = nullptr;
    ManualChooseScene* manualChooseScene_ = nullptr;
    std::string manualType_;
    std::string manualUrl_;
    std::string manualTitle_;
    std::string manualVersionTag_;
    std::string curbdType_;
    std::string curSystemTime_;
    int manualUpdate_ = -1;
    int thumbnailNum_ = 0;
    bool lastVersion_ = false;
    bool isSystemUpdate_ = false;
};

} // namespace tumbix
