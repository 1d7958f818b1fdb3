#pragma once

#include "Core/Singleton.h"

#include <map>
#include <string>

namespace tumbix {

/// Small values by key that survive a restart. Every change is written through, atomically.
class Settings : public Singleton<Settings> {
public:
    /// Reads "settings.xml" in the writable folder; a damaged file is logged and counts as empty.
    Settings();

    bool has(const std::string& key) const { return values_.contains(key); }
    bool getBool(const std::string& key, bool absent = false) const;
    int getInt(const std::string& key, int absent = 0) const;
    std::string getString(const std::string& key, const std::string& absent = {}) const;

    void setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }
    void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

private:
    void save() const;

    std::string path_;
    std::map<std::string, std::string> values_;
};

} // namespace tumbix
