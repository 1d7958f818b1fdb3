#pragma once

#include "Core/Text.h"

#include <functional>

namespace tumbix {

enum class LogLevel { Debug, Warning, Error };

/// Debug lines are written only while the log is verbose. Any thread may log; lines go to standard error.
void setLogVerbose(bool verbose);
bool isLogVerbose();
void writeLog(LogLevel level, std::string_view line);

/// Sends every line, debug lines too, to `reader` in place of standard error. An empty function undoes that.
void captureLog(std::function<void(LogLevel, std::string_view)> reader);

template <class... Args>
void logDebug(std::string_view format, const Args&... args)
{
    if (isLogVerbose())
        writeLog(LogLevel::Debug, formatText(format, args...));
}

template <class... Args>
void logWarning(std::string_view format, const Args&... args)
{
    writeLog(LogLevel::Warning, formatText(format, args...));
}

template <class... Args>
void logError(std::string_view format, const Args&... args)
{
    writeLog(LogLevel::Error, formatText(format, args...));
}

} // namespace tumbix
