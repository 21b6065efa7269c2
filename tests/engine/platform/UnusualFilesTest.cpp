/*
 * Puts FIFOs, folders, links and unreadable files where the engine expects its picture cache and
 * preferences, and checks that it still starts, draws and saves. The fixture first lets an engine
 * make a good picture and cache file, then closes it so that no other thread is left when a test
 * forks. Reset restores the plain files, a test spoils one of them, and Play runs two launches in
 * a child process through InChild, which turns a hang, a crash or a failed expectation into text.
 * An empty text means success.
 */
#include <array>
#include <csignal>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "engine/async/ThreadPool.h"
#include "engine/graphics/rendering/PictureCache.h"
#include "engine/graphics/rendering/PictureFiles.h"
#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 Size{120, 400};
constexpr int PatienceMilliseconds = 20'000;
// Valid preferences, and also the contents of the file elsewhere, where a write through a link
// would show as a difference.
constexpr std::string_view Kept = R"({"score":1})";

// Written to the asset file and also fingerprinted for the cache lookup, so both must use this
// same text. Its 30 by 100 units fill the 120 by 400 pixels of Size at four times the scale.
constexpr std::string_view Drawing =
    R"(<svg viewBox="0 0 30 100"><rect width="30" height="100" fill="#136B50"/>
    <circle cx="15" cy="50" r="12" fill="#fff" fill-opacity="0.5"/></svg>)";

/// Runs the check in a child of its own, so that a launch that hangs or crashes fails one case and not the
/// whole program. What the check returns is its failure.
std::string InChild(const std::function<std::string()>& check) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return "no pipe";
    }
    const Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);
    const pid_t child = fork();
    if (child == 0) {
        std::string failure;
        // No exception may leave the child, or it would go on through the test program's own
        // frames as a second copy of it.
        try {
            failure = check();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // The parent reads only after the child has ended, so the message has to fit into the
        // pipe's buffer.
        const ssize_t written = write(writing.Number(), failure.data(), failure.size());
        // Leaves without the destructors and exit handlers that the child copied from the parent,
        // whose files and buffers they would touch.
        _exit(written == std::ssize(failure) && failure.empty() ? 0 : 1);
    }
    // Closes the parent's own writing end. While it is open, the read below would wait for ever on
    // a child that wrote nothing.
    writing = Descriptor();
    // A process descriptor becomes readable when the process ends, which gives the wait a time
    // limit that waitpid lacks.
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
    std::string failure(4096, '\0');
    // A failed read gives -1, which counts as no text; the exit status then still reports
    // "failed".
    failure.resize(std::max<ssize_t>(0, read(reading.Number(), failure.data(), failure.size())));
    return failure.empty() && WEXITSTATUS(status) != 0 ? "failed" : failure;
}

struct Oddity {
    const char* Name;
    /// Puts it at the path; `elsewhere` is a regular file outside the data folder.
    std::function<void(const fs::path& path, const fs::path& elsewhere)> Place;
    bool NeedsUnprivileged = false;
};

const Oddity Oddities[] = {
    {"a FIFO", [](const fs::path& path, const fs::path&) { mkfifo(path.c_str(), 0600); }},
    {"a folder",
     [](const fs::path& path, const fs::path&) { Files::WriteDurably(path / "inside", "inside"); }},
    {"a link to a file elsewhere",
     [](const fs::path& path, const fs::path& elsewhere) { fs::create_symlink(elsewhere, path); }},
    {"a dangling link", [](const fs::path& path,
                           const fs::path& elsewhere) { fs::create_symlink(elsewhere / "nothing", path); }},
    // Left out for root, which reads it all the same.
    {"an unreadable file",
     [](const fs::path& path, const fs::path&) {
         Files::WriteDurably(path, Kept);
         chmod(path.c_str(), 0);
     },
     true},
};

/// A backdrop large enough to be kept in the cache, and the preference store, with all that the game could
/// find at their names.
class UnusualFilesTest : public EngineTest {
protected:
    UnusualFilesTest() {
        Settings.AssetFolders = {Folder.Path()};
        std::filesystem::create_directories(Folder.Path() / "pictures");
        std::ofstream(Folder.Path() / "pictures/backdrop.svg") << Drawing;
        Relaunch();
        Picture = PictureFiles::Rasterize(Sprite("backdrop"), Size);
        ThreadPool::WaitUntilIdle();
        // The cache file is written on the pool, so the wait has to come first; without the file,
        // value() throws.
        WholeCache = Files::Read(CacheFile, LargestTestFileBytes).value();
        // A child has only the thread that forks it, so no other may hold a lock then.
        TheEngine.reset();
    }

