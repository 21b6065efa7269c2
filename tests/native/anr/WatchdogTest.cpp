#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <functional>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/async/MainThread.h"
#include "engine/platform/Files.h"
#include "native/Modules.h"
#include "native/anr/Allocations.h"
#include "native/anr/AnrSignalBridge.h"
#include "native/anr/AnrWatchCatController.h"
#include "sdk/anr/AnrLibrary.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// A handler that waits for another thread to journal its report waits out the second that it allows; one
/// that waits for nothing is done far sooner, once what a busy machine kept its thread from the processor is
/// taken off. On threads busy with phone calls its write of a line may yet wait in the system for a call's
/// write to the journal, which a busy machine holds up for as long as it holds up that call.
constexpr auto LongestHandling = std::chrono::milliseconds(500);

/// How long the calling thread has waited, in all, for a processor while it could have run.
/// Async-signal-safe; zero where the system does not say.
std::chrono::nanoseconds TimeKeptFromTheProcessor() {
    const int file = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return {};
    }
    std::array<char, 128> text{};
    const ssize_t got = read(file, text.data(), text.size());
    close(file);
    // The time on a processor, then the time spent waiting for one, in nanoseconds.
    const char* const begin = text.data();
    const char* const end = begin + std::max<ssize_t>(got, 0);
    const char* const waited = std::find(begin, end, ' ');
    std::int64_t nanoseconds = 0;
    std::from_chars(std::min(waited + 1, end), end, nanoseconds);
    return std::chrono::nanoseconds(nanoseconds);
}

/// Times what a thread does, less what a busy machine kept it from the processor meanwhile, so that what is
/// left is the work and the waits of its own. Async-signal-safe.
class OwnTime {
public:
    std::chrono::steady_clock::duration Passed() const {
        return std::chrono::steady_clock::now() - _start - (TimeKeptFromTheProcessor() - _keptBefore);
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::chrono::nanoseconds _keptBefore = TimeKeptFromTheProcessor();
};

/// Async-signal-safe.
void KeepLongest(std::atomic<std::chrono::steady_clock::duration>& longest,
                 std::chrono::steady_clock::duration took) {
    for (auto held = longest.load(); took > held && !longest.compare_exchange_weak(held, took);) {
    }
}

/// Wraps the bridge's handler in one that measures it, as long as it lasts.
class HandlerWatch {
public:
    static inline std::atomic<int> Calls;
    static inline std::atomic<int> Allocations;
    static inline std::atomic<std::chrono::steady_clock::duration> Longest;
    /// The handlers that have run on this thread.
    static inline thread_local int HandledHere = 0;

    HandlerWatch() {
        Calls = 0;
        Allocations = 0;
        Longest = std::chrono::steady_clock::duration::zero();
        sigaction(SIGQUIT, nullptr, &_bridge);
        struct sigaction watched = _bridge;
        watched.sa_sigaction = Measure;
        sigaction(SIGQUIT, &watched, nullptr);
    }
    ~HandlerWatch() { sigaction(SIGQUIT, &_bridge, nullptr); }
    HandlerWatch(const HandlerWatch&) = delete;
    HandlerWatch& operator=(const HandlerWatch&) = delete;

    static bool AwaitCalls(int count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Calls < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        return Calls >= count;
    }

private:
    static void Measure(int signal, siginfo_t* info, void* context) {
        const AllocationWatch watch;
        const OwnTime time;
        _bridge.sa_sigaction(signal, info, context);
        const auto took = time.Passed();
        KeepLongest(Longest, took);
        Allocations += watch.Count();
        ++Calls;
        ++HandledHere;
    }

