#include "Services/Files.h"

#include "Core/Log.h"
#include "Services/Placing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <shared_mutex>
#include <utility>

namespace tumbix::files {
namespace {

namespace fs = std::filesystem;

constexpr size_t LongestName = 255;
constexpr std::string_view TemporaryPrefix = ".writing-";
/// The folder in which earlier versions unpacked an archive, inside the folder that it was unpacked into, before they
/// moved its files out. Its name tells no run, so only its age tells one that an ended run left from one under way.
constexpr std::string_view UnmarkedUnpacking = ".unpacking";
/// An unpacking changes its folder many times a second, so one that nothing has changed in for this long has ended.
constexpr auto UnpackingQuiet = std::chrono::minutes(1);

struct State {
    std::string resources;
    std::string writable;
    std::vector<std::string> searchPaths;
    std::optional<WriteStep> failingStep;
    /// As `placing` tells.
    std::shared_mutex placing;

    std::mutex reportMutex;
    std::set<std::string, std::less<>> reported;
    std::vector<std::string> badAssets;
};

State& state()
{
    static State instance;
    return instance;
}

std::string asFolder(std::string path)
{
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path;
}

bool isThere(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

bool mayDo(WriteStep step)
{
    return state().failingStep != step;
}

bool writeAll(int file, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

bool writeSynced(const fs::path& path, std::string_view content)
{
    const int file = mayDo(WriteStep::Create) ? open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666) : -1;
    if (file < 0)
        return false;
    const bool written =
        mayDo(WriteStep::Write) && writeAll(file, content) && mayDo(WriteStep::Sync) && fsync(file) == 0;
    return close(file) == 0 && mayDo(WriteStep::Close) && written;
}

/// This run's part of its temporary files' names: its process, which no app that runs at the same time has, and a
/// random number, which an earlier run with the same process number had not.
std::string runMark()
{
    static const unsigned number = std::random_device()();
    return formatText("%d-%08x", static_cast<int>(getpid()), number);
}

/// The process that made a temporary file of that name; none for a name that this version does not make.
std::optional<pid_t> makerOf(std::string_view name)
{
    if (!name.starts_with(TemporaryPrefix))
        return std::nullopt;
    name.remove_prefix(TemporaryPrefix.size());
    pid_t process = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), process);
    if (error != std::errc() || end == name.data() + name.size() || *end != '-' || process <= 0)
        return std::nullopt;
    return process;
}

bool isRunning(pid_t process)
{
    return process != getpid() && (kill(process, 0) == 0 || errno == EPERM);
}

bool isTemporary(const fs::directory_entry& entry)
{
    return entry.path().filename().native().starts_with(TemporaryPrefix);
}

/// True for a temporary file or folder that a running app may be writing.
bool isInUse(const fs::directory_entry& entry)
{
    // A process number that has meanwhile gone to another program keeps its files until a later start.
    const std::optional<pid_t> maker = makerOf(entry.path().filename().native());
    return maker && isRunning(*maker);
}

/// True for a folder of an earlier version's unpacking in which nothing has changed for a while. Any doubt keeps it.
bool hasEnded(const fs::path& unpacking)
{
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(unpacking, error)))
        return false;
    fs::file_time_type changed = fs::last_write_time(unpacking, error);
    for (fs::recursive_directory_iterator entry(unpacking, error), end; !error && entry != end; entry.increment(error))
        changed = std::max(changed, entry->last_write_time(error));
    return !error && fs::file_time_type::clock::now() - changed > UnpackingQuiet;
}

/// The entries of a folder, so many as can be read: one that cannot be read is passed over, and not the others.
std::vector<fs::directory_entry> entriesOf(const fs::path& folder)
{
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(*entry);
    if (error)
        logWarning("Cannot look for leftovers in %s: %s", folder.native(), error.message());
    return entries;
}

} // namespace

std::shared_mutex& placing()
{
    return state().placing;
}

