#pragma once

#include <string_view>

namespace tumbix::files {

enum class Replacement { Done, Unsupported, Failed };
/// Puts the folder `staged` in the place of `folder` in one step, which a kill cannot divide. First what `folder` holds
/// under names that `staged` lacks is linked into `staged`: files, or copies where they cannot be linked, and folders
/// made anew with all that they hold linked in the same way, so that a folder of `staged` replaces the whole folder of
/// its name. Then the two exchange their names, and the old folder stands as `staged`, for the caller to remove; where
/// there was no folder, `staged` is renamed. Unsupported where the file system cannot exchange, where `folder` is a
/// link, or where what it holds cannot all be carried over, with `folder` as it was; on failure `folder` is as it was
/// too. Meanwhile the files that other threads make, rename or remove through `files` wait, so that none of them is
/// lost with the old set.
Replacement replaceFolder(std::string_view staged, std::string_view folder);

/// For tests: `replaceFolder` answers as on a file system that cannot exchange, until it is called with false.
void refuseExchanges(bool refuse);

} // namespace tumbix::files
