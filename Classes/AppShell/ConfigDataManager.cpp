#include "AppShell/ConfigDataManager.h"

#include "AppShell/Json.h"
#include "Core/Log.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "Services/Settings.h"

#include <algorithm>

namespace tumbix {
namespace {

constexpr char LanguageChosenKey[] = "phoneLanguage";
constexpr char SavedLanguageKey[] = "saveLanguage";

eLanguageType toLanguage(int value)
{
    return value >= LangCh && value <= LangSp ? eLanguageType(value) : LangEn;
}

std::string skinFolder(int index)
{
    return "skin00" + std::to_string(index) + "/";
}

/// Whether `skin` holds every file that `builtIn` holds, in the same places.
bool holdsFilesOf(const std::string& builtIn, const std::string& skin)
{
    const auto names = files::list(builtIn);
    return names && std::ranges::all_of(*names, [&](const std::string& name) {
               return files::isFolder(builtIn + name) ? holdsFilesOf(builtIn + name + "/", skin + name + "/")
                                                      : files::exists(skin + name);
           });
}

} // namespace

ConfigDataManager::ConfigDataManager()
{
    Settings& settings = *Settings::getInstance();
    if (settings.getBool(LanguageChosenKey)) {
        language_ = toLanguage(settings.getInt(SavedLanguageKey));
    } else {
        language_ = stage().systemLanguage() == "zh" ? LangCh : LangEn;
        settings.setInt(SavedLanguageKey, language_);
        settings.setBool(LanguageChosenKey, true);
    }
    logDebug("m_languageType2 = %d", int(language_));
}

void ConfigDataManager::LoadingJson(const std::string& fileName)
{
    const std::string path = files::writableFolder() + fileName;
    logDebug("LoadingJson one");
    if (!files::exists(path)) {
        files::writeAtomically(path, "");
        logDebug("LoadingJson two");
        return;
    }
    const std::string text = files::read(path).value_or("");
    const JsonDocument document(text);
    if (!document.isObject()) {
        // It is empty until the first save.
        if (!text.empty())
            logWarning("Damaged settings file: %s", path);
        logDebug("LoadingJson three");
        return;
    }
    const auto language = document["languageType"].integer();
    if (language && Settings::getInstance()->getBool(LanguageChosenKey))
        language_ = toLanguage(*language);
    document["skinIndex"].read(skinIndex_);
    document["appEffect"].read(appEffect_);
    document["robotEffect"].read(robotEffect_);
    document["robotVolume"].read(robotVolume_);
    if (skinIndex_ != DefaultSkin && !holdsFilesOf(skinFolder(DefaultSkin), skinFolder(skinIndex_))) {
        // A picture, layout or text would be missing, and the number would be saved again; a folder unpacked in part
        // may hold the first screen's layout and none of its pictures.
        logWarning("Skin %d is not there or lacks its files; skin %d is used", skinIndex_, DefaultSkin);
        skinIndex_ = DefaultSkin;
        SaveConfigJson(fileName);
    }
    logDebug("LoadingJson four");
}

void ConfigDataManager::SaveConfigJson(const std::string& fileName) const
{
    rapidjson::Document document(rapidjson::kObjectType);
    JsonAllocator& allocator = document.GetAllocator();
    document.AddMember("languageType", int(language_), allocator);
    document.AddMember("skinIndex", skinIndex_, allocator);
    document.AddMember("appEffect", appEffect_, allocator);
    document.AddMember("robotEffect", robotEffect_, allocator);
    document.AddMember("robotVolume", truncateToInt(robotVolume_), allocator);
    document.AddMember("sensorNum", 0.0, allocator);
    files::writeAtomically(files::writableFolder() + fileName, writeJson(document));
}

std::string ConfigDataManager::fullPathForSkin(std::string_view name) const
{
    return skinFolder(skinIndex_).append(name);
}

std::string ConfigDataManager::fullPathForLanguage(std::string_view name) const
{
    return std::string("Language/").append(LanguageNme[language_]).append(name);
}

std::string ConfigDataManager::getCurLanguage() const
{
    return splitText(LanguageNme[language_], '/').front();
}

void ConfigDataManager::setLanguageType(eLanguageType language)
{
    language_ = toLanguage(language);
    SaveConfigJson(ConfigFile);
}

bool ConfigDataManager::saveSkinFile(std::string_view text, const std::string& fileName, const std::string& folder)
{
    return files::writeAtomically(folder + fileName, text);
}

} // namespace tumbix
