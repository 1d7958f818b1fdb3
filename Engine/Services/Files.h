#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files by path. Folder names end in "/". With absolute paths, any thread may use these.
namespace tumbix::files {

/// Set by the host before the app starts; forgets the search paths.
void setFolders(std::string resources, std::string writable);
const std::string& resourceFolder();
const std::string& writableFolder();

/// A relative path is looked for in the resource folder, then in the search paths in the order of their addition.
void addSearchPath(std::string folder);
/// The absolute path of an existing file or folder, or the empty text.
std::string resolve(std::string_view path);

bool exists(std::string_view path);
bool isFolder(std::string_view path);

/// Tells one writing of a file from another: one renamed over it, as a fetch, an unpacking and `writeAtomically` do,
/// has another inode, and one written again in place another time of change, unless it is of the same size and comes
/// within the same tick of the file system's clock.
struct Stamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    /// When it was last written, and when it or its name last changed, in nanoseconds of the real clock.
    int64_t modified = 0;
    int64_t changed = 0;

    bool operator==(const Stamp&) const = default;
};
/// None for a file that cannot be found.
std::optional<Stamp> stamp(std::string_view path);

std::optional<std::string> read(std::string_view path);
/// The names of a folder's regular files and folders, sorted; none when it cannot be opened.
/// Leaves out the temporary files and folders named by `temporaryBeside`.
std::optional<std::vector<std::string>> list(std::string_view folder);

/// Makes the folder and its parents. True when it exists afterwards.
bool createFolder(std::string_view path);
/// Makes the folder and its parents, and tries to make something in it. True when that works.
bool isWritableFolder(std::string_view path);
/// Removes a file, or a folder with all that it holds. True when it is gone afterwards.
bool remove(std::string_view path);
bool rename(std::string_view from, std::string_view to);
/// Makes or empties a file to be written, as `fopen` with "wb" does; the file is not inherited by other programs.
std::FILE* openForWriting(std::string_view path);

/// Writes a temporary file beside `path`, syncs it and renames it. On failure an earlier file is untouched.
bool writeAtomically(std::string_view path, std::string_view content);

/// A new name for a temporary file or folder beside `path` on every call, which no other run of the app makes, even on
/// the same folder at the same time; `list` leaves it out.
std::string temporaryBeside(std::string_view path);
/// Removes the temporary files and folders in the folder, and in the folders in it, that no running app is writing:
/// those of writes, fetches and unpackings that an app killed on the way left, and the unpacking folders of earlier
/// versions, once nothing has changed in them for a minute. Those of this process go too, so it is for the start,
/// before any is made. It looks no deeper, so that the files that it passes over are few, and passes over a folder
/// that it cannot read.
void removeLeftovers(std::string_view folder);
/// True when both files can be read and hold the same bytes. They are read a piece at a time.
bool sameContent(std::string_view first, std::string_view second);

enum class WriteStep { Create, Write, Sync, Close, Rename };
/// For tests: `writeAtomically` fails at this step until the call is repeated with none.
void failWritesAt(std::optional<WriteStep> step);

/// True for a name that stays inside the folder it is joined to: not empty, "." or "..", at most 255 bytes,
/// and without a slash, backslash or control character.
bool isPlainName(std::string_view name);
/// The same for a relative path, which may name sub-folders: every step is a plain name or ".".
bool staysInside(std::string_view path);

/// Logs that a picture, layout, font, sound, shader or text cannot be used, once for each path.
void reportBadAsset(std::string_view path);
/// The built-in assets (those with a relative path) reported since the last call.
std::vector<std::string> takeBadAssets();

} // namespace tumbix::files
