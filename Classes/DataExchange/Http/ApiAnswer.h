#pragma once

#include "AppShell/Json.h"
#include "Core/Log.h"

namespace tumbix {

/// True for a JSON object whose "error" is 0, absent or no integer.
inline bool isAccepted(const JsonView& answer)
{
    const auto error = answer["error"].integer();
    if (error)
        logDebug("error:%d", *error);
    return answer.isObject() && error.value_or(0) == 0;
}

} // namespace tumbix
