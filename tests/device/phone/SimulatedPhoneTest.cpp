/*
 * Tests the simulated phone itself: how a profile is laid over a device's defaults, what outlasts
 * a launch, and how the journal stays within its bound and away from whatever else stands at its
 * name. Several tests put files into the phone's folder or beside it and then launch again, since
 * it is the launch that cleans up, reads the memory and opens the journal. The last test does
 * without the fixture and lets a phone thread run on the real clock.
 */
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "support/PhoneTest.h"

namespace zezavedi::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

using SimulatedPhone = PhoneTest;

TEST_F(SimulatedPhone, AProfileStatesOnlyWhatDiffersFromTheDefault) {
    // Taken before the phone starts, and compared exactly below: the test's clock does not move by
    // itself, so the offset of -60 seconds is the whole difference.
    const Clock::Instant start = Clock::Now();
    StartPhone(
        R"({"screen": {"width": 1000}, "network": "none", "clockOffsetSeconds": -60, "language": "de"})",
        "notch-phone");

    // The width comes from the JSON; the height, which it does not mention, comes from the named
    // device.
    EXPECT_EQ(Screen::Size(), Vec2(1000, 2400));
    EXPECT_EQ(Screen::Info().Dpi, 420);
    EXPECT_GT(Screen::Info().UnsafeEdges.Top, 0);
    EXPECT_EQ(Application::Reachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::Info().SystemLanguage, "de");
    EXPECT_EQ(Clock::Now(), start - std::chrono::minutes(1));
}

TEST_F(SimulatedPhone, AMalformedMemberIsNamed) {
    // Each message gives the path to the member, through the nested objects down to the wrong
    // value. Text that is not JSON at all has no member to name, so the line is given instead: the
    // stray comma is on the second.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"screen": {"width": 0}})", "screen.width must be from 100 to 8192"},
        {R"({"screen": 3})", "screen must be an object"},
        {R"({"apiLevel": 3.5})", "apiLevel must be a whole number"},
        {R"({"network": "pigeon"})", R"(network must be one of "wifi", "carrier", "none")"},
        {R"({"calls": {"A.b": {"delay": -1}}})", "calls.A.b.delay must be a number of seconds"},
        {R"({"calls": {"A": {}}})", "calls.A must be named"},
        {"[]", "must be a JSON object"},
        {"{\n,", "line 2"},
    };
    for (const auto& example : cases) {
        EXPECT_THAT([&] { StartPhone(example.first); },
                    ThrowsMessage<device::MalformedSection>(HasSubstr(example.second)));
    }
}

TEST_F(SimulatedPhone, ItsIdAndItsMemoryOutlastALaunch) {
    const std::string id = Application::Info().DeviceId;
    ThePhone().Remember("notes", {{"count", 2}, {"items", sdk::JavaArray{sdk::JavaMap{{"text", "é"}}}}});
    // Stands for a memory file that was cut off. Recalling it below has to give an empty memory,
    // not an error.
    Files::WriteDurably(ThePhone().Folder() / "damaged.json", "{");
    // An id drawn anew from another seed would differ, so finding the same one shows that it was
    // kept.
    Settings.Seed = 99;
    KillAndRelaunch();

    EXPECT_EQ(Application::Info().DeviceId, id);
    EXPECT_EQ(ThePhone().Recall("notes").Int("count"), 2);
    EXPECT_EQ(ThePhone().Recall("notes").Children("items").at(0).Text("text"), "é");
    EXPECT_THAT(ThePhone().Recall("damaged").Keys(), testing::IsEmpty());
}

