// Whatever stands at a name that the game keeps in its data folder, the game starts, and loses nothing else.
#include <array>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "app/GameTest.h"
#include "engine/async/ThreadPool.h"
#include "engine/graphics/rendering/PictureCache.h"
#include "engine/graphics/rendering/PictureFiles.h"
#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "shell/flow/Loader.h"

namespace zezavedi::test {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 Size{120, 400};
constexpr int PatienceMilliseconds = 20'000;
constexpr std::size_t LongestReportBytes = 1 << 16;
constexpr std::uintmax_t HugeBytes = std::uintmax_t(1) << 40;
constexpr uid_t Nobody = 65534;

constexpr std::string_view Drawing =
    R"(<svg viewBox="0 0 30 100"><rect width="30" height="100" fill="#136B50"/>
    <circle cx="15" cy="50" r="12" fill="#fff" fill-opacity="0.5"/></svg>)";

/// Every name that the game keeps in its data folder, whether or not a short launch writes it.
constexpr std::string_view Names[] = {
    "prefs.json",
    "prefs.json.tmp",
    "device/id",
    "device/virtual-clock",
    "device/journal.jsonl",
    "device/appsflyer.json",
    "device/notifications.json",
    "device/permissions.json",
    "device/remote-config.json",
    "device/remote-config.json.tmp",
    "device/ump.json",
    "device/updates.json",
    "files/Vantor.data",
    "files/SCP.data",
    "files/cacheoverride.txt",
    "files/inter25.dat",
    "files/inter25",
    "files/impressionsData.json",
    "files/desiredImpressionsData.json",
    "files/conditions.et",
    "files/events.et",
    "cache/pictures/backdrop.pixels",
    "cache/pictures/backdrop.pixels.tmp",
};

/// Runs the check in a child of its own, so that a launch that hangs or crashes fails one case and not the
/// whole program. The child reports what the check returns.
std::string InChild(const std::function<std::string()>& check) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return "no pipe";
    }
    const Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);
    const pid_t child = fork();
    if (child == 0) {
        std::string report;
        try {
            report = check();
        } catch (const std::exception& error) {
            report = error.what();
        }
        report.resize(std::min(report.size(), LongestReportBytes));
        const ssize_t written = write(writing.Number(), report.data(), report.size());
        _exit(written == std::ssize(report) ? 0 : 1);
    }
    writing = Descriptor();
    const Descriptor process(static_cast<int>(syscall(SYS_pidfd_open, child, 0)));
    pollfd ended{.fd = process.Number(), .events = POLLIN, .revents = 0};
    if (poll(&ended, 1, PatienceMilliseconds) != 1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return "hung";
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return fmt::format("ended by signal {}", WTERMSIG(status));
    }
    if (WEXITSTATUS(status) != 0) {
        return fmt::format("exited with {}", WEXITSTATUS(status));
    }
    std::string report(LongestReportBytes, '\0');
    report.resize(std::max<ssize_t>(0, read(reading.Number(), report.data(), report.size())));
    return report;
}

/// Gives the folders to nobody, and becomes nobody, for whom a file that nobody may read is unreadable
/// indeed. Empty if that worked.
std::string BecomeNobody(const std::vector<fs::path>& folders, const fs::path& unreadable) {
    if (geteuid() == 0) {
        for (const fs::path& folder : folders) {
            lchown(folder.c_str(), Nobody, Nobody);
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.path() != unreadable) {
                    lchown(entry.path().c_str(), Nobody, Nobody);
                }
            }
        }
        if (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0 ||
            setresuid(Nobody, Nobody, Nobody) != 0) {
            return "cannot give up root";
        }
    }
    return Descriptor(open(unreadable.c_str(), O_RDONLY | O_NONBLOCK)).IsOpen() ? "the file is readable" : "";
}

struct Kind {
    const char* Name;
    /// Puts it at the path, where the seed's file may stand; `elsewhere` is a regular file outside the data
    /// folder.
    std::function<void(const fs::path& path, const fs::path& elsewhere)> Place;
    /// The game runs as one for whom the file at the path cannot be read.
    bool IsUnreadable = false;
    /// At the preference store's name, it gives the store the bytes of a whole one.
    bool LeadsToAFile = false;
    /// The share of its bytes that the file at the path keeps when it is cut short between being measured and
    /// being read.
    std::optional<double> LeftWhenRead;
};

