// The phone's record of the calls it receives: one line of JSON for each. Safe from any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "device/phone/JournalFile.h"
#include "sdk/java/JavaValue.h"

namespace zezavedi::device {

/// Compact JSON. A float or double always shows a point; an object is written as "<its class>".
std::string ToJson(const sdk::JavaValue& value);

/// Whether a name, such as "Alert" or "com.example.Alert", means the receiver "com.example.Alert".
bool NamesReceiver(std::string_view name, std::string_view receiver);

class Journal {
public:
    /// A file that would grow beyond this loses its older half.
    static constexpr std::size_t LargestFileBytes = JournalFile::LargestBytes;
    /// After a failure the file is tried again at later calls that write, at gaps that double up to this
    /// many, so that a fault that stays costs little and one that is gone loses about as many calls as it
    /// lasted.
    static constexpr int LongestRetryGapCalls = 256;
    /// What a stand-in writes in place of a secret.
    static constexpr std::string_view Masked = "***";

    using Observer =
        std::function<void(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments)>;

    Journal(std::filesystem::path file, Observer observer);

    /// A journal that cannot be written is reported once, and the game goes on without it while the file is
    /// tried again. The calls lost meanwhile are reported once it is written again.
    void Write(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments);

    /// The line of a call with one int argument, all but the argument, made beforehand for a signal handler.
    struct PreparedCall {
        std::string Head;
        std::string Tail;
    };

    /// Opens the file, so that a handler finds it open; while it cannot be, the handler's lines are lost
    /// until a later call opens it. Empty if the line is too long.
    std::optional<PreparedCall> Prepare(std::string_view to, std::string_view call);
    /// Async-signal-safe, and takes no lock: journals the call with one write, the same line as `Write`
    /// would. It is lost only if the file is at its bound or not open, since only an ordinary thread can make
    /// room or open it. The observer is not told: an ordinary thread tells it with `Announce`.
    void WriteFromHandler(const PreparedCall& call, int argument);
    /// Also makes room for the next handlers' lines, should theirs have filled what calls left them, unless
    /// the file failed lately: then the next call that writes tries it again.
    void Announce(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments);

private:
    /// Under the lock: whether the file, opened if need be, took what `attempt` does to it. After a failure
    /// it is left alone until the gap of calls since is over. Only a call that writes a line should try it
    /// again then, since only a line that is written shows that the file can be.
    bool Attempt(const std::function<void()>& attempt);
    void ReportLostLines();

    const Observer _observer;
    std::mutex _mutex;
    JournalFile _file;
    /// The calls from one try of a file that failed to the next, 0 while it does not fail, and those left.
    int _retryGapCalls = 0;
    int _callsUntilRetry = 0;
    /// Calls not journaled since the first of those failures.
    std::size_t _lostCalls = 0;
};

}  // namespace zezavedi::device
