// Carries the watchdog's reports of a quit signal from native code to the phone. A report may be made inside
// the signal's handler, where nothing may lock or allocate, so it is only written to a pipe there; a thread
// of the phone's reads it and makes the Java call, which is journaled. As a call into Java does, the report
// returns once the call has been made: native code may end the process right after it.
#pragma once

#include <atomic>
#include <optional>
#include <thread>

#include "engine/platform/Descriptor.h"

namespace zezavedi::device {

/// One for the launch, made before native code can write to it.
class QuitReportPipe {
public:
    QuitReportPipe();

    /// Async-signal-safe. Waits until the reader has made the call, or for `LongestWaitMilliseconds` at most;
    /// a report that finds the pipe full is lost.
    void Report(int count) const;
    /// Wakes the reader, and waits for nothing. False if the report is lost.
    bool Write(int count) const;
    /// Waits for the next report; empty if the pipe could not be made.
    std::optional<int> Read() const;
    /// For the reader: the call of a report has been made.
    void Acknowledge() const;

private:
    static constexpr int LongestWaitMilliseconds = 1000;

    Descriptor _readEnd;
    Descriptor _writeEnd;
    Descriptor _doneReadEnd;
    Descriptor _doneWriteEnd;
};

class QuitReportReader {
public:
    /// Hands each report to `logQuit` of the watchdog's class, on a thread of its own, which never takes the
    /// signal: a handler that reports on it would wait for itself.
    QuitReportReader();
    ~QuitReportReader();
    QuitReportReader(const QuitReportReader&) = delete;
    QuitReportReader& operator=(const QuitReportReader&) = delete;

private:
    void Run() const;

    std::atomic<bool> _stopped = false;
    std::thread _thread;
};

}  // namespace zezavedi::device