    /// In a child: a launch that shows the backdrop and saves, closes, and the next launch that finds both.
    std::string Play(const std::function<void()>& duringLaunch = {}) {
        return InChild([&] {
            std::string failures;
            // Gathers failures instead of stopping at the first, so one run names all that went
            // wrong.
            const auto expect = [&failures](bool holds, std::string_view what) {
                failures += holds ? "" : fmt::format("{}; ", what);
            };
            KillAndRelaunch();
            if (duringLaunch) {
                duringLaunch();
            }
            expect(PictureFiles::Rasterize(Sprite("backdrop"), Size).Texels == Picture.Texels,
                   "wrong picture");
            Preferences::SetInt("played", 1);
            expect(Preferences::Flush(), "preferences not written");
            // Taken while the engine still runs, and compared with the file once it is closed and
            // writes no more.
            const std::string saved = Preferences::ToJson(Preferences::Snapshot()) + '\n';
            // The picture is kept on the pool, whose work still queued at a close is let go.
            ThreadPool::WaitUntilIdle();
            Relaunch();

            // Asks the cache itself, because Rasterize would draw a missing picture anew and hide
            // the loss.
            const auto kept = PictureCache::Find("backdrop", PictureCache::FingerprintOf(Drawing), Size);
            expect(kept && kept->Texels == Picture.Texels, "picture not kept");
            expect(Preferences::GetInt("played") == 1, "preference lost");
            TheEngine.reset();
            // symlink_status does not follow links, so a link left at the name fails even if it
            // leads to the right text.
            expect(is_regular_file(symlink_status(PreferencesFile)) &&
                       Files::Read(PreferencesFile, LargestTestFileBytes) == saved,
                   "prefs.json not whole");
            expect(Files::Read(Elsewhere, LargestTestFileBytes) == Kept, "a file elsewhere changed");
            return failures;
        });
    }

    void Reset() {
        for (const fs::path& path : {CacheFile.parent_path(), PreferencesFile, Elsewhere.parent_path()}) {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
        // Also catches the temporary and the copies set aside by earlier cases, whose names begin
        // with prefs.json too.
        for (const auto& entry : fs::directory_iterator(Folder.Path())) {
            if (entry.path().filename().string().starts_with("prefs.json")) {
                fs::remove_all(entry.path());
            }
        }
        Files::WriteDurably(PreferencesFile, Kept);
        Files::WriteDurably(Elsewhere, Kept);
        // mkfifo and the symlink calls create no folders, so the cache folder has to be there
        // before an oddity is placed.
        fs::create_directories(CacheFile.parent_path());
    }

    // For Size this is backdrop.120x400.pixels, which has to match the name that PictureCache
    // gives the file.
    const fs::path CacheFile =
        Folder.Path() / fmt::format("cache/pictures/backdrop.{}x{}.pixels", Size.x, Size.y);
    const fs::path PreferencesFile = Settings.PreferencesFile;
    const fs::path Elsewhere = Folder.Path() / "elsewhere/file";
    Bitmap Picture;
    std::string WholeCache;
};

TEST_F(UnusualFilesTest, NothingAtANameTheGameOpensHangsOrEndsIt) {
    const fs::path names[] = {CacheFile, CacheFile.string() + ".tmp", PreferencesFile,
                              PreferencesFile.string() + ".tmp"};
    for (const fs::path& name : names) {
        for (const Oddity& oddity : Oddities) {
            if (oddity.NeedsUnprivileged && geteuid() == 0) {
                continue;
            }
            Reset();
            // Frees the name, since neither mkfifo nor create_symlink replaces what is already
            // there.
            fs::remove(name);
            oddity.Place(name, Elsewhere);
            EXPECT_EQ(Play(), "") << oddity.Name << " at " << name.filename();
        }
    }
}

TEST_F(UnusualFilesTest, APictureFileCutShortWhileItIsReadIsDamaged) {
    for (const std::size_t left : {std::size_t(0), WholeCache.size() / 2}) {
        Reset();
        // Reset removed the cache, so a whole file is put back for the launch to open and the hook
        // to shorten.
        Files::WriteDurably(CacheFile, WholeCache);
        // The hook is set inside the child and goes with it, so the next case starts without one.
        // Play still demands the right picture and a whole cache file afterwards.
        EXPECT_EQ(Play([left] {
                      PictureCache::BeforeReading(
                          [left](const fs::path& file) { truncate(file.c_str(), off_t(left)); });
                  }),
                  "")
            << left << " bytes left";
    }
}

}  // namespace
}  // namespace zezavedi::test
