#pragma once

#include <string>
#include <string_view>

namespace tumbix {

/// Unpacks the archive beside the folder and moves its entries into it, each replacing what has its name there, only
/// once every entry is whole; `last`, if the archive holds it, moves after the others. Otherwise the folder stays as it
/// was, the archive is removed, and false is returned. Either way nothing is left beside the folder but what a kill
/// on the way leaves, which the start-up sweep removes. Any one thread may call it.
bool unzipWhole(const std::string& archive, std::string folder, std::string_view last = {});

} // namespace tumbix