TEST_F(SimulatedPhone, ALaunchRemovesWhatKilledWritesOfThePhoneLeftAndNothingElse) {
    namespace fs = std::filesystem;
    const fs::path folder = ThePhone().Folder();
    const fs::path elsewhere = Folder.Path() / "elsewhere";
    // Temporaries of files that the phone writes itself, which a kill in the middle of a write
    // leaves behind.
    const fs::path left[] = {"notes.json.tmp", "journal.jsonl.tmp", "id.tmp", "tickets/1.json.tmp"};
    // These look similar but are not the phone's: a different extension, a ticket without a
    // number, or a numbered file in a folder that is not the tickets'. A cleanup that went by
    // ".tmp" alone would delete four of them.
    const fs::path theirs[] = {"notes.txt", "notes.txt.tmp", "photo.jpg.tmp", "tickets/draft.tmp",
                               "sub/1.json.tmp"};
    // The folder itself may be a link to another's, which then serves as the phone's folder; and tickets'
    // folder, below it, a link to a folder whose files are never the phone's.
    for (const bool isLinked : {false, true}) {
        SCOPED_TRACE(isLinked ? "a link to another folder" : "the phone's own folder");
        const fs::path place = isLinked ? elsewhere / "phone" : folder;
        if (isLinked) {
            // The real folder has to go first, since a link cannot be created at a name that is
            // taken.
            fs::remove_all(folder);
            fs::create_directories(place);
            fs::create_directory_symlink(place, folder);
        }
        for (const fs::path& file : left) {
            Files::WriteDurably(place / file, R"({"count": 2, "cut off in the mid)");
        }
        for (const fs::path& file : theirs) {
            Files::WriteDurably(place / file, "another's");
        }
        KillAndRelaunch();

        for (const fs::path& file : left) {
            EXPECT_FALSE(exists(place / file)) << file;
        }
        for (const fs::path& file : theirs) {
            EXPECT_EQ(Files::Read(place / file, 100), "another's") << file;
        }
        // The name is one that would be removed from a real tickets folder. Here it is reached
        // only through a link, so the launch has to leave it alone.
        Files::WriteDurably(elsewhere / "tickets/2.json.tmp", "another's");
        fs::remove_all(place / "tickets");
        fs::create_directory_symlink(elsewhere / "tickets", place / "tickets");
        KillAndRelaunch();
        EXPECT_EQ(Files::Read(elsewhere / "tickets/2.json.tmp", 100), "another's");
        fs::remove(place / "tickets");
    }
}