std::vector<std::string> KeysOf(const std::string& store) {
    std::vector<std::string> keys;
    const nlohmann::json json = nlohmann::json::parse(store);
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    return keys;
}

void Replace(const fs::path& path) {
    fs::remove_all(path);
}

void KeepOrWrite(const fs::path& path) {
    if (!exists(symlink_status(path))) {
        Files::WriteDurably(path, R"({"score":1})");
    }
}

const Kind Kinds[] = {
    {.Name = "a FIFO",
     .Place =
         [](const fs::path& path, const fs::path&) {
             Replace(path);
             mkfifo(path.c_str(), 0600);
         }},
    {.Name = "a folder",
     .Place =
         [](const fs::path& path, const fs::path&) {
             Replace(path);
             Files::WriteDurably(path / "inside", "inside");
         }},
    {.Name = "a link to a file elsewhere",
     .Place =
         [](const fs::path& path, const fs::path& elsewhere) {
             Replace(path);
             fs::create_symlink(elsewhere, path);
         },
     .LeadsToAFile = true},
    {.Name = "a link to a FIFO elsewhere",
     .Place =
         [](const fs::path& path, const fs::path& elsewhere) {
             Replace(path);
             const fs::path fifo = elsewhere.parent_path() / "fifo";
             mkfifo(fifo.c_str(), 0600);
             fs::create_symlink(fifo, path);
         }},
    {.Name = "a link to /dev/zero",
     .Place =
         [](const fs::path& path, const fs::path&) {
             Replace(path);
             fs::create_symlink("/dev/zero", path);
         }},
    {.Name = "a link to itself",
     .Place =
         [](const fs::path& path, const fs::path&) {
             Replace(path);
             fs::create_symlink(path.filename(), path);
         }},
    {.Name = "a dangling link",
     .Place =
         [](const fs::path& path, const fs::path& elsewhere) {
             Replace(path);
             fs::create_symlink(elsewhere.parent_path() / "nothing", path);
         }},
    {.Name = "an unreadable file",
     .Place =
         [](const fs::path& path, const fs::path&) {
             KeepOrWrite(path);
             chmod(path.c_str(), 0);
         },
     .IsUnreadable = true},
    {.Name = "a huge sparse file",
     .Place =
         [](const fs::path& path, const fs::path&) {
             KeepOrWrite(path);
             fs::resize_file(path, HugeBytes);
         }},
    {.Name = "a file cut short while it is read",
     .Place = [](const fs::path& path, const fs::path&) { KeepOrWrite(path); },
     .LeftWhenRead = 0.5},
    {.Name = "a file emptied while it is read",
     .Place = [](const fs::path& path, const fs::path&) { KeepOrWrite(path); },
     .LeftWhenRead = 0},
};

/// A seed: the data folder of a player who has played two launches, with a backdrop large enough to be kept
/// in the picture cache. Each case starts from a copy of it, beside a file elsewhere that holds a copy of its
/// preference store.
class UnusualFilesTest : public GameTest {
protected:
    UnusualFilesTest() {
        OverrideAsset("pictures/backdrop.svg", Drawing);
        Picture = PictureFiles::Rasterize(Sprite("backdrop"), Size);
        ThreadPool::WaitUntilIdle();
        // A child has only the thread that forks it, so no other may hold a lock then.
        TheEngine.reset();
        Baseline();
        copy(Folder.Path(), Seed.Path(), fs::copy_options::recursive);
        ElsewhereBytes = Files::Read(PreferencesFile, LargestTestFileBytes).value_or("");

        Reset();
        Expected = Baseline();
        Reset();
        fs::remove(PreferencesFile);
        Afresh = Baseline();
    }

    /// The preferences after two launches in a child, from the data folder as it is.
    std::string Baseline() {
        const std::string stored = InChild([this] {
            PlayTwice();
            return Failures.empty() ? Preferences::ToJson(Preferences::Snapshot()) : "failed: " + Failures;
        });
        EXPECT_THAT(stored, testing::StartsWith("{"));
        return stored;
    }

