#pragma once

#include "Core/Text.h"
#include "Driver/Driver.h"
#include "Programming/Editor/ProgrammingScene.h"
#include "Services/Files.h"

#include <chrono>

namespace tumbix {

/// The real time that `work` takes, in seconds.
template <class Work>
double secondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Stores a program "Chain" of this many blocks under its start block: of each ten, eight arithmetic blocks, a loop
/// and an if-else.
inline void storeChain(int64_t blocks)
{
    std::string list = R"({"typeName":"BeginE")";
    int index = 0;
    const auto append = [&](const char* type) {
        list += formatText(R"(,"nextE":%d},{"typeName":"%s")", ++index, type);
    };
    for (int64_t block = 0; block < blocks; ++block) {
        append(block % 10 < 8 ? "AssignmentE" : block % 10 == 8 ? "LoopE" : "ConditionE1");
        if (block % 10 == 8)
            append("LoopEndE");
    }
    files::createFolder(programFolder());
    files::writeAtomically(programFolder() + "Chain", R"({"pos":{"x":500,"y":620},"scale":{"x":1,"y":1},)"
                                                      R"("elementGroup":[{"element":[)" +
                                                          list + "}]}]}");
}

/// The whole app under the driver, in this process and on a fresh data folder. It starts on its splash.
class AppBench {
public:
    explicit AppBench(const Options& options = {}) : driver_(options) {}

    /// Each command must succeed.
    void play(std::initializer_list<std::string> commands)
    {
        for (const std::string& command : commands) {
            if (const Driver::Answer answer = driver_.execute(command); !answer.ok)
                throw std::runtime_error(command + ": " + answer.json);
        }
    }

    AppHost& host() { return driver_.host(); }

private:
    Driver driver_;
};

} // namespace tumbix
