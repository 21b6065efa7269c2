#include "native/anr/AnrSignalBridge.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <thread>

#include <semaphore.h>
#include <ucontext.h>
#include <unistd.h>

#include "engine/base/PerLaunch.h"
#include "engine/runtime/Engine.h"
#include "native/anr/SignalCatcherSearch.h"

namespace zezavedi {
namespace {

using sdk::NativeJavaEnvironment;
namespace Mode = sdk::AnrMode;

constexpr auto PollingInterval = std::chrono::milliseconds(100);
/// A handler waits for nothing, so one that has not returned by then never will. A processor shared with many
/// busy programs has kept one from running for most of a second, and the wait costs nothing while none runs.
constexpr auto LongestWaitForHandlers = std::chrono::seconds(10);
constexpr int TestCrashStrings = 65536;

class AnrSignalBridge;

// A handler may still run when the launch ends and frees the bridge, so what it finds the bridge by, and the
// count that the stop waits out, are the only state that is not the launch's.
constinit std::atomic<AnrSignalBridge*> handledBy = nullptr;
constinit std::atomic<int> handlersRunning = 0;
constinit std::atomic<void (*)()> afterHandlerFindsBridge = nullptr;

/// Counts a handler as running for as long as it lasts, from before it looks for the bridge.
class HandlerRunning {
public:
    HandlerRunning() { ++handlersRunning; }
    ~HandlerRunning() { --handlersRunning; }
    HandlerRunning(const HandlerRunning&) = delete;
    HandlerRunning& operator=(const HandlerRunning&) = delete;
};

void UnblockQuit() {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGQUIT);
    pthread_sigmask(SIG_UNBLOCK, &quit, nullptr);
}

class AnrSignalBridge {
public:
    void Start(const NativeJavaEnvironment* environment, int mode) {
        const std::scoped_lock lock(_mutex);
        if (mode == Mode::DoNothing) {
            return;
        }
        if (mode == Mode::PrepareOnly) {
            PrepareJava(environment);
            return;
        }
        _mode = mode;
        if (!_initialised && PrepareJava(environment)) {
            _initialised = true;
            _signalCatcher = mode & Mode::NeverForward ? std::nullopt : FindSignalCatcherThread();
            _hasSemaphore = sem_init(&_semaphore, 0, 0) == 0;
            Intercept();
        }
    }

    int QuitCount() const { return _quitCount.load(std::memory_order_acquire); }

    void RecordLongestSpan(const std::int64_t* record) {
        const std::scoped_lock lock(_mutex);
        if (record[1] - record[0] > _longestSpan[1] - _longestSpan[0]) {
            std::copy_n(record, _longestSpan.size(), _longestSpan.begin());
        }
    }

private:
    /// Looks up once what a report calls, so that a signal handler can make one.
    bool PrepareJava(const NativeJavaEnvironment* environment) {
        if (environment && !_hasJava.load(std::memory_order_relaxed)) {
            std::string path(sdk::AnrWatchCatClassName);
            std::ranges::replace(path, '.', '/');
            const void* found = environment->FindClass(path.c_str());
            const void* plugin = found ? environment->NewGlobalRef(found) : nullptr;
            const void* logQuit = plugin ? environment->FindStaticMethod(plugin, "logQuit", "(I)V") : nullptr;
            const void* restartActivity =
                logQuit ? environment->FindStaticMethod(plugin, "restartActivity", "()V") : nullptr;
            if (restartActivity) {
                _java = {environment, plugin, logQuit, restartActivity};
                _hasJava.store(true, std::memory_order_release);
            }
        }
        return environment && _hasJava.load(std::memory_order_relaxed);
    }

    // Failures are silent: the game runs as well without the interception.
    void Intercept() {
        try {
            _watcher = std::thread([this] { Watch(); });
        } catch (const std::system_error&) {
            return;
        }
        Engine::AddStopHook([this] { Stop(); });
        handledBy = this;

        struct sigaction action {};
        action.sa_sigaction = [](int, siginfo_t*, void* context) {
            const HandlerRunning running;
            if (AnrSignalBridge* bridge = handledBy.load()) {
                if (const auto hook = afterHandlerFindsBridge.load()) {
                    hook();
                }
                bridge->OnSignal(*static_cast<ucontext_t*>(context));
            }
        };
        // Calls that a quit interrupts on other threads, such as a read of standard input, go on.
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaddset(&action.sa_mask, SIGQUIT);
        if (sigaction(SIGQUIT, &action, &_formerAction) == 0) {
            UnblockQuit();
        }
    }

