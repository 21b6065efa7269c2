/*
 * Sends each message to standard error, unless the echo is off, and to the listeners whose owners
 * are alive. The other logging functions all go through Write, which calls listeners from a copy
 * of the list. The state is shared by all threads and lasts one launch.
 */
#include "engine/base/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/base/PerLaunch.h"

namespace zezavedi {
namespace {

struct Subscription {
    Lifeline Life;
    Log::Listener Call;
};

struct LogState {
    std::mutex Mutex;
    std::vector<Subscription> Listeners;
    std::atomic<bool> Echo = true;
};

// Indexed by the numeric value of LogLevel, so the order must match the enum: Error is 2 and gives
// "error".
constexpr std::array<std::string_view, 4> LevelNames = {"info", "warning", "error", "exception"};

// Drops subscriptions whose owner has ended, then copies the rest under the lock. Listeners run
// after it is released, so they can add or remove listeners without deadlocking on this
// non-recursive mutex.
std::vector<Subscription> CurrentListeners(LogState& state) {
    const std::scoped_lock lock(state.Mutex);
    std::erase_if(state.Listeners, [](const Subscription& listener) { return !listener.Life.IsAlive(); });
    return state.Listeners;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = PerLaunch<LogState>();
    if (state.Echo) {
        const std::string line =
            fmt::format("{}: {}\n", LevelNames.at(static_cast<std::size_t>(level)), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }

    // Per thread: a listener that logs, or throws and has Guarded log it, gets only the echo
    // instead of endless recursion, while other threads still report.
    thread_local bool reporting = false;
    if (std::exchange(reporting, true)) {
        return;
    }
    for (const Subscription& listener : CurrentListeners(state)) {
        Guarded([&] { listener.Call(level, text); });
    }
    reporting = false;
}

void Log::AddListener(const Owner& owner, Listener listener) {
    auto& state = PerLaunch<LogState>();
    const std::scoped_lock lock(state.Mutex);
    state.Listeners.push_back({owner.Life(), std::move(listener)});
}

void Log::RemoveListeners(const Owner& owner) {
    auto& state = PerLaunch<LogState>();
    const std::scoped_lock lock(state.Mutex);
    // Matches on the shared life flag, so listeners added before a Renew no longer match, but
    // those are already dead.
    std::erase_if(state.Listeners,
                  [&](const Subscription& listener) { return listener.Life == owner.Life(); });
}

void Log::SetEcho(bool echo) {
    PerLaunch<LogState>().Echo = echo;
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}

void Log::Exception(const std::exception_ptr& error) {
    Write(LogLevel::Exception, MessageOf(error));
}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) {
        // std::rethrow_exception must not be given null.
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "An exception of an unknown type.";
    }
}

}  // namespace zezavedi
