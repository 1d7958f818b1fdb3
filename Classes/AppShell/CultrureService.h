#pragma once

#include "Core/Singleton.h"

#include <string>
#include <unordered_map>

namespace tumbix {

/// The texts of the interface language, by key.
class CultrureService : public Singleton<CultrureService> {
public:
    /// Replaces the table. A missing file keeps the old texts; a damaged one leaves none.
    void init(const std::string& path);
    /// Loads the table of the configured language and skin.
    void loadCurrentLanguage();
    /// Goes back to the language that was loaded last, even in an earlier run.
    void initStartLanguage();

    /// Empty for an unknown key, which is reported as a bad asset once a table is loaded.
    std::string getString(const std::string& key) const;
    /// Empty for an unknown key too, but for a key made from what the robot sent, such as a sensor's type
    /// or a colour number, which no text may name: that is logged and is no fault of ours.
    std::string getStringForData(const std::string& key) const;

    bool getLanguareParseResult() const { return parsed_; }
    void setLanguareParseResult(bool parsed) { parsed_ = parsed; }

private:
    /// The text of the key, or none.
    const std::string* find(const std::string& key) const;

    std::unordered_map<std::string, std::string> texts_;
    bool parsed_ = false;
};

inline std::string tr(const std::string& key)
{
    return CultrureService::getInstance()->getString(key);
}

inline std::string trData(const std::string& key)
{
    return CultrureService::getInstance()->getStringForData(key);
}

} // namespace tumbix
