/*
 * Reads the interface texts from an XML file into a table and looks them up by key. The flag
 * parsed_ falls at the start of a load and rises at its end, and getString reports a missing key
 * only while it is set. A completed load also stores the language type in Settings, from where
 * initStartLanguage takes it before it loads the table.
 */
#include "AppShell/CultrureService.h"

#include "AppShell/ConfigDataManager.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Services/Files.h"
#include "Services/Settings.h"

#include <tinyxml2.h>

namespace tumbix {

void CultrureService::init(const std::string& path)
{
    parsed_ = false;
    const auto content = files::read(path);
    if (!content) {
        logWarning("the fileAddress: %s not exit", path);
        return;
    }
    texts_.clear();
    logDebug("Language loading");
    tinyxml2::XMLDocument document;
    if (document.Parse(content->data(), content->size()) != tinyxml2::XML_SUCCESS) {
        logWarning("Damaged text file: %s", path);
        return;
    }

    const auto* root = document.RootElement();
    for (const auto* item = root ? root->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        const char* key = item->Attribute("name");
        // GetText gives null for an element without text, which must not reach a std::string. Of
        // two elements with the same name the later one wins.
        texts_[key ? key : ""] = item->GetText() ? item->GetText() : "";
    }
    // Comes after the table is filled but before parsed_ rises, so a key missed through getString
    // in this call is not reported.
    SensorTool::getInstance()->refreshSensonName();
    parsed_ = true;
    // Reached only after a successful parse, so a failed load leaves the stored language as it
    // was.
    Settings::getInstance()->setInt(LanguageKey, config().getLanguageType());
    logDebug("Language success");
}

void CultrureService::loadCurrentLanguage()
{
    init(skinPath(config().fullPathForLanguage("data.xml")));
}

void CultrureService::initStartLanguage()
{
    if (const Settings& settings = *Settings::getInstance(); settings.has(LanguageKey))
        config().setLanguageType(eLanguageType(settings.getInt(LanguageKey)));
    loadCurrentLanguage();
}

const std::string* CultrureService::find(const std::string& key) const
{
    const auto found = texts_.find(key);
    // Points into the table, so it must not be kept across an init.
    return found != texts_.end() ? &found->second : nullptr;
}

std::string CultrureService::getString(const std::string& key) const
{
    if (const std::string* text = find(key))
        return *text;
    // A key that the loaded table lacks is a fault of the built-in texts, reported as a missing picture is.
    if (parsed_ && !key.empty())
        files::reportBadAsset("text " + key);
    return {};
}

std::string CultrureService::getStringForData(const std::string& key) const
{
    if (const std::string* text = find(key))
        return *text;
    logDebug("No text for %s", key);
    return {};
}

} // namespace tumbix
