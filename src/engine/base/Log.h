// The program's log: lines on standard error, and a hook for listeners. Safe from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/base/Owner.h"

namespace zezavedi {

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

using Listener = std::function<void(LogLevel level, std::string_view text)>;

void Write(LogLevel level, std::string_view text);

/// The listener runs on the thread that logs. What it logs itself is not reported back to it.
void AddListener(const Owner& owner, Listener listener);
void RemoveListeners(const Owner& owner);

/// Whether lines also go to standard error. They do unless a test says otherwise.
void SetEcho(bool echo);

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

}  // namespace Log

/// The message of a caught exception.
std::string MessageOf(const std::exception_ptr& error);

/// Runs a callback and logs what it throws: one bad handler never ends the game.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace zezavedi
