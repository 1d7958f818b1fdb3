#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tumbix {

/// Runs a program of its own, with these words after its name, to its end; the status that `waitpid` gives, or -1
/// when it could not be started.
inline int runToEnd(const std::string& program, std::vector<std::string> words)
{
    words.insert(words.begin(), program);
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    pid_t run = 0;
    int status = 0;
    if (posix_spawn(&run, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(run, &status, 0) != run)
        return -1;
    return status;
}

} // namespace tumbix
