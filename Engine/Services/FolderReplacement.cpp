#include "Services/FolderReplacement.h"

#include "Services/Placing.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifdef __ANDROID__
#include <android/api-level.h>
#endif

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <shared_mutex>
#include <system_error>

namespace tumbix::files {
namespace {

namespace fs = std::filesystem;

bool refusingExchanges = false;

/// A folder's path without the slash that may end it, for the calls that take the folder's own name.
fs::path withoutSlash(std::string_view path)
{
    fs::path normal = fs::path(path).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

/// Links into `into` what `from` holds under names that `into` lacks, each folder made anew and filled the same way.
/// A link to a folder is linked as it stands, and not followed. What goes from `from` on the way is passed over.
bool linkMissing(const fs::path& from, const fs::path& into)
{
    const auto gone = [](std::error_code& error) {
        const bool isGone = error == std::errc::no_such_file_or_directory;
        if (isGone)
            error.clear();
        return isGone;
    };
    std::error_code error;
    fs::directory_iterator entry(from, error);
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const fs::path to = into / entry->path().filename();
        std::error_code absent;
        if (fs::exists(fs::symlink_status(to, absent)))
            continue;
        if (isRealFolder(*entry)) {
            if ((!fs::create_directory(to, entry->path(), error) && !gone(error)) || !linkMissing(entry->path(), to))
                return false;
        } else if (linkat(AT_FDCWD, entry->path().c_str(), AT_FDCWD, to.c_str(), 0) != 0) {
            // As on file systems without links, or a file that has as many as it may.
            fs::copy(entry->path(), to, fs::copy_options::copy_symlinks, error);
            if (error && !gone(error))
                return false;
        }
    }
    return !error || gone(error);
}

/// On Android, only where the system lets an app make the call. The branch is built only for Android.
bool systemMayExchange()
{
#ifdef __ANDROID__
    static const bool mayExchange = mayExchangeOnAndroid(android_get_device_api_level());
    return mayExchange;
#else
    return true;
#endif
}

/// Not every C library for which the app is built wraps the call.
int exchange(const fs::path& one, const fs::path& other)
{
    if (refusingExchanges) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE));
}

} // namespace

Replacement replaceFolder(std::string_view staged, std::string_view folder)
{
    const fs::path from = withoutSlash(staged);
    const fs::path to = withoutSlash(folder);
    std::unique_lock alone(placing());
    std::error_code error;
    const fs::file_status status = fs::symlink_status(to, error);
    if (fs::is_symlink(status))
        return Replacement::FolderIsALink;
    if (fs::exists(status) && !systemMayExchange())
        return Replacement::CannotExchange;
    if (fs::exists(status) && !linkMissing(to, from))
        return Replacement::NotCarriedOver;
    const bool done = fs::exists(status) ? exchange(from, to) == 0 : renameHolding(from, to);
    const int reason = errno;
    alone.unlock();
    if (done) {
        syncFolder(to.parent_path());
        return Replacement::Done;
    }
    // As on some network file systems, and on systems older than the call.
    const bool cannot = fs::exists(status) && (reason == EINVAL || reason == ENOSYS || reason == EOPNOTSUPP);
    return cannot ? Replacement::CannotExchange : Replacement::Failed;
}

bool mayExchangeOnAndroid(int apiLevel)
{
    // Android 11.
    constexpr int WrappingLevel = 30;
    return apiLevel >= WrappingLevel;
}

void refuseExchanges(bool refuse)
{
    refusingExchanges = refuse;
}

} // namespace tumbix::files
