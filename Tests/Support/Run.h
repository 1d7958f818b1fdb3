#pragma once

#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tumbix {

/// Starts a program of its own, with these words after its name; 0 when it could not be started.
inline pid_t startRun(const std::string& program, std::vector<std::string> words)
{
    words.insert(words.begin(), program);
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    pid_t run = 0;
    return posix_spawn(&run, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 ? run : 0;
}

/// Runs a program of its own, with these words after its name, to its end; the status that `waitpid` gives, or -1
/// when it could not be started.
inline int runToEnd(const std::string& program, std::vector<std::string> words)
{
    const pid_t run = startRun(program, std::move(words));
    int status = 0;
    return run > 0 && waitpid(run, &status, 0) == run ? status : -1;
}

/// Runs a program of its own as `runToEnd` does, and kills it at the first change that the mask tells in the folder:
/// by default a name that is made, removed or moved in it, or the folder's own move or removal. Given a name, only a
/// change of that name in the folder counts, beside the folder's own. -1 when it could not be started or watched.
inline int runKilledAtAChange(const std::string& folder, const std::string& program, std::vector<std::string> words,
                              uint32_t mask = IN_CREATE | IN_DELETE | IN_MOVE, std::string_view name = {})
{
    std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
    if (!path.has_filename())
        path = path.parent_path();
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const int inside = inotify_add_watch(watch, path.c_str(), mask | IN_MOVE_SELF | IN_DELETE_SELF);
    const int beside = inotify_add_watch(watch, path.parent_path().c_str(), IN_CREATE | IN_DELETE | IN_MOVE);
    const pid_t run = inside >= 0 && beside >= 0 ? startRun(program, std::move(words)) : 0;
    int status = -1;
    pid_t ended = 0;
    while (run > 0 && (ended = waitpid(run, &status, WNOHANG)) == 0) {
        pollfd events{.fd = watch, .events = POLLIN};
        poll(&events, 1, 10);
        alignas(inotify_event) std::array<char, 1 << 16> buffer{};
        const ssize_t size = read(watch, buffer.data(), buffer.size());
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            const bool isNamed = name.empty() || event->len == 0 || event->name == name;
            if ((event->wd == inside && isNamed) || (event->len > 0 && event->name == path.filename().native()))
                kill(run, SIGKILL);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    return run > 0 && ended == run ? status : -1;
}

} // namespace tumbix
