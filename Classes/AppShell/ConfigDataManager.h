#pragma once

#include "AppShell/Config/Catalogues.h"
#include "AppShell/Config/FirmwareLists.h"
#include "AppShell/Config/SharedValues.h"
#include "Core/Singleton.h"

namespace tumbix {

/// The app's data: the settings of `config.json` and the asset paths here, lists and hand-over values in the bases.
class ConfigDataManager : public Singleton<ConfigDataManager>,
                          public SharedValues,
                          public FirmwareLists,
                          public Catalogues {
public:
    /// Chooses the language: the stored one, or on the first run the system's.
    ConfigDataManager();

    /// The skin that is built in.
    static constexpr int DefaultSkin = 1;

    /// Both take the name of a file in the writable folder.
    /// A skin whose folder lacks any file that the built-in one holds gives the built-in one, which is saved at once.
    void LoadingJson(const std::string& fileName);
    void SaveConfigJson(const std::string& fileName) const;

    std::string fullPathForSkin(std::string_view name) const;
    std::string fullPathForLanguage(std::string_view name) const;
    /// "ch", "en"...
    std::string getCurLanguage() const;

    eLanguageType getLanguageType() const { return language_; }
    /// Also saves the settings, since the file's language wins at the next start. An unknown one gives English.
    void setLanguageType(eLanguageType language);
    int getSkinIndex() const { return skinIndex_; }
    void setSkinIndex(int index) { skinIndex_ = index; }
    int getAppEffect() const { return appEffect_; }
    void setAppEffect(int on) { appEffect_ = on; }
    int getRobotEffect() const { return robotEffect_; }
    void setRobotEffect(int on) { robotEffect_ = on; }
    /// 0 to 10.
    double getRobotVolume() const { return robotVolume_; }
    void setRobotVolume(double volume) { robotVolume_ = volume; }

    /// There is one skin, and it is built in.
    std::vector<Skin> getSkinVector() const { return {}; }
    static bool saveSkinFile(std::string_view text, const std::string& fileName, const std::string& folder);

private:
    eLanguageType language_ = LangEn;
    int skinIndex_ = DefaultSkin;
    int appEffect_ = 1;
    int robotEffect_ = 1;
    double robotVolume_ = 0;
};

inline ConfigDataManager& config()
{
    return *ConfigDataManager::getInstance();
}

/// The path of a layout, picture, shader or sound of the current skin.
inline std::string skinPath(std::string_view name)
{
    return config().fullPathForSkin(name);
}

} // namespace tumbix
