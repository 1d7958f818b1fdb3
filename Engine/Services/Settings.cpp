/*
 * Keeps values as text in a map that is filled once from an XML file. Each change that alters the
 * map writes the whole file again. The typed getters convert the stored text, and every setter
 * ends in `setString`, so values are written in one way.
 */
#include "Services/Settings.h"

#include "Core/Log.h"
#include "Services/Files.h"

#include <tinyxml2.h>

namespace tumbix {

Settings::Settings() : path_(files::writableFolder() + "settings.xml")
{
    const auto content = files::read(path_);
    if (!content)
        return;
    tinyxml2::XMLDocument document;
    if (document.Parse(content->data(), content->size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        logWarning("Damaged settings file: %s", path_);
        return;
    }
    // Element names are not checked. An entry without a key or a value is skipped, and of two with
    // the same key the later one wins.
    for (auto* entry = document.RootElement()->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        if (entry->Attribute("key") && entry->Attribute("value"))
            values_[entry->Attribute("key")] = entry->Attribute("value");
    }
}

bool Settings::getBool(const std::string& key, bool absent) const
{
    // Only the exact text "true" is true; a stored "1" or "TRUE" reads as false, not as `absent`.
    return has(key) ? values_.at(key) == "true" : absent;
}

int Settings::getInt(const std::string& key, int absent) const
{
    return has(key) ? parseInteger(values_.at(key)) : absent;
}

std::string Settings::getString(const std::string& key, const std::string& absent) const
{
    return has(key) ? values_.at(key) : absent;
}

void Settings::setString(const std::string& key, const std::string& value)
{
    // Setting the same value again costs no write to the disk.
    if (has(key) && values_.at(key) == value)
        return;
    values_[key] = value;
    save();
}

void Settings::remove(const std::string& key)
{
    if (values_.erase(key) > 0)
        save();
}

void Settings::save() const
{
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("settings");
    for (const auto& [key, value] : values_) {
        printer.OpenElement("setting");
        printer.PushAttribute("key", key.c_str());
        printer.PushAttribute("value", value.c_str());
        printer.CloseElement();
    }
    printer.CloseElement();
    files::writeAtomically(path_, printer.CStr());
}

} // namespace tumbix
