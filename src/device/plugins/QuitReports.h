// Carries the watchdog's reports of a quit signal from native code to the phone. A report may be made inside
// the signal's handler, on a thread that holds any lock, so it waits for nothing and locks nothing: it
// journals the call with one write of a line made at start, as a call into Java is done once it returns, and
// then hands the count through a pipe to a thread of the phone's, which tells the journal's observer.
#pragma once

#include <atomic>
#include <optional>
#include <thread>

#include "device/phone/Journal.h"
#include "engine/platform/Descriptor.h"

namespace zezavedi::device {

/// One for the launch, made before native code can write to it.
class QuitReportPipe {
public:
    QuitReportPipe();

    /// Before any report: where it is journaled.
    void JournalIn(Journal& journal);

    /// Async-signal-safe, and never waits. A report that finds the pipe full reaches the observer no more.
    void Report(int count) const;
    /// Wakes the reader. False if the report is lost.
    bool Write(int count) const;
    /// Waits for the next report; empty if the pipe could not be made.
    std::optional<int> Read() const;

private:
    struct Journaling {
        Journal* Target;
        Journal::PreparedCall LogQuit;
    };

    Descriptor _readEnd;
    Descriptor _writeEnd;
    std::optional<Journaling> _journaling;
    /// Set once `_journaling` is, for handlers on other threads.
    std::atomic<const Journaling*> _published = nullptr;
};

class QuitReportReader {
public:
    /// Tells the journal's observer of each report, on a thread of its own, which never takes the signal.
    explicit QuitReportReader(Journal& journal);
    ~QuitReportReader();
    QuitReportReader(const QuitReportReader&) = delete;
    QuitReportReader& operator=(const QuitReportReader&) = delete;

private:
    void Run();

    Journal& _journal;
    std::atomic<bool> _ended = false;
    std::thread _thread;
};

}  // namespace zezavedi::device