    static inline struct sigaction _bridge {};
};

/// Threads that make phone calls without a pause until they end, and time those that no handler interrupts.
class BusyCallers {
public:
    BusyCallers(device::Phone& phone, int count) : _ids(count) {
        for (std::atomic<int>& id : _ids) {
            _threads.emplace_back([this, &phone, &id] {
                id = gettid();
                id.notify_one();
                while (!_stopped) {
                    const int handledBefore = HandlerWatch::HandledHere;
                    const auto start = std::chrono::steady_clock::now();
                    phone.Receive("Caller", "call");
                    const auto took = std::chrono::steady_clock::now() - start;
                    if (HandlerWatch::HandledHere == handledBefore) {
                        KeepLongest(_longestCall, took);
                    }
                }
            });
            id.wait(0);
        }
    }
    ~BusyCallers() {
        _stopped = true;
        for (std::thread& thread : _threads) {
            thread.join();
        }
    }
    BusyCallers(const BusyCallers&) = delete;
    BusyCallers& operator=(const BusyCallers&) = delete;

    std::vector<int> Threads() const { return {_ids.begin(), _ids.end()}; }
    /// Of the calls so far that no handler interrupted.
    std::chrono::steady_clock::duration LongestCall() const { return _longestCall; }

private:
    std::atomic<bool> _stopped = false;
    std::atomic<std::chrono::steady_clock::duration> _longestCall{};
    std::vector<std::atomic<int>> _ids;
    std::vector<std::thread> _threads;
};

class WatchdogTest : public ModuleTest {
protected:
    void Start(std::string record = {}, const std::function<void()>& beforeTheWatchdog = nullptr) {
        StartPhone(R"({"watchdog": {"exitOnQuitSignal": false}})");
        if (beforeTheWatchdog) {
            beforeTheWatchdog();
        }
        RemoteConfig.Values["AnrWatchCatConfig"] = std::move(record);
        StartModules({Given<IRemoteConfig>(RemoteConfig), DeclareAnrWatchCatController()});
    }

    /// Signals are handled in real time, by other threads, and the phone's thread answers while it settles.
    bool Await(std::string_view receiver, std::string_view call, int count,
               std::chrono::milliseconds longest = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + longest;
        while (Calls.Count(receiver, call) < count && std::chrono::steady_clock::now() < deadline) {
            ThePhone().Thread().Settle();
            std::this_thread::yield();
        }
        return Calls.Count(receiver, call) >= count;
    }

    /// The watcher names itself once it runs, which on a busy machine can be a while after it starts.
    static int WatcherThread() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
                if (Files::Read(task.path() / "comm", LargestTestFileBytes) == "Quit Watcher\n") {
                    return std::stoi(task.path().filename());
                }
            }
            std::this_thread::yield();
        } while (std::chrono::steady_clock::now() < deadline);
        return 0;
    }

    /// Whether the thread is soon blocked, as the watcher is while it waits for a signal.
    static bool IsSoonAsleep(int thread) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const auto stat = fmt::format("/proc/self/task/{}/stat", thread);
        // The state follows the name, which is in parentheses.
        const auto state = [&] {
            const std::string text = Files::Read(stat, LargestTestFileBytes).value_or("");
            const std::size_t end = text.rfind(") ");
            return end == std::string::npos ? '?' : text.at(end + 2);
        };
        while (state() != 'S' && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        return state() == 'S';
    }

    /// The lines of the journal that are those of an ordinary call of `logQuit` with 0, after the first that
    /// `isFrom` picks, or after none if it picks none.
    long JournaledQuits(const std::filesystem::path& journal,
                        const std::function<bool(const std::string&)>& isFrom = nullptr) {
        const std::filesystem::path file = Folder.Path() / "ordinary.jsonl";
        std::filesystem::remove(file);
        device::Journal(file, nullptr).Write(sdk::AnrWatchCatClassName, "logQuit", {0});
        const std::string ordinary = Files::Read(file, LargestTestFileBytes).value_or("?");
        std::istringstream lines(Files::Read(journal, LargestTestFileBytes).value_or(""));
        long count = 0;
        bool isCounting = isFrom == nullptr;
        for (std::string line; std::getline(lines, line);) {
            isCounting = isCounting || isFrom(line);
            count += isCounting && line + '\n' == ordinary;
        }
        return count;
    }

    std::filesystem::path Journal() { return ThePhone().Folder() / "journal.jsonl"; }

    std::size_t ReportFiles() const {
        const std::filesystem::directory_iterator files(Application::Info().DataFolder);
        return std::ranges::count_if(files,
                                     [](const auto& file) { return file.path().extension() == ".dat"; });
    }

    FakeRemoteConfig RemoteConfig;
};

