#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <thread>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "device/phone/JournalFile.h"
#include "engine/base/Log.h"
#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "support/FullDisk.h"
#include "support/PhoneTest.h"

namespace zezavedi::test {
namespace {

using device::Journal;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int CallCount = 3000;

class JournalTest : public PhoneTest {
protected:
    const std::filesystem::path File = Folder.Path() / "journal.jsonl";

    /// Up to where a few more calls make it lose its older half.
    void FillNearlyToTheBound(Journal& journal) const {
        constexpr std::size_t LeftBytes = 8192;
        const std::string filler(1000, 'x');
        journal.Write("Filler", "fill", {filler});
        while (std::filesystem::file_size(File) + filler.size() + LeftBytes < Journal::LargestFileBytes) {
            journal.Write("Filler", "fill", {filler});
        }
    }

    /// The arguments of the lines of that receiver at the name, in their order.
    std::vector<int> Journaled(std::string_view to) const { return JournaledIn(File, to); }

    /// The same in another file.
    static std::vector<int> JournaledIn(const std::filesystem::path& file, std::string_view to) {
        const std::regex line(fmt::format(R"(\{{"to":"{}","call":"[a-zA-Z]+","args":\[(-?[0-9]+)\]\}})", to));
        std::istringstream text(Files::Read(file, LargestTestFileBytes).value_or(""));
        std::vector<int> arguments;
        for (std::string each; std::getline(text, each);) {
            if (std::smatch match; std::regex_match(each, match, line)) {
                arguments.push_back(std::stoi(match[1]));
            }
        }
        return arguments;
    }
};

/// The line that a handler journals for a call of `logQuit`.
std::string HandlerLine(std::string_view to, int argument) {
    return fmt::format(R"({{"to":"{}","call":"logQuit","args":[{}]}})"
                       "\n",
                       to, argument);
}

/// Whether they are `first`, `first + 1` and so on up to `last`.
bool AreConsecutiveUpTo(const std::vector<int>& numbers, int last) {
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        if (numbers[index] != last - static_cast<int>(numbers.size() - 1 - index)) {
            return false;
        }
    }
    return !numbers.empty();
}

TEST_F(JournalTest, AJournalRemovedRenamedOrTruncatedWhileItIsWrittenGoesOnAtItsName) {
    const std::filesystem::path elsewhere = Folder.Path() / "kept.jsonl";
    const struct {
        const char* Name;
        std::function<void()> Change;
        /// CallCount until the next drop go to the file that is no longer at the name.
        int Kept;
    } changes[] = {
        {"removed", [&] { std::filesystem::remove(File); }, CallCount - 150},
        {"renamed", [&] { std::filesystem::rename(File, elsewhere); }, CallCount - 150},
        {"truncated", [&] { std::filesystem::resize_file(File, 0); }, CallCount},
    };
    for (const auto& [name, change, kept] : changes) {
        std::filesystem::remove(File);
        Journal journal(File, nullptr);
        FillNearlyToTheBound(journal);
        change();
        for (int call = 0; call < CallCount; ++call) {
            journal.Write("Caller", "call", {call});
        }

        const std::vector<int> calls = Journaled("Caller");
        EXPECT_GE(calls.size(), kept) << name;
        EXPECT_TRUE(AreConsecutiveUpTo(calls, CallCount - 1)) << name;
    }
    // The renamed file is left as it was.
    EXPECT_GT(std::filesystem::file_size(elsewhere), Journal::LargestFileBytes / 2);
}

// Its size is taken anew from the file when it is replaced, or every later call would replace it again.
TEST_F(JournalTest, AJournalTruncatedWhileItIsWrittenIsReplacedOnlyOnce) {
    Journal journal(File, nullptr);
    FillNearlyToTheBound(journal);
    std::filesystem::resize_file(File, 0);
    // Each replacement is a new file at the name.
    const auto identity = [this] {
        struct stat status {};
        stat(File.c_str(), &status);
        return status.st_ino;
    };
    int replacements = 0;
    for (int call = 0; call < CallCount; ++call) {
        const auto before = identity();
        journal.Write("Caller", "call", {call});
        replacements += identity() != before;
    }
    EXPECT_EQ(replacements, 1);
}

// Only ordinary threads make room, and one that is told of a handler's call does so.
TEST_F(JournalTest, HandlersLinesNearTheBoundAreAllKeptWhileTheirCallsAreAnnounced) {
    Journal journal(File, nullptr);
    const auto logQuit = journal.Prepare("Watchdog", "logQuit");
    ASSERT_TRUE(logQuit);
    FillNearlyToTheBound(journal);
    constexpr int Quits = 1000;
    for (int quit = 0; quit < Quits; ++quit) {
        journal.WriteFromHandler(*logQuit, quit);
        journal.Announce("Watchdog", "logQuit", {quit});
    }

    const std::vector<int> quits = Journaled("Watchdog");
    EXPECT_EQ(quits.size(), Quits);
    EXPECT_TRUE(AreConsecutiveUpTo(quits, Quits - 1));
}

// Only a handler that interrupts the drop's own thread has to write to the spare: one on another thread
// waits out the handover, which a busy processor may hold up for longer than the spare lasts.
TEST_F(JournalTest, AHandlerOnAnotherThreadWaitsOutAHandoverThatIsHeldUp) {
    // More than the spare holds, and written in far less than the hold lasts unless they wait.
    constexpr int Quits = 1000;
    constexpr auto Hold = std::chrono::milliseconds(20);
    device::JournalFile file(File);
    file.Open();
    std::atomic<int> written = 0;
    std::jthread handler;
    file.WhileHandingOver([&] {
        if (handler.joinable()) {
            return;
        }
        handler = std::jthread([&] {
            for (int quit = 0; quit < Quits; ++quit) {
                file.AppendFromHandler(fmt::format(R"({{"to":"Watchdog","call":"logQuit","args":[{}]}})"
                                                   "\n",
                                                   quit));
                written = quit + 1;
            }
        });
        for (const auto giveUp = std::chrono::steady_clock::now() + Hold;
             written < Quits && std::chrono::steady_clock::now() < giveUp;) {
            std::this_thread::yield();
        }
    });
    const std::string filler = fmt::format(R"({{"to":"Filler","call":"fill","args":["{}"]}})"
                                           "\n",
                                           std::string(10'000, 'x'));
    // Up to the first drop, which keeps what comes after it.
    while (!handler.joinable()) {
        file.Append(filler);
    }
    handler.join();

    const std::vector<int> quits = Journaled("Watchdog");
    EXPECT_EQ(quits.size(), Quits);
    EXPECT_TRUE(AreConsecutiveUpTo(quits, Quits - 1));
}

// Whatever keeps the file from being written, the journal goes on at its name soon after it is gone, and
// tells what it could not write meanwhile. Lines written to a file that is no longer at the name are not
// lost.
TEST_F(JournalTest, AJournalThatCannotBeWrittenIsWrittenAgainOnceWhatStoodInItsWayIsGone) {
    constexpr int Broken = 1000;
    constexpr int Mended = 1000;
    const std::filesystem::path elsewhere = Folder.Path() / "kept.jsonl";
    std::optional<FullDisk> disk;
    const struct {
        const char* Name;
        /// Nearly to the bound before it breaks, so that the next drop comes while it is broken.
        bool IsFilled;
        std::function<void()> Break;
        std::function<void()> Mend;
    } causes[] = {
        {"a folder at its name at a drop", true,
         [&] {
             std::filesystem::rename(File, elsewhere);
             std::filesystem::create_directory(File);
         },
         [&] { std::filesystem::remove(File); }},
        {"a full disk", true, [&] { disk.emplace(Journal::LargestFileBytes / 4); }, [&] { disk.reset(); }},
        {"a folder at its name from the start", false, [&] { std::filesystem::create_directory(File); },
         [&] { std::filesystem::remove(File); }},
    };
    for (const auto& [name, isFilled, breakIt, mend] : causes) {
        std::filesystem::remove(File);
        std::filesystem::remove(elsewhere);
        Journal journal(File, nullptr);
        if (isFilled) {
            FillNearlyToTheBound(journal);
        }
        breakIt();
        const auto logQuit = journal.Prepare("Watchdog", "logQuit");
        ASSERT_TRUE(logQuit) << name;
        for (int call = 0; call < Broken + Mended; ++call) {
            if (call == Broken) {
                mend();
            }
            journal.Write("Caller", "call", {call});
            journal.WriteFromHandler(*logQuit, call);
            journal.Announce("Watchdog", "logQuit", {call});
        }

        std::map<std::string_view, std::size_t> lost;
        for (const std::string_view to : {"Caller", "Watchdog"}) {
            const std::vector<int> journaled = Journaled(to);
            EXPECT_GE(journaled.size(), Mended - Journal::LongestRetryGapCalls) << name << ", " << to;
            EXPECT_TRUE(AreConsecutiveUpTo(journaled, Broken + Mended - 1)) << name << ", " << to;
            lost[to] = Broken + Mended - journaled.size() - JournaledIn(elsewhere, to).size();
        }
        EXPECT_THAT(TakeLog(LogLevel::Warning),
                    ElementsAre(HasSubstr("journal cannot be written"),
                                HasSubstr(fmt::format("lost {} calls and {} lines of signal handlers",
                                                      lost["Caller"], lost["Watchdog"]))))
            << name;
    }
}

// A fault that stays costs a try now and then, which for a drop is a rewrite of the newer half.
TEST_F(JournalTest, AJournalThatStaysUnwritableIsTriedAgainOnlyAtGapsThatGrow) {
    constexpr int Calls = 5000;
    Journal journal(File, nullptr);
    FillNearlyToTheBound(journal);
    std::filesystem::remove(File);
    std::filesystem::create_directory(File);
    // Each try of a drop begins with a new temporary. Its removals are watched too, since a creation that
    // follows another unread one would be taken for it.
    const Descriptor watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    ASSERT_GE(inotify_add_watch(watch.Number(), File.parent_path().c_str(), IN_CREATE | IN_DELETE), 0);
    for (int call = 0; call < Calls; ++call) {
        journal.Write("Caller", "call", {call});
    }

    int tries = 0;
    alignas(inotify_event) std::array<char, 65536> events{};
    for (ssize_t got = 0; (got = read(watch.Number(), events.data(), events.size())) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            tries += (event->mask & IN_CREATE) != 0 && event->len > 0 &&
                     Files::TemporaryOf(File).filename() == event->name;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    EXPECT_GE(tries, 2);
    // A try in each longest gap, and as many again in the gaps that lead up to it.
    EXPECT_LE(tries, 2 * Calls / Journal::LongestRetryGapCalls);
}

// A drop rewrites and syncs the file while handlers go on writing to it, and one that interrupts the drop's
// own thread as it hands the file over writes to the spare: what they write then fits, and all of it is kept.
// Between drops only ordinary threads make room, and a busy machine may keep this one from the processor for
// longer than a handler on another thread takes to fill what is left to it: the lines lost then are those
// that the file counts.
TEST_F(JournalTest, HandlersLinesWrittenWhileTheJournalDropsItsOlderHalfAreKeptInTheirOrder) {
    // Far fewer than the spare holds, and than the room that a drop leaves.
    constexpr int LinesAtEachStage = 20;
    constexpr int Drops = 3;
    constexpr auto Between = std::chrono::microseconds(20);
    device::JournalFile file(File);
    file.Open();
    int interruptions = 0;
    int drops = 0;
    const auto interrupt = [&] {
        for (int line = 0; line < LinesAtEachStage; ++line) {
            file.AppendFromHandler(HandlerLine("Interrupter", interruptions++));
        }
    };
    file.WhileCopying([&] {
        ++drops;
        interrupt();
    });
    file.WhileHandingOver(interrupt);
    std::atomic<bool> stopped = false;
    std::atomic<int> written = 0;
    std::thread handler([&] {
        for (int quit = 0; !stopped; ++quit) {
            file.AppendFromHandler(HandlerLine("Watchdog", quit));
            written = quit + 1;
            for (const auto next = std::chrono::steady_clock::now() + Between;
                 std::chrono::steady_clock::now() < next;) {
                std::this_thread::yield();
            }
        }
    });
    const std::string filler = fmt::format(R"({{"to":"Filler","call":"fill","args":["{}"]}})"
                                           "\n",
                                           std::string(10'000, 'x'));
    while (drops < Drops) {
        file.Append(filler);
    }
    stopped = true;
    handler.join();

    const std::vector<int> interrupting = Journaled("Interrupter");
    EXPECT_GE(interrupting.size(), 2 * LinesAtEachStage);
    EXPECT_TRUE(AreConsecutiveUpTo(interrupting, interruptions - 1)) << interrupting.size() << " kept";
    const std::vector<int> quits = Journaled("Watchdog");
    // The handler may not have had the processor after the drops, which then dropped its lines.
    if (!quits.empty()) {
        int missing = written - 1 - quits.back();
        bool isInOrder = true;
        for (std::size_t index = 1; index < quits.size(); ++index) {
            isInOrder = isInOrder && quits[index] > quits[index - 1];
            missing += quits[index] - quits[index - 1] - 1;
        }
        EXPECT_TRUE(isInOrder);
        // Those lost before the first that is kept count too, though their half would have been dropped.
        EXPECT_LE(missing, file.TakeLostToHandlers())
            << quits.size() << " of the last " << written << " are kept";
    }
}

}  // namespace
}  // namespace zezavedi::test