    // The reverse of the start: once the handler is gone and those under way have returned, nothing that a
    // handler uses is needed any more. A handler counts itself before it looks for the bridge, so one that
    // the count misses finds no bridge.
    void Stop() {
        sigaction(SIGQUIT, &_formerAction, nullptr);
        handledBy = nullptr;
        const auto giveUpAt = std::chrono::steady_clock::now() + LongestWaitForHandlers;
        while (handlersRunning > 0 && std::chrono::steady_clock::now() < giveUpAt) {
            std::this_thread::yield();
        }
        _stopped = true;
        WakeWatcher();
        _watcher.join();
    }

    void OnSignal(ucontext_t& interrupted) {
        const int savedErrno = errno;
        const int mode = _mode;
        if ((mode & Mode::HandlerOnlyWakes) == 0) {
            if (mode & Mode::HandlerReports) {
                Report();
            } else {
                // The thread's mask is restored from here when the handler returns.
                sigaddset(&interrupted.uc_sigmask, SIGQUIT);
            }
        }
        WakeWatcher();
        errno = savedErrno;
    }

    void WakeWatcher() {
        _pending = true;
        if (_hasSemaphore) {
            sem_post(&_semaphore);
        }
    }

    void Watch() {
        pthread_setname_np(pthread_self(), "Quit Watcher");
        for (AwaitSignal(); !_stopped; AwaitSignal()) {
            if (_signalCatcher) {
                tgkill(getpid(), *_signalCatcher, SIGQUIT);
            }
            Report();
            UnblockQuit();
        }
    }

    void AwaitSignal() {
        // The handler may run on this very thread. Its post must then be taken, or it would count again.
        while (_hasSemaphore) {
            if (sem_wait(&_semaphore) == 0) {
                _pending = false;
                return;
            }
            if (errno != EINTR) {
                break;
            }
        }
        while (!_pending.exchange(false)) {
            std::this_thread::sleep_for(PollingInterval);
        }
    }

    // Made inside the signal handler too, and so only async-signal-safe. The call waits for nothing, and is
    // done when it returns.
    void Report() const {
        if (_hasJava.load(std::memory_order_acquire)) {
            _java.Environment->CallStaticVoidMethod(_java.Plugin, _java.LogQuit, QuitCount());
        }
        if (_mode & Mode::ExitAfterReport) {
            _exit(0);
        }
    }

    std::mutex _mutex;
    bool _initialised = false;
    std::atomic<int> _mode = 0;
    std::atomic<int> _quitCount = 0;
    std::array<std::int64_t, sdk::AnrEntryTable::SpanRecordLength> _longestSpan{};

    struct JavaCalls {
        const NativeJavaEnvironment* Environment = nullptr;
        /// A global reference.
        const void* Plugin = nullptr;
        const void* LogQuit = nullptr;
        /// Never called, but a plug-in without it is not the one expected.
        const void* RestartActivity = nullptr;
    };

    /// Written once, before `_hasJava` is set.
    JavaCalls _java;
    std::atomic<bool> _hasJava = false;
    std::optional<int> _signalCatcher;

    sem_t _semaphore{};
    bool _hasSemaphore = false;
    std::atomic<bool> _pending = false;
    std::atomic<bool> _stopped = false;
    struct sigaction _formerAction {};
    std::thread _watcher;
};

constexpr sdk::AnrEntryTable Entries = {
    .Start = [](const NativeJavaEnvironment* environment,
                int mode) { PerLaunch<AnrSignalBridge>().Start(environment, mode); },
    .QuitCount = [] { return PerLaunch<AnrSignalBridge>().QuitCount(); },
    .TestCrash =
        [](const NativeJavaEnvironment* environment) {
            for (int made = 0; made < TestCrashStrings; ++made) {
                environment->NewString("abcdef");
            }
        },
    .RecordLongestSpan =
        [](const std::int64_t* record) { PerLaunch<AnrSignalBridge>().RecordLongestSpan(record); },
};

}  // namespace

const sdk::AnrEntryTable* ANRCallbacks() {
    return &Entries;
}

void AfterHandlerFindsBridge(void (*hook)()) {
    afterHandlerFindsBridge = hook;
}

bool IsBridgeFoundByHandlers() {
    return handledBy.load() != nullptr;
}

}  // namespace zezavedi