bool renameHolding(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

void syncFolder(const fs::path& path)
{
    if (const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

bool isRealFolder(const fs::directory_entry& entry)
{
    std::error_code error;
    return !entry.is_symlink(error) && entry.is_directory(error);
}

void setFolders(std::string resources, std::string writable)
{
    state().resources = asFolder(std::move(resources));
    state().writable = asFolder(std::move(writable));
    state().searchPaths.clear();
    const std::scoped_lock lock(state().reportMutex);
    state().reported.clear();
    state().badAssets.clear();
}

const std::string& resourceFolder()
{
    return state().resources;
}

const std::string& writableFolder()
{
    return state().writable;
}

void addSearchPath(std::string folder)
{
    state().searchPaths.push_back(asFolder(std::move(folder)));
}

std::string resolve(std::string_view path)
{
    std::string name(path);
    if (name.empty() || name.starts_with('/'))
        return isThere(name) ? name : std::string();
    if (isThere(state().resources + name))
        return state().resources + name;
    for (const std::string& folder : state().searchPaths) {
        if (isThere(folder + name))
            return folder + name;
    }
    return {};
}

bool exists(std::string_view path)
{
    return !resolve(path).empty();
}

bool isFolder(std::string_view path)
{
    std::error_code error;
    return fs::is_directory(resolve(path), error);
}

std::optional<Stamp> stamp(std::string_view path)
{
    struct stat status {};
    if (const std::string resolved = resolve(path); resolved.empty() || ::stat(resolved.c_str(), &status) != 0)
        return std::nullopt;
    const auto nanoseconds = [](const timespec& time) { return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; };
    return Stamp{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                 nanoseconds(status.st_ctim)};
}

std::optional<std::string> read(std::string_view path)
{
    const std::string resolved = resolve(path);
    std::error_code error;
    const auto size = fs::file_size(resolved, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(resolved, std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

std::optional<std::vector<std::string>> list(std::string_view folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(resolve(folder), error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        const fs::file_status status = entry->symlink_status(ignored);
        std::string name = entry->path().filename();
        if ((fs::is_regular_file(status) || fs::is_directory(status)) && !name.starts_with(TemporaryPrefix))
            names.push_back(std::move(name));
    }
    if (error)
        return std::nullopt;
    std::ranges::sort(names);
    return names;
}

bool createFolder(std::string_view path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

bool isWritableFolder(std::string_view path)
{
    std::string probe = std::string(path) + "/.probe-XXXXXX";
    return createFolder(path) && mkdtemp(probe.data()) && remove(probe);
}

bool remove(std::string_view path)
{
    const std::shared_lock taking(state().placing);
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool rename(std::string_view from, std::string_view to)
{
    const std::shared_lock taking(state().placing);
    return renameHolding(from, to);
}

std::FILE* openForWriting(std::string_view path)
{
    const std::shared_lock making(state().placing);
    return std::fopen(std::string(path).c_str(), "wbe");
}

std::string temporaryBeside(std::string_view path)
{
    static std::atomic<unsigned> made = 0;
    const fs::path folder = fs::path(path).parent_path();
    return (folder / formatText("%s%s-%u", TemporaryPrefix, runMark(), ++made)).native();
}

void removeLeftovers(std::string_view folder)
{
    // The folder's entries and those of its folders. What lies deeper, such as a manual's many pages, is not written
    // beside a temporary file, and walking it would cost the start a pass over every file.
    std::vector<fs::directory_entry> entries = entriesOf(folder);
    for (size_t entry = 0, top = entries.size(); entry < top; ++entry) {
        if (isRealFolder(entries[entry]) && !isTemporary(entries[entry])) {
            std::vector<fs::directory_entry> inner = entriesOf(entries[entry].path());
            entries.insert(entries.end(), inner.begin(), inner.end());
        }
    }
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : entries) {
        if (isTemporary(entry) && !isInUse(entry))
            leftovers.push_back(entry.path());
        else if (isRealFolder(entry) && hasEnded(entry.path() / UnmarkedUnpacking))
            leftovers.push_back(entry.path() / UnmarkedUnpacking);
    }
    for (const fs::path& leftover : leftovers) {
        logWarning("Removing %s, left by a run that ended while it wrote", leftover.native());
        remove(leftover.native());
    }
}

bool sameContent(std::string_view first, std::string_view second)
{
    std::ifstream one{fs::path(first), std::ios::binary};
    std::ifstream other{fs::path(second), std::ios::binary};
    if (!one || !other)
        return false;
    std::array<char, 1 << 16> a{};
    std::array<char, 1 << 16> b{};
    while (one && other) {
        one.read(a.data(), a.size());
        other.read(b.data(), b.size());
        if (one.gcount() != other.gcount() || !std::equal(a.begin(), a.begin() + one.gcount(), b.begin()))
            return false;
    }
    return one.eof() && other.eof();
}

bool writeAtomically(std::string_view path, std::string_view content)
{
    const fs::path folder = fs::path(path).parent_path();
    const fs::path temporary = temporaryBeside(path);
    const std::shared_lock making(state().placing);
    if (writeSynced(temporary, content) && mayDo(WriteStep::Rename) && renameHolding(temporary, path)) {
        syncFolder(folder);
        return true;
    }
    unlink(temporary.c_str());
    logWarning("Cannot write %s", path);
    return false;
}

void failWritesAt(std::optional<WriteStep> step)
{
    state().failingStep = step;
}

bool isPlainName(std::string_view name)
{
    const auto isForbidden = [](uint8_t c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7F; };
    return !name.empty() && name != "." && name != ".." && name.size() <= LongestName &&
           !name.starts_with(TemporaryPrefix) && std::ranges::none_of(name, isForbidden);
}

bool staysInside(std::string_view path)
{
    const auto isInward = [](const std::string& step) { return step.empty() || step == "." || isPlainName(step); };
    return !path.empty() && !path.starts_with('/') && std::ranges::all_of(splitText(path, '/'), isInward);
}

void reportBadAsset(std::string_view path)
{
    const std::scoped_lock lock(state().reportMutex);
    if (!state().reported.emplace(path).second)
        return;
    logWarning("Missing or damaged: %s", path);
    if (!path.starts_with('/'))
        state().badAssets.emplace_back(path);
}

std::vector<std::string> takeBadAssets()
{
    const std::scoped_lock lock(state().reportMutex);
    return std::exchange(state().badAssets, {});
}

} // namespace tumbix::files
