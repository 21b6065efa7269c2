// Whatever stands at a name that the game keeps in its data folder, the game starts, and loses nothing else.
#include <array>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <span>

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <linux/capability.h>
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
    "cache/pictures/backdrop.120x400.pixels",
    "cache/pictures/backdrop.120x400.pixels.tmp",
};

/// A check that runs in a child of its own, so that a launch that hangs or crashes fails one case and not the
/// whole program. The child reports what the check returns.
class Child {
public:
    explicit Child(const std::function<std::string()>& check) {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            return;
        }
        _reading = Descriptor(ends[0]);
        Descriptor writing(ends[1]);
        _pid = fork();
        if (_pid == 0) {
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
        _process = Descriptor(static_cast<int>(syscall(SYS_pidfd_open, _pid, 0)));
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// What the check returned, or how the child ended. Waits for it, but not for ever.
    std::string Report() const {
        if (!_process.IsOpen()) {
            return "no child";
        }
        pollfd ended{.fd = _process.Number(), .events = POLLIN, .revents = 0};
        if (poll(&ended, 1, PatienceMilliseconds) != 1) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
            return "hung";
        }
        int status = 0;
        waitpid(_pid, &status, 0);
        if (WIFSIGNALED(status)) {
            return fmt::format("ended by signal {}", WTERMSIG(status));
        }
        if (WEXITSTATUS(status) != 0) {
            return fmt::format("exited with {}", WEXITSTATUS(status));
        }
        std::string report(LongestReportBytes, '\0');
        report.resize(std::max<ssize_t>(0, read(_reading.Number(), report.data(), report.size())));
        return report;
    }

private:
    pid_t _pid = -1;
    Descriptor _reading;
    Descriptor _process;
};

/// Without the capabilities that read and search whatever the permissions say, for which a file that nobody
/// may read would be readable all the same. False if they are still there.
constexpr std::uint32_t RightsToReadAnything = 1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH;

bool DropTheRightToReadAnything() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    if (syscall(SYS_capget, &header, sets.data()) != 0) {
        return false;
    }
    sets[0].effective &= ~RightsToReadAnything;
    sets[0].permitted &= ~RightsToReadAnything;
    sets[0].inheritable &= ~RightsToReadAnything;
    return syscall(SYS_capset, &header, sets.data()) == 0;
}

/// What the child still holds of the rights that it gave up, as the kernel tells it: empty if nothing. A
/// child that kept them would read the unreadable file, and the case would pass without testing anything.
std::string WhatIsKept(uid_t owner, bool wasRoot) {
    uid_t real = 0;
    uid_t effective = 0;
    uid_t saved = 0;
    if (getresuid(&real, &effective, &saved) != 0) {
        return "cannot tell who the child is";
    }
    if (wasRoot && owner != 0 && (real != owner || effective != owner || saved != owner)) {
        return fmt::format("the child is still uid {}, {} and {} where it is to be {}", real, effective,
                           saved, owner);
    }
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    if (syscall(SYS_capget, &header, sets.data()) != 0) {
        return "cannot tell the child's capabilities";
    }
    if (((sets[0].effective | sets[0].permitted | sets[0].inheritable) & RightsToReadAnything) != 0) {
        return "the child still has the capabilities to read anything";
    }
    return "";
}

/// Becomes the owner of the shipped assets, who can reach them wherever the checkout is, and gives that owner
/// the folders, but for the file that is to be unreadable: nobody may read it, and without the capabilities
/// above not even its owner can. Empty if that worked.
std::string GiveUpReading(const std::vector<fs::path>& folders, const fs::path& unreadable,
                          const fs::path& shipped) {
    struct stat owner {};
    if (stat(shipped.c_str(), &owner) != 0) {
        return "cannot find who owns the assets";
    }
    const bool wasRoot = geteuid() == 0;
    if (wasRoot && owner.st_uid != 0) {
        for (const fs::path& folder : folders) {
            lchown(folder.c_str(), owner.st_uid, owner.st_gid);
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.path() != unreadable) {
                    lchown(entry.path().c_str(), owner.st_uid, owner.st_gid);
                }
            }
        }
        if (setgroups(0, nullptr) != 0 || setresgid(owner.st_gid, owner.st_gid, owner.st_gid) != 0 ||
            setresuid(owner.st_uid, owner.st_uid, owner.st_uid) != 0) {
            return "cannot become the owner of the assets";
        }
    }
    if (!DropTheRightToReadAnything()) {
        return "cannot give up the right to read anything";
    }
    if (std::string kept = WhatIsKept(owner.st_uid, wasRoot); !kept.empty()) {
        return kept;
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

/// Without the waits of a durable write, which the cases need not.
void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file) << bytes;
}

void Replace(const fs::path& path) {
    fs::remove_all(path);
}