    /// Two launches to the menu, each drawing the backdrop; the first saves a preference of its own, and the
    /// second is to find the backdrop in the cache. What is wrong is in `Failures`.
    void PlayTwice() {
        for (const bool isFirst : {true, false}) {
            KillAndRelaunch();
            Expect(AdvanceToScene(game::SceneNames::Menu), "the menu did not come");
            if (!isFirst) {
                const auto kept = PictureCache::Find("backdrop", PictureCache::FingerprintOf(Drawing), Size);
                Expect(kept && kept->Texels == Picture.Texels, "picture not kept");
            }
            Expect(PictureFiles::Rasterize(Sprite("backdrop"), Size).Texels == Picture.Texels,
                   "wrong picture");
            Preferences::SetInt("played", 1);
            Expect(Preferences::Flush(), "preferences not written");
            // The picture is kept on the pool, whose work still queued at a close is let go.
            ThreadPool::WaitUntilIdle();
            TheEngine->Close();
        }
    }

    /// In a child: the two launches with the kind at the name, and whether they kept all there was to keep.
    /// A store made afresh differs from another in the times that it has noted.
    std::string Play(const Kind& kind, const fs::path& path, const std::string& expected, bool isAfresh) {
        return InChild([&] {
            if (const std::optional<double> left = kind.LeftWhenRead) {
                const auto cut = [path, left](const fs::path& file) {
                    if (file.lexically_normal() == path) {
                        truncate(file.c_str(), static_cast<off_t>(double(fs::file_size(file)) * *left));
                    }
                };
                Files::BeforeReading(cut);
                PictureCache::BeforeReading(cut);
            }
            if (kind.IsUnreadable) {
                if (std::string refused = BecomeNobody({Folder.Path(), Settings.AssetFolders.front()}, path);
                    !refused.empty()) {
                    return refused;
                }
            }
            PlayTwice();
            const std::string stored = Preferences::ToJson(Preferences::Snapshot());
            Expect(isAfresh ? KeysOf(stored) == KeysOf(expected) : stored == expected,
                   fmt::format("preferences {} where {} were", stored, expected));
            Expect(!isAfresh || fs::exists(fs::symlink_status(PreferencesFile.string() + ".unreadable-1")),
                   "prefs.json not set aside");
            TheEngine.reset();
            Expect(is_regular_file(symlink_status(PreferencesFile)) &&
                       Files::Read(PreferencesFile, LargestTestFileBytes) == stored + '\n',
                   "prefs.json not whole");
            Expect(Files::Read(Elsewhere, LargestTestFileBytes) == ElsewhereBytes,
                   "a file elsewhere changed");
            return Failures;
        });
    }

    void Expect(bool holds, std::string_view what) { Failures += holds ? "" : fmt::format("{}; ", what); }

    /// Puts back the seed, and nothing beside it.
    void Reset() {
        for (const auto& entry : fs::directory_iterator(Folder.Path())) {
            if (entry.path() != Elsewhere.parent_path()) {
                fs::remove_all(entry.path());
            }
        }
        copy(Seed.Path(), Folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(Elsewhere.parent_path());
        Files::WriteDurably(Elsewhere, ElsewhereBytes);
    }

    const fs::path PreferencesFile = Settings.PreferencesFile;
    const fs::path Elsewhere = Folder.Path() / "elsewhere/file";
    const TemporaryFolder Seed;
    std::string ElsewhereBytes;
    /// The preferences after the two launches, from the seed's and from none.
    std::string Expected;
    std::string Afresh;
    std::string Failures;
    Bitmap Picture;
};

TEST_F(UnusualFilesTest, TheTableNamesEveryFileThatTheGameKeeps) {
    for (const auto& entry : fs::recursive_directory_iterator(Seed.Path())) {
        const std::string name = entry.path().lexically_relative(Seed.Path());
        if (entry.is_regular_file()) {
            EXPECT_THAT(Names, testing::Contains(name));
        }
    }
}

TEST_F(UnusualFilesTest, NothingAtANameTheGameKeepsHangsOrEndsItOrLosesAnythingElse) {
    for (const std::string_view name : Names) {
        const fs::path path = Folder.Path() / name;
        for (const Kind& kind : Kinds) {
            Reset();
            create_directories(path.parent_path());
            kind.Place(path, Elsewhere);
            const bool losesTheStore = path == PreferencesFile && !kind.LeadsToAFile;
            EXPECT_EQ(Play(kind, path, losesTheStore ? Afresh : Expected, losesTheStore), "")
                << kind.Name << " at " << name;
        }
    }
}

}  // namespace
}  // namespace zezavedi::test
