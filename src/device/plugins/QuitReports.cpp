#include "device/plugins/QuitReports.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include "engine/base/PerLaunch.h"
#include "sdk/anr/AnrLibrary.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view LogQuit = "logQuit";
/// Follows the last report, which no count of the watchdog's can be.
constexpr int EndOfReports = std::numeric_limits<int>::min();

/// Keeps the signal from this thread while it lasts, and from the threads that it starts meanwhile.
class QuitBlocked {
public:
    QuitBlocked() {
        sigset_t quit;
        sigemptyset(&quit);
        sigaddset(&quit, SIGQUIT);
        pthread_sigmask(SIG_BLOCK, &quit, &_former);
    }
    ~QuitBlocked() { pthread_sigmask(SIG_SETMASK, &_former, nullptr); }
    QuitBlocked(const QuitBlocked&) = delete;
    QuitBlocked& operator=(const QuitBlocked&) = delete;

private:
    sigset_t _former{};
};

}  // namespace

QuitReportPipe::QuitReportPipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) == 0) {
        _readEnd = Descriptor(ends[0]);
        _writeEnd = Descriptor(ends[1]);
        fcntl(_writeEnd.Number(), F_SETFL, O_NONBLOCK);
    }
}

void QuitReportPipe::JournalIn(Journal& journal) {
    if (_published.load(std::memory_order_relaxed) != nullptr) {
        return;
    }
    if (auto logQuit = journal.Prepare(sdk::AnrWatchCatClassName, LogQuit)) {
        _journaling = Journaling{&journal, std::move(*logQuit)};
        _published.store(&*_journaling, std::memory_order_release);
    }
}

void QuitReportPipe::Report(int count) const {
    if (const Journaling* journaling = _published.load(std::memory_order_acquire)) {
        const int savedErrno = errno;
        journaling->Target->WriteFromHandler(journaling->LogQuit, count);
        errno = savedErrno;
    }
    Write(count);
}

// A write of a few bytes to a pipe is whole or fails, so every read takes one whole report.
bool QuitReportPipe::Write(int count) const {
    const int savedErrno = errno;
    const bool isWritten = write(_writeEnd.Number(), &count, sizeof count) == sizeof count;
    errno = savedErrno;
    return isWritten;
}

std::optional<int> QuitReportPipe::Read() const {
    int count = 0;
    while (_readEnd.IsOpen()) {
        if (read(_readEnd.Number(), &count, sizeof count) == sizeof count) {
            return count;
        }
        if (errno != EINTR) {
            break;
        }
    }
    return std::nullopt;
}

QuitReportReader::QuitReportReader(Journal& journal) : _journal(journal) {
    // A handler may be installed before the thread first runs.
    const QuitBlocked blocked;
    _thread = std::thread([this] { Run(); });
}

// Every report made before the stop is told, and the pipe may be full of them.
QuitReportReader::~QuitReportReader() {
    while (!PerLaunch<QuitReportPipe>().Write(EndOfReports) && !_ended) {
        std::this_thread::yield();
    }
    _thread.join();
}

void QuitReportReader::Run() {
    pthread_setname_np(pthread_self(), "Quit Reports");
    const QuitReportPipe& pipe = PerLaunch<QuitReportPipe>();
    for (auto count = pipe.Read(); count && *count != EndOfReports; count = pipe.Read()) {
        _journal.Announce(sdk::AnrWatchCatClassName, LogQuit, {*count});
    }
    _ended = true;
}

}  // namespace zezavedi::device
