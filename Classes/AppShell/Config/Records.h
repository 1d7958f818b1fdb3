#pragma once

#include "AppShell/Constants.h"

#include <cstdint>
#include <string>

namespace tumbix {

/// A file of controller firmware or of the sound library.
struct firmWare {
    /// "1" balance module, "2" voice module, "3" main controller; for a sound, its number.
    std::string id;
    /// The file's name: plain, or empty.
    std::string CCfirmName;
    std::string firmName;
    std::string firm_en_name;
    std::string firmVersion;
    std::string updateContent;
    std::string updata_en_Content;
    std::string downAddress;
};

/// The server's offer of firmware for one sensor.
struct sensorUpdateStruct {
    /// Plain, or empty.
    std::string filename;
    /// In decimal.
    std::string registerId;
    std::string type_name;
    std::string type_enName;
    std::string sensorVersion;
    std::string updataContent;
    std::string updataEnContent;
    std::string down_address;
    std::string CId;
};

/// What kits and manuals have in common.
struct CatalogueEntry {
    /// How many entries the answer announced.
    int count = 0;
    std::string ch_Name;
    std::string en_Name;
    std::string de_Name;
    std::string fr_Name;
    std::string it_Name;
    std::string ru_Name;
    std::string sp_Name;
    std::string thumbnailUrl;
    std::string picturePath;

    const std::string& nameIn(eLanguageType language) const
    {
        return *std::array{&ch_Name, &en_Name, &de_Name, &fr_Name, &it_Name, &ru_Name, &sp_Name}.at(language);
    }
};

/// A kit, which groups building manuals.
struct manualsuit : CatalogueEntry {
    std::string suit_id;
    std::string extra;
};

struct manual : CatalogueEntry {
    std::string manual_id;
    std::string down_address;
    std::string localVersion = "1.2.0";
    std::string version = "1.2.0";
    /// Of the download.
    float percent = 0;
};

/// What each motor does for one direction of the handle: 0 nothing, 1 forward, 2 reverse.
struct RockerEditor {
    int MotorA = 0;
    int MotorB = 0;
    int MotorC = 0;
    int MotorD = 0;

    bool operator==(const RockerEditor&) const = default;
};

/// A skin that the server offers.
struct Skin {
    /// The tag of its item in the chooser.
    int number = 0;
    std::string id;
    std::string name;
    std::string downAddress;
    std::string thumbnail;
    uint16_t flags = 0;
};

} // namespace tumbix
