#pragma once

#include <string_view>

namespace tumbix::files {

/// How a folder's replacement ended. In all but Done, `folder` is as it was; in all but Done and Failed, its new set
/// can still go in one name at a time.
enum class Replacement {
    Done,
    /// The file system, or the system that the app runs on, cannot exchange two names.
    CannotExchange,
    /// `folder` is a link, which an exchange would make a folder of its own, with the old set left where it led.
    FolderIsALink,
    /// What `folder` holds could not all be carried over, or it is no folder, and that would stay out of every later
    /// set.
    NotCarriedOver,
    Failed,
};
/// Puts the folder `staged` in the place of `folder` in one step, which a kill cannot divide. First what `folder` holds
/// under names that `staged` lacks is linked into `staged`: files, or copies where they cannot be linked, and folders
/// made anew with all that they hold linked in the same way, so that a folder of `staged` replaces the whole folder of
/// its name. Then the two exchange their names, and the old folder stands as `staged`, for the caller to remove; where
/// there was no folder, `staged` is renamed. Meanwhile the files that other threads make, rename or remove through
/// `files` wait, so that none of them is lost with the old set.
Replacement replaceFolder(std::string_view staged, std::string_view folder);

/// Whether Android of that API level lets the app exchange two names. Its C library wraps the call from level 30, and
/// below it the system's filter for apps may end the process at a call that the C library does not make, rather than
/// fail it. A level that cannot be told, as -1, is below.
bool mayExchangeOnAndroid(int apiLevel);

/// For tests: `replaceFolder` answers as on a file system that cannot exchange, until it is called with false.
void refuseExchanges(bool refuse);

} // namespace tumbix::files
