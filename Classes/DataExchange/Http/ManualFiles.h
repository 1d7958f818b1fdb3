#pragma once

#include "Core/Text.h"
#include "Services/Files.h"

/// Where kits and manuals are kept: in the writable folder and the stored settings.
namespace tumbix::manuals {

inline std::string manualCache()
{
    return files::writableFolder() + "BuildManual_Tumbix/";
}

inline std::string kitCache()
{
    return files::writableFolder() + "SuitManual_Tumbix/";
}

/// Names a manual's archive and folder, and is the setting that holds its last page.
inline std::string key(int id)
{
    return formatText("manual_%d", id);
}

inline std::string pageFolder(const std::string& cache, int id)
{
    return formatText("%smanual_%d/", cache, id);
}

/// The setting that is 1 from the start of a download on.
inline std::string downloadFlag(const std::string& id)
{
    return formatText("manual_%s_netWork", id);
}

/// The setting that holds the version that was downloaded last.
inline std::string versionKey(const std::string& id)
{
    return formatText("manual_version_%s", id);
}

} // namespace tumbix::manuals
