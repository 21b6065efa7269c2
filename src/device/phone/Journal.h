// The phone's record of the calls it receives: one line of JSON for each. Safe from any thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Descriptor.h"
#include "sdk/java/JavaValue.h"

namespace zezavedi::device {

/// Compact JSON. A float or double always shows a point; an object is written as "<its class>".
std::string ToJson(const sdk::JavaValue& value);

/// Whether a name, such as "Alert" or "com.example.Alert", means the receiver "com.example.Alert".
bool NamesReceiver(std::string_view name, std::string_view receiver);

class Journal {
public:
    /// A file that would grow beyond this loses its older half.
    static constexpr std::size_t LargestFileBytes = 1 << 20;
    /// What a stand-in writes in place of a secret.
    static constexpr std::string_view Masked = "***";

    using Observer =
        std::function<void(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments)>;

    Journal(std::filesystem::path file, Observer observer);

    /// A journal that cannot be written is reported once, and the game goes on without it.
    void Write(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments);

    /// The line of a call with one int argument, all but the argument, made beforehand for a signal handler.
    struct PreparedCall {
        std::string Head;
        std::string Tail;
    };

    /// Opens the file, so that a handler finds it open. Empty if it cannot be, or if the line is too long.
    std::optional<PreparedCall> Prepare(std::string_view to, std::string_view call);
    /// Async-signal-safe, and takes no lock: journals the call with one write, the same line as `Write`
    /// would. It is lost if the file has no room left, since only `Write` can make room. The observer is
    /// not told: an ordinary thread tells it with `Announce`.
    void WriteFromHandler(const PreparedCall& call, int argument);
    void Announce(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments) const;

private:
    void Append(std::string_view line);
    /// Counts bytes that are about to be written, if the file stays within `limit` with them.
    bool Reserve(std::size_t bytes, std::size_t limit);
    void Open();
    void DropOlderHalf();

    const std::filesystem::path _file;
    const Observer _observer;
    std::mutex _mutex;
    /// Keeps its number once open, since a handler may write to it at any time.
    Descriptor _out;
    std::atomic<int> _outNumber = -1;
    /// Written and about to be written.
    std::atomic<std::size_t> _bytes = 0;
    bool _broken = false;
};

}  // namespace zezavedi::device
