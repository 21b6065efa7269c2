#include "device/plugins/QuitReports.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include "device/Phone.h"
#include "engine/base/PerLaunch.h"
#include "sdk/anr/AnrLibrary.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::device {

QuitReportPipe::QuitReportPipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) == 0) {
        _readEnd = Descriptor(ends[0]);
        _writeEnd = Descriptor(ends[1]);
        fcntl(_writeEnd.Number(), F_SETFL, O_NONBLOCK);
    }
}

// A write of a few bytes to a pipe is whole or fails, so every read takes one whole report.
void QuitReportPipe::Write(int count) const {
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = write(_writeEnd.Number(), &count, sizeof count);
    errno = savedErrno;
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

QuitReportReader::QuitReportReader(Phone& phone) : _thread([this, &phone] { Run(phone); }) {}

QuitReportReader::~QuitReportReader() {
    _stopped = true;
    PerLaunch<QuitReportPipe>().Write(0);
    _thread.join();
}

void QuitReportReader::Run(Phone& phone) const {
    pthread_setname_np(pthread_self(), "Quit Reports");
    for (auto count = PerLaunch<QuitReportPipe>().Read(); count && !_stopped;
         count = PerLaunch<QuitReportPipe>().Read()) {
        phone.Thread().Post(
            [count = *count] { sdk::JavaClass(sdk::AnrWatchCatClassName).CallStatic("logQuit", count); });
    }
}

}  // namespace zezavedi::device