TEST_F(WatchdogTest, ItStartsOnceWithTheRecordsValuesAndAFetchCanOnlyStopIt) {
    Start();
    EXPECT_THAT(
        Calls.Take("ANRWatchCat"),
        ElementsAre(
            MatchesRegex("InvokeProxyCB.*"),
            MatchesRegex(R"(initAnr\(5\.0,0\.0,0\.0,1\.0,0,0,2,2,0,".*/files/nr_[0-9]{18}\.dat","1"\))"),
            "enable(1)"));

    RemoteConfig.Fetch({{"AnrWatchCatConfig", R"({"CheckInterval": 3})"}});
    RemoteConfig.Fetch({{"AnrWatchCatConfig", R"({"ShouldInitialize": false})"}});
    EXPECT_THAT(Calls.Take("ANRWatchCat"), ElementsAre("exit()"));
    EXPECT_TRUE(Started<AnrWatchCatController>().IsRunning());
}

TEST_F(WatchdogTest, OnlyAStalledMainThreadIsReported) {
    Start();
    Advance(10);
    EXPECT_EQ(ReportFiles(), 0);

    Started<AnrWatchCatController>().TestAnr(0);
    Advance(10);
    EXPECT_EQ(ReportFiles(), 1);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("The main thread has not answered for 5.0 s."));
}

TEST_F(WatchdogTest, ASleepingMainThreadIsLeftAsleepAndAStallCountsFromWhenItWakes) {
    Start();
    Advance(1);
    int wakeUps = 0;
    MainThread::SetWakeUp([&wakeUps] { ++wakeUps; });
    // Time passes between frames, as it does for a window that sleeps or stalls.
    const auto pass = [this](double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.1) {
            Clock::AdvanceVirtual(std::chrono::milliseconds(100));
            ThePhone().Thread().Settle();
        }
    };
    ASSERT_TRUE(MainThread::BeginSleep());
    pass(20);
    EXPECT_TRUE(MainThread::IsAsleep());
    EXPECT_EQ(wakeUps, 0);

    MainThread::EndSleep();
    pass(4);
    EXPECT_EQ(ReportFiles(), 0);
    pass(2);
    EXPECT_EQ(ReportFiles(), 1);
    MainThread::SetWakeUp(nullptr);
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(MatchesRegex("The main thread has not answered for 5.. s.")));
}

TEST_F(WatchdogTest, NoIntervalCanMakeItCheckWithoutEnd) {
    for (const std::string_view interval : {"0", "-1", "NaN", "1E+30", "Infinity"}) {
        Start(fmt::format(R"({{"CheckInterval": {}}})", interval));
        Advance(1);
        EXPECT_EQ(Calls.Count("ANRWatchCat", "enable"), 1) << interval;
    }
}

TEST_F(WatchdogTest, EachQuitSignalIsReportedOnceAndPassedToTheSignalCatcher) {
    Start();
    // After the first, this thread blocks the signal, and the others interrupt the watcher's own wait.
    raise(SIGQUIT);
    ASSERT_TRUE(Await("SignalCatcher", "SIGQUIT", 1));
    ASSERT_TRUE(Await("ANRWatchCat", "logQuit", 1));
    for (int signals = 2; signals <= 3; ++signals) {
        tgkill(getpid(), WatcherThread(), SIGQUIT);
        ASSERT_TRUE(Await("SignalCatcher", "SIGQUIT", signals));
        ASSERT_TRUE(Await("ANRWatchCat", "logQuit", signals));
    }
    TheEngine.reset();
    EXPECT_EQ(Calls.Count("ANRWatchCat", "logQuit"), 3);
}

