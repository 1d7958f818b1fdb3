#pragma once

#include <string>
#include <string_view>

namespace tumbix {

/// Unpacks the archive beside the folder and, only once every entry is whole, puts the folder's new set in place at
/// once: its entries, each replacing what has its name there, beside what else the folder holds. Where the file system
/// cannot do that in one step, the entries move in one at a time, each file over the old one of its name in the one
/// step of a rename, and `last`, if the archive holds it, after the others. Otherwise the folder stays as it was, the
/// archive is removed, and false is returned. Either way nothing is left beside the folder but what a kill on the way
/// leaves, which the start-up sweep removes. Any one thread may call it.
bool unzipWhole(const std::string& archive, std::string folder, std::string_view last = {});

} // namespace tumbix
