/*
 * Writes log lines, under one mutex, either to the reader set by captureLog or to a spdlog logger
 * on standard error.
 */
#include "Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <mutex>

namespace tumbix {
namespace {

struct LogState {
    LogState()
    {
        logger.set_pattern("[%l] %v");
        // The default level of spdlog is info, which would drop the debug lines that isLogVerbose
        // has let through.
        logger.set_level(spdlog::level::debug);
    }

    std::mutex mutex;
    // Both flags are atomic because isLogVerbose reads them without taking the mutex.
    std::atomic<bool> verbose = false;
    std::atomic<bool> captured = false;
    std::function<void(LogLevel, std::string_view)> reader;
    spdlog::logger logger{"tumbix", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
};

/// Never destroyed, so that destructors of static objects can still log.
LogState& state()
{
    static auto* const instance = new LogState;
    return *instance;
}

} // namespace

void setLogVerbose(bool verbose)
{
    state().verbose = verbose;
}

bool isLogVerbose()
{
    return state().verbose || state().captured;
}

void captureLog(std::function<void(LogLevel, std::string_view)> reader)
{
    const std::scoped_lock lock(state().mutex);
    state().captured = static_cast<bool>(reader);
    state().reader = std::move(reader);
}

void writeLog(LogLevel level, std::string_view line)
{
    static constexpr std::array Levels{spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    const std::scoped_lock lock(state().mutex);
    // The reader runs with the mutex held, so it must not log or call captureLog itself: the mutex
    // is not recursive.
    if (state().reader)
        state().reader(level, line);
    else
        state().logger.log(Levels[static_cast<size_t>(level)], line);
}

} // namespace tumbix