TEST_F(WatchdogTest, AWaitThatAnotherSignalInterruptsStillCountsTheNextQuitOnce) {
    static std::atomic<bool> interrupted;
    interrupted = false;
    Start();
    const int watcher = WatcherThread();
    ASSERT_TRUE(IsSoonAsleep(watcher));
    // A handler that does not restart calls makes the watcher's wait fail with EINTR.
    struct sigaction interrupt {};
    struct sigaction former {};
    interrupt.sa_handler = [](int) { interrupted = true; };
    sigemptyset(&interrupt.sa_mask);
    sigaction(SIGUSR1, &interrupt, &former);
    tgkill(getpid(), watcher, SIGUSR1);
    while (!interrupted) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(IsSoonAsleep(watcher));
    raise(SIGQUIT);

    ASSERT_TRUE(Await("ANRWatchCat", "logQuit", 1));
    // A second report would follow the first at once, from the same thread.
    EXPECT_FALSE(Await("ANRWatchCat", "logQuit", 2, std::chrono::milliseconds(250)));
    sigaction(SIGUSR1, &former, nullptr);
}

// A handler that allocates or locks can deadlock on a lock that the thread it interrupts holds, and one that
// waits for another thread can wait for that one's lock.
TEST_F(WatchdogTest, TheModeCanHaveTheHandlerReportWithoutAllocatingOrLockingAndKeepTheSignalFromTheCatcher) {
    Start(R"({"ControlFlags": 36})");
    {
        const HandlerWatch watch;
        raise(SIGQUIT);
    }

    EXPECT_EQ(HandlerWatch::Allocations, 0);
    EXPECT_TRUE(Await("ANRWatchCat", "logQuit", 2));
    EXPECT_THAT(Calls.Take("ANRWatchCat"), testing::Contains("logQuit(0)").Times(2));
    EXPECT_EQ(Calls.Count("SignalCatcher", "SIGQUIT"), 0);
    EXPECT_EQ(JournaledQuits(Journal()), 2);
}

// Threads busy with phone calls hold the journal's lock much of the time, and a signal that interrupts one
// is most often taken as a call returns, with the lock held. Their calls make the journal drop its older
// half, and with it the marks of the first rounds, but every report after the first mark that is left stays.
TEST_F(WatchdogTest, AQuitOnThreadsBusyWithPhoneCallsIsHandledAtOnceAndJournaledWhole) {
    constexpr int Quits = 20;
    for (const int threads : {1, 2}) {
        Start(R"({"ControlFlags": 32})");
        int firstRound = Quits + 1;
        const auto isRoundMark = [&](const std::string& line) {
            for (int round = 1; round <= Quits; ++round) {
                if (line == fmt::format(R"({{"to":"Test","call":"round","args":[{},{}]}})", threads, round)) {
                    firstRound = std::min(firstRound, round);
                    return true;
                }
            }
            return false;
        };
        std::chrono::steady_clock::duration longestCall{};
        {
            const HandlerWatch watch;
            const BusyCallers callers(ThePhone(), threads);
            for (int quit = 1; quit <= Quits; ++quit) {
                ThePhone().Receive("Test", "round", {threads, quit});
                // On every thread at once.
                for (const int thread : callers.Threads()) {
                    tgkill(getpid(), thread, SIGQUIT);
                }
                ASSERT_TRUE(HandlerWatch::AwaitCalls(quit * threads)) << threads;
            }
            longestCall = callers.LongestCall();
        }
        EXPECT_LT(HandlerWatch::Longest.load(), LongestHandling + longestCall) << threads;
        EXPECT_EQ(HandlerWatch::Allocations, 0) << threads;
        // Each is reported by the handler, and again by the watcher.
        ASSERT_TRUE(Await("ANRWatchCat", "logQuit", 2 * Quits * threads)) << threads;
        const long journaled = JournaledQuits(Journal(), isRoundMark);
        ASSERT_LE(firstRound, Quits) << threads;
        EXPECT_GE(journaled, 2 * (Quits - firstRound + 1) * threads)
            << threads << " from round " << firstRound;
        EXPECT_LE(journaled, 2 * Quits * threads) << threads;
    }
}

