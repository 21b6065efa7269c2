#include "device/plugins/QuitReports.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "sdk/anr/AnrLibrary.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::device {
namespace {

/// Read as a signal handler may.
std::int64_t MonotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

QuitReportPipe::QuitReportPipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) == 0) {
        _readEnd = Descriptor(ends[0]);
        _writeEnd = Descriptor(ends[1]);
        fcntl(_writeEnd.Number(), F_SETFL, O_NONBLOCK);
    }
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
        _doneReadEnd = Descriptor(ends[0]);
        _doneWriteEnd = Descriptor(ends[1]);
    }
}

void QuitReportPipe::Report(int count) const {
    const int savedErrno = errno;
    // What an earlier report, given up on, was acknowledged with must not answer this one.
    char done = 0;
    while (read(_doneReadEnd.Number(), &done, 1) == 1) {
    }
    if (!Write(count)) {
        errno = savedErrno;
        return;
    }
    const std::int64_t giveUpAt = MonotonicMilliseconds() + LongestWaitMilliseconds;
    for (std::int64_t left = LongestWaitMilliseconds; left > 0; left = giveUpAt - MonotonicMilliseconds()) {
        pollfd answer{.fd = _doneReadEnd.Number(), .events = POLLIN};
        if (poll(&answer, 1, static_cast<int>(left)) == 1 && read(_doneReadEnd.Number(), &done, 1) == 1) {
            break;
        }
    }
    errno = savedErrno;
}

// A write of a few bytes to a pipe is whole or fails, so every read takes one whole report.
bool QuitReportPipe::Write(int count) const {
    const int savedErrno = errno;
    const bool isWritten = write(_writeEnd.Number(), &count, sizeof count) == sizeof count;
    errno = savedErrno;
    return isWritten;
}

void QuitReportPipe::Acknowledge() const {
    const char done = 1;
    [[maybe_unused]] const ssize_t written = write(_doneWriteEnd.Number(), &done, 1);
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

QuitReportReader::QuitReportReader() : _thread([this] { Run(); }) {}

QuitReportReader::~QuitReportReader() {
    _stopped = true;
    PerLaunch<QuitReportPipe>().Write(0);
    _thread.join();
}

void QuitReportReader::Run() const {
    pthread_setname_np(pthread_self(), "Quit Reports");
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGQUIT);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);
    const QuitReportPipe& pipe = PerLaunch<QuitReportPipe>();
    for (auto count = pipe.Read(); count && !_stopped; count = pipe.Read()) {
        try {
            sdk::JavaClass(sdk::AnrWatchCatClassName).CallStatic("logQuit", *count);
        } catch (const std::exception& error) {
            Log::Error("A quit signal could not be reported: {}", error.what());
        }
        pipe.Acknowledge();
    }
}

}  // namespace zezavedi::device
