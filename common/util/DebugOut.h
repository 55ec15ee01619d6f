#pragma once

#include "common/text/Format.h"

#include <string_view>

// Diagnostics go to the logging category "vorn.debug", which is silent unless it is switched on:
//     QT_LOGGING_RULES=vorn.*=true

inline constexpr std::size_t MAX_DEBUG_LINE = 1023;

void DebugOutString(std::string_view text);

template <class... Args>
void DebugOutPrintf(FormatText format, const Args&... args)
{
    DebugOutString(Format(format, args...).substr(0, MAX_DEBUG_LINE));
}
