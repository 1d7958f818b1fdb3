#pragma once

#include "AppShell/Config/Records.h"

#include <vector>

namespace tumbix {

struct QueryResultText {
    int code = 0;
    std::string text;
};

struct UpdateResultText {
    int code = 0;
    std::string text;
    std::string device;
};

/// The controller firmware and the sound files on offer; a base of `ConfigDataManager`.
/// The readers drop an entry whose file name is not plain.
class FirmwareLists {
public:
    std::vector<firmWare> getFirmVector() const { return firmware_; }
    std::vector<firmWare> getSoundVector() const { return sounds_; }
    int getFirmNum() const { return firmNum_; }
    void setFirmNum(int count) { firmNum_ = count; }
    int getSoundNum() const { return soundNum_; }
    void setSoundNum(int count) { soundNum_ = count; }
    const std::string& getSversionSoundStr() const { return soundVersion_; }
    void setSversionSoundStr(std::string version) { soundVersion_ = std::move(version); }

    /// Rebuilds the firmware list from the server's answer.
    void serverInitFirmLocal(const std::string& answer);
    /// Rebuilds the firmware list from a description file in "sensor/"; the main controller comes last.
    void serverInitLocal(const std::string& fileName);
    /// Rebuilds the sound list from a description file in "sound/".
    void serverInitLocal1(const std::string& fileName);

    /// Keeps the firmware that differs from what the controller runs. True when any is left.
    bool checkUpgradeList();
    static bool checkVersion(const std::string& id, const std::string& version);
    void downloadBin() const;
    /// Whether the firmware file has been downloaded.
    static bool isOnPhone(const firmWare& entry);

    void deleteFirmAllMember() { firmware_.clear(); }
    void deleteSoundAllMember() { sounds_.clear(); }
    void eraseFirmOne();
    void deleteFirmById(std::string id);
    /// Empty for an id that is not listed.
    std::string selectVersionNameByID(const std::string& id) const { return firmwareWith(id).firmVersion; }
    std::string selectBinNameByID(const std::string& id) const { return firmwareWith(id).CCfirmName; }

    /// The texts of the controller's answer to an update query, and of its report of an update's result.
    static QueryResultText getQueryUpdateResult(int code);
    static UpdateResultText getUpdateResultDate(int code, int device);

private:
    firmWare firmwareWith(const std::string& id) const;

    std::vector<firmWare> firmware_;
    std::vector<firmWare> sounds_;
    std::string soundVersion_;
    int firmNum_ = 0;
    int soundNum_ = 0;
};

} // namespace tumbix