void KeepOrWrite(const fs::path& path) {
    if (!exists(symlink_status(path))) {
        WriteFile(path, R"({"score":1})");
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
             create_directory(path);
             WriteFile(path / "inside", "inside");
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
/// in the picture cache. Each case starts from a copy of it in a place of its own, beside a file elsewhere
/// that holds a copy of its preference store, and several cases run at once.
class UnusualFilesTest : public GameTest {
protected:
    static constexpr std::size_t CasesAtOnce = 4;

    struct Case {
        std::string_view Name;
        const Kind* What;
    };

    UnusualFilesTest() {
        OverrideAsset("pictures/backdrop.svg", Drawing);
        Picture = PictureFiles::Rasterize(Sprite("backdrop"), Size);
        ThreadPool::WaitUntilIdle();
        // A child has only the thread that forks it, so no other may hold a lock then.
        TheEngine.reset();
        Baseline();
        copy(Folder.Path(), Seed.Path(), fs::copy_options::recursive);
        ElsewhereBytes = Files::Read(Folder.Path() / "prefs.json", LargestTestFileBytes).value_or("");

        const fs::path& place = Places.front().Path();
        Reset(place);
        DataFolder = place;
        Expected = Baseline();
        Reset(place);
        fs::remove(place / "prefs.json");
        Afresh = Baseline();
    }

    /// The preferences after two launches in a child, from the data folder as it is.
    std::string Baseline() {
        const std::string stored = Child([this] {
                                       PlayTwice();
                                       return Failures.empty() ? Preferences::ToJson(Preferences::Snapshot())
                                                               : "failed: " + Failures;
                                   }).Report();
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

    /// Puts the kind at the name in the place, and starts the two launches there in a child, which checks
    /// that they kept all there was to keep. A store made afresh differs from another in the times that it
    /// has noted.
    std::unique_ptr<Child> Play(const Case& test, const fs::path& place) {
        Reset(place);
        const fs::path path = place / test.Name;
        create_directories(path.parent_path());
        test.What->Place(path, place / ElsewhereName);
        const fs::path preferences = place / "prefs.json";
        const bool isAfresh = path == preferences && !test.What->LeadsToAFile;
        return std::make_unique<Child>([&, path, preferences, isAfresh] {
            DataFolder = place;
            if (const std::optional<double> left = test.What->LeftWhenRead) {
                const auto cut = [path, left](const fs::path& file) {
                    if (file.lexically_normal() == path) {
                        truncate(file.c_str(), static_cast<off_t>(double(fs::file_size(file)) * *left));
                    }
                };
                Files::BeforeReading(cut);
                PictureCache::BeforeReading(cut);
            }
            if (test.What->IsUnreadable) {
                if (std::string refused = GiveUpReading({place, Settings.AssetFolders.front()}, path,
                                                        Settings.AssetFolders.back());
                    !refused.empty()) {
                    return refused;
                }
            }
            PlayTwice();
            const std::string stored = Preferences::ToJson(Preferences::Snapshot());
            const std::string& expected = isAfresh ? Afresh : Expected;
            Expect(isAfresh ? KeysOf(stored) == KeysOf(expected) : stored == expected,
                   fmt::format("preferences {} where {} were", stored, expected));
            Expect(!isAfresh || fs::exists(fs::symlink_status(preferences.string() + ".unreadable-1")),
                   "prefs.json not set aside");
            TheEngine.reset();
            Expect(is_regular_file(symlink_status(preferences)) &&
                       Files::Read(preferences, LargestTestFileBytes) == stored + '\n',
                   "prefs.json not whole");
            Expect(Files::Read(place / ElsewhereName, LargestTestFileBytes) == ElsewhereBytes,
                   "a file elsewhere changed");
            return Failures;
        });
    }

    void Expect(bool holds, std::string_view what) { Failures += holds ? "" : fmt::format("{}; ", what); }

    /// Puts a copy of the seed there, and nothing beside it but the file elsewhere.
    void Reset(const fs::path& place) const {
        for (const auto& entry : fs::directory_iterator(place)) {
            fs::remove_all(entry.path());
        }
        copy(Seed.Path(), place, fs::copy_options::recursive);
        create_directories((place / ElsewhereName).parent_path());
        WriteFile(place / ElsewhereName, ElsewhereBytes);
    }

    static constexpr std::string_view ElsewhereName = "elsewhere/file";
    const TemporaryFolder Seed;
    const std::array<TemporaryFolder, CasesAtOnce> Places;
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
    std::vector<Case> cases;
    for (const std::string_view name : Names) {
        for (const Kind& kind : Kinds) {
            cases.push_back({name, &kind});
        }
    }
    for (std::size_t first = 0; first < cases.size(); first += CasesAtOnce) {
        const std::span batch = std::span(cases).subspan(first, std::min(CasesAtOnce, cases.size() - first));
        std::vector<std::unique_ptr<Child>> children;
        for (std::size_t index = 0; index < batch.size(); ++index) {
            children.push_back(Play(batch[index], Places[index].Path()));
        }
        for (std::size_t index = 0; index < batch.size(); ++index) {
            EXPECT_EQ(children[index]->Report(), "")
                << batch[index].What->Name << " at " << batch[index].Name;
        }
    }
}

}  // namespace
}  // namespace zezavedi::test
