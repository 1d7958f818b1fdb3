#pragma once

#include <filesystem>
#include <shared_mutex>

// What the files' own renames, writes and removals share with a folder's replacement.
namespace tumbix::files {

/// What makes, renames or removes a file holds it shared, and a folder's replacement alone: what is put into the
/// folder, or taken out of it, meanwhile would stay with the old set.
std::shared_mutex& placing();

/// A rename by a caller that holds `placing` already.
bool renameHolding(const std::filesystem::path& from, const std::filesystem::path& to);

/// Makes a rename survive a loss of power.
void syncFolder(const std::filesystem::path& path);

/// A folder, and not a link to one, which could lead a walk out of the folder that it was given. The kind comes with
/// the folder's listing, where the file system gives it: asking each entry's status would cost the start a look at
/// every file that it passes.
bool isRealFolder(const std::filesystem::directory_entry& entry);

} // namespace tumbix::files