TEST_F(SimulatedPhone, TheJournalKeepsItsNewestLinesWhole) {
    const std::string filler(50'000, 'x');
    for (int count = 0; count < 50; ++count) {
        ThePhone().Receive("Filler", "fill", {filler});
    }
    // A line twice as long as the bound can never fit. The check of the size below shows that it
    // was not written, and the check of the beginning that the lines before it were not given up
    // for it.
    ThePhone().Receive("Filler", "flood", {std::string(2 * device::Journal::LargestFileBytes, 'x')});
    Relaunch();
    Links::Open("https://example.com/");

    const std::string journal = *Files::Read(ThePhone().Folder() / "journal.jsonl", LargestTestFileBytes);
    EXPECT_LE(journal.size(), device::Journal::LargestFileBytes);
    // The file begins at the start of a line, so the older part was cut off between two lines and
    // not within one.
    EXPECT_THAT(journal.substr(0, 100), StartsWith(R"({"to":"Filler","call":"fill","args":["xxx)"));
    EXPECT_TRUE(journal.ends_with(R"({"to":"Application","call":"OpenURL","args":["https://example.com/"]})"
                                  "\n"));
}

TEST_F(SimulatedPhone, CallsJournaledFromASignalHandlerKeepToTheJournalsBoundAndItsLines) {
    const std::filesystem::path file = Folder.Path() / "journal.jsonl";
    device::Journal journal(file, nullptr);
    // Done ahead in ordinary code, because a signal handler may not allocate memory or take locks;
    // it then has only the number to add.
    const auto logQuit = journal.Prepare("Watchdog", "logQuit");
    ASSERT_TRUE(logQuit);
    const std::string filler(50'000, 'x');
    // Far more than the room that ordinary calls leave, each time.
    for (int round = 0; round < 3; ++round) {
        for (int count = 0; count < 30; ++count) {
            journal.Write("Filler", "fill", {filler});
        }
        // Up to 50 bytes a line, so about 250 kB a round. The argument is negated to have the
        // handler write a minus sign as well.
        for (int quit = 0; quit < 5000; ++quit) {
            journal.WriteFromHandler(*logQuit, -quit);
        }
        // Measured before another ordinary call can make room, so the handler's lines have to
        // respect the bound by themselves.
        EXPECT_LE(std::filesystem::file_size(file), device::Journal::LargestFileBytes) << round;
    }
    // The order matters: the ordinary call makes room in a file that the handler's lines may have
    // filled, so that the handler's line after it fits.
    journal.Write("Watchdog", "logQuit", {-1});
    journal.WriteFromHandler(*logQuit, -1);

    const std::string text = *Files::Read(file, LargestTestFileBytes);
    EXPECT_LE(text.size(), device::Journal::LargestFileBytes);
    EXPECT_THAT(text, HasSubstr(R"({"to":"Filler","call":"fill","args":["xxx)"));
    // A handler writes the very line of an ordinary call.
    const std::string line = R"({"to":"Watchdog","call":"logQuit","args":[-1]})"
                             "\n";
    EXPECT_TRUE(text.ends_with(line + line));
}

/// Should anything wait for a reader of the FIFO, opens it for reading after a while, so that the test fails
/// instead of hanging.
class FifoRescue {
public:
    explicit FifoRescue(const std::filesystem::path& fifo)
        : _thread([this, fifo] {
              std::unique_lock lock(_mutex);
              if (!_ended.wait_for(lock, std::chrono::seconds(10), [this] { return _done; })) {
                  // A writer that opens a FIFO blocks until there is a reader, so this sets it
                  // free. O_NONBLOCK keeps this thread from blocking in turn when there is no
                  // writer.
                  _reader = Descriptor(open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
              }
          }) {}
    FifoRescue(const FifoRescue&) = delete;
    FifoRescue& operator=(const FifoRescue&) = delete;
    ~FifoRescue() { End(); }

    /// Whether it had to.
    bool End() {
        {
            // Set under the lock, so that the thread cannot miss it between testing the flag and
            // going to sleep.
            const std::scoped_lock lock(_mutex);
            _done = true;
        }
        _ended.notify_all();
        // A test calls this itself and the destructor calls it again, when the thread has already
        // been joined.
        if (_thread.joinable()) {
            _thread.join();
        }
        // Read without the lock, which is fine only after the join: the thread that might set it
        // has ended.
        return _reader.IsOpen();
    }

private:
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _done = false;
    Descriptor _reader;
    // Declared last because it starts in the constructor and uses the members above, which have to
    // exist by then.
    std::thread _thread;
};

TEST_F(SimulatedPhone, TheJournalNeitherWaitsForNorWritesThroughWhatStandsAtItsName) {
    const std::filesystem::path journal = ThePhone().Folder() / "journal.jsonl";
    const std::filesystem::path elsewhere = Folder.Path() / "elsewhere";
    Files::WriteDurably(elsewhere, "");
    const std::pair<const char*, std::function<void()>> oddities[] = {
        {"a FIFO", [&] { mkfifo(journal.c_str(), 0600); }},
        {"a link", [&] { std::filesystem::create_symlink(elsewhere, journal); }},
    };
    for (const auto& [name, place] : oddities) {
        std::filesystem::remove(journal);
        place();
        FifoRescue rescue(journal);
        // The launch opens the journal anew and so meets what was just placed at its name.
        KillAndRelaunch();
        ThePhone().Receive("Caller", "call", {});

        // Ended before the other checks: true would mean that the launch or the call hung for ten
        // seconds until the rescue opened the FIFO.
        EXPECT_FALSE(rescue.End()) << name;
        EXPECT_EQ(Files::Read(elsewhere, LargestTestFileBytes), "") << name;
        EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("journal cannot be written"))) << name;
    }
}

TEST(PhoneThread, OnTheRealClockItWorksUnaskedInTheOrderOfDueTimes) {
    const Engine engine({});
    std::vector<int> order;
    std::promise<void> done;
    device::PhoneThread thread;
    // Due in an hour and posted first, so it would come first if the order of posting counted.
    // Stop neither waits for it nor runs it, and 3 never appears.
    thread.Post([&] { order.push_back(3); }, 3600);
    thread.Post([&] {
        thread.Post([&] { order.push_back(1); });
        // Posted from a task on the thread itself, so that both are queued before either can run.
        // This one is due a millisecond later and fulfils the promise last, after which both
        // numbers are in place.
        thread.Post([&] { order.push_back(2), done.set_value(); }, 0.001);
    });
    done.get_future().wait();
    thread.Stop();
    EXPECT_THAT(order, ElementsAre(1, 2));
}

}  // namespace
}  // namespace zezavedi::test
