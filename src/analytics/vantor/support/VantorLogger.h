// The client's lines in the program's log. None may name a key, or the URL, whose host begins with one.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi::analytics::corvanta {

class VantorLogger {
public:
    using Listener = std::function<void(const std::string& message)>;

    static VantorLogger& Current() { return PerLaunch<VantorLogger>(); }

    /// Switch it on to follow every step of the client.
    static constexpr bool ShowVerboseLogs = false;

    /// Set them before the client is set up: they are called on whichever thread logs.
    Listener OnLogInfoReceived;
    Listener OnLogWarningReceived;
    Listener OnLogErrorReceived;

    template <class... Arguments>
    static void Verbose(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
        if (ShowVerboseLogs) {
            Info(format, arguments...);
        }
    }

    template <class... Arguments>
    static void Info(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
        Write(LogLevel::Info, Current().OnLogInfoReceived, format, arguments...);
    }

    template <class... Arguments>
    static void Warning(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
        Write(LogLevel::Warning, Current().OnLogWarningReceived, format, arguments...);
    }

    template <class... Arguments>
    static void Error(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
        Write(LogLevel::Error, Current().OnLogErrorReceived, format, arguments...);
    }

private:
    template <class... Arguments>
    static void Write(LogLevel level, const Listener& listener, fmt::string_view format,
                      const Arguments&... arguments) {
        const std::string message = fmt::vformat(format, fmt::make_format_args(arguments...));
        Log::Write(level, "[Vantor] " + message);
        if (listener) {
            listener(message);
        }
    }
};

}  // namespace zezavedi::analytics::corvanta
