// The client's lines in the program's log. None may name a key, or the URL, whose host begins with one.
#pragma once

#include "engine/base/Log.h"

namespace zezavedi::analytics::corvanta::VantorLogger {

template <class... Arguments>
void Write(LogLevel level, fmt::string_view format, const Arguments&... arguments) {
    Log::Write(level, "[Vantor] " + fmt::vformat(format, fmt::make_format_args(arguments...)));
}

template <class... Arguments>
void Info(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    Write(LogLevel::Info, format, arguments...);
}

template <class... Arguments>
void Warning(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    Write(LogLevel::Warning, format, arguments...);
}

template <class... Arguments>
void Error(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    Write(LogLevel::Error, format, arguments...);
}

}  // namespace zezavedi::analytics::corvanta::VantorLogger
