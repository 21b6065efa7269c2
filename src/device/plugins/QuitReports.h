// Carries the watchdog's reports of a quit signal from native code to the phone. A report may be made inside
// the signal's handler, where nothing may lock or allocate, so it is only written to a pipe there; a thread
// of the phone's reads it and has the phone's thread make the Java call, which is journaled.
#pragma once

#include <atomic>
#include <optional>
#include <thread>

#include "engine/platform/Descriptor.h"

namespace zezavedi::device {

class Phone;

/// One for the launch, made before native code can write to it.
class QuitReportPipe {
public:
    QuitReportPipe();

    /// Async-signal-safe, and never blocks: a report that finds the pipe full is lost.
    void Write(int count) const;
    /// Waits for the next report; empty if the pipe could not be made.
    std::optional<int> Read() const;

private:
    Descriptor _readEnd;
    Descriptor _writeEnd;
};

class QuitReportReader {
public:
    /// Hands each report to `logQuit` of the watchdog's class, on the phone's thread.
    explicit QuitReportReader(Phone& phone);
    ~QuitReportReader();
    QuitReportReader(const QuitReportReader&) = delete;
    QuitReportReader& operator=(const QuitReportReader&) = delete;

private:
    void Run(Phone& phone) const;

    std::atomic<bool> _stopped = false;
    std::thread _thread;
};

}  // namespace zezavedi::device