TEST_F(WatchdogTest, AQuitAsTheLaunchEndsIsHandledAtOnceAndThenGoesToTheFormerHandler) {
    // Each journals two lines of some 70 bytes, which all together fill a fifth of the journal's bound.
    constexpr int MostQuitsToTheBridge = 1500;
    static std::atomic<int> formerHandled;
    formerHandled = 0;
    struct sigaction former {};
    struct sigaction counting {};
    counting.sa_handler = [](int) { ++formerHandled; };
    sigemptyset(&counting.sa_mask);
    sigaction(SIGQUIT, &counting, &former);
    // Stop hooks run latest first, so this one runs once the watchdog, started later, has stopped, and
    // before the phone and its plug-ins stop.
    bool isLastToTheFormer = false;
    Start(R"({"ControlFlags": 32})", [&isLastToTheFormer] {
        Engine::AddStopHook([&isLastToTheFormer] {
            const int before = formerHandled;
            raise(SIGQUIT);
            isLastToTheFormer = formerHandled > before;
        });
    });

    const std::filesystem::path journal = Journal();
    std::atomic<int> quits = 0;
    std::atomic<int> allocations = 0;
    std::atomic<bool> isEnded = false;
    std::chrono::steady_clock::duration longest{};
    std::thread quitter([&] {
        for (bool isLast = false; !isLast; ++quits) {
            // However long a busy machine holds up the end, the quits that reach the bridge stay few enough
            // for the journal to keep every line of theirs: it would otherwise drop its older half.
            while (quits >= MostQuitsToTheBridge && IsBridgeFoundByHandlers() && !isEnded) {
                std::this_thread::yield();
            }
            isLast = isEnded;
            const OwnTime time;
            const AllocationWatch watch;
            raise(SIGQUIT);
            allocations += watch.Count();
            longest = std::max(longest, time.Passed());
            std::this_thread::yield();
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (quits < 10 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    TheEngine.reset();
    isEnded = true;
    quitter.join();
    sigaction(SIGQUIT, &former, nullptr);

    EXPECT_LT(longest, LongestHandling);
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(formerHandled, 0);
    // The bridge stops before the plug-in, so every report that it journaled reached the plug-in too.
    EXPECT_EQ(Calls.Count("ANRWatchCat", "logQuit"), JournaledQuits(journal));
    EXPECT_TRUE(isLastToTheFormer);
}

// The bridge is freed with the launch, so a handler that has found it must be waited for. This one goes on
// once the stop has hidden the bridge and the launch has ended, which the stop must not let happen first,
// or after a while that the stop waits out.
TEST_F(WatchdogTest, AHandlerThatHasFoundTheBridgeAsTheLaunchEndsIsWaitedFor) {
    static constexpr auto HeldAfterTheStopBegins = std::chrono::milliseconds(300);
    static std::atomic<bool> isFound;
    static std::atomic<bool> hasEnded;
    static std::atomic<bool> wentOnAfterTheEnd;
    isFound = false;
    hasEnded = false;
    wentOnAfterTheEnd = false;
    Start(R"({"ControlFlags": 32})");
    AfterHandlerFindsBridge([] {
        isFound = true;
        while (IsBridgeFoundByHandlers()) {
            sched_yield();
        }
        const auto goOnAt = std::chrono::steady_clock::now() + HeldAfterTheStopBegins;
        while (!hasEnded && std::chrono::steady_clock::now() < goOnAt) {
            sched_yield();
        }
        wentOnAfterTheEnd = hasEnded.load();
    });
    std::thread quitter([] { raise(SIGQUIT); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!isFound && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    TheEngine.reset();
    hasEnded = true;
    quitter.join();
    AfterHandlerFindsBridge(nullptr);
    EXPECT_TRUE(isFound);
    EXPECT_FALSE(wentOnAfterTheEnd);
}

}  // namespace
}  // namespace zezavedi::test
