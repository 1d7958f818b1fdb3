#pragma once

#include "AppShell/Constants.h"

#include <optional>
#include <string>
#include <vector>

namespace tumbix {

struct Chapter {
    /// Empty for no picture.
    std::string picture;
    std::string name;
    /// An index of the page list.
    int page = 0;

    bool operator==(const Chapter&) const = default;
};

/// The pages that exist in a manual's folder: covers, numbered pages, back pages.
std::vector<std::string> listPages(const std::string& folder);

/// From the folder's contents file, or the built-in one of manual 1 or 2. None when there is no usable file.
std::optional<std::vector<Chapter>> readChapters(const std::string& folder, eLanguageType language);

} // namespace tumbix
