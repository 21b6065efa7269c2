/*
 * Reads whole regular files, and replaces a file by writing a temporary beside it, syncing that,
 * renaming it over the file and syncing the folder. A write first shares the seals' lock and ends
 * quietly if a sealed folder covers its path; then it takes its turn for that one file and works
 * through a descriptor of the folder. Sealing takes the same lock alone, so it waits for writes
 * under way, and later ones see the seal. Clearing up takes the same turn, so it cannot remove a
 * temporary that this launch is still writing.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/base/PerLaunch.h"
#include "engine/platform/Folders.h"

namespace zezavedi::Files {
namespace {

constexpr std::size_t ChunkBytes = 65536;
// A replaced file ends up with this mode too, whatever it had before, since the temporary itself
// takes over the name.
constexpr mode_t OwnerOnly = 0600;
constexpr std::string_view TemporaryEnding = ".tmp";

// A write takes Mutex first and holds it to its end, while WritingMutex is held only for the
// moment in which the set changes. Keep that order, and do not hold WritingMutex during a write,
// or writes of different files would wait for each other.
struct Seals {
    /// Every write shares it.
    std::shared_mutex Mutex;
    std::vector<std::filesystem::path> Folders;

    /// The files being written. Two writes of one file would share its temporary, so the later one waits.
    std::mutex WritingMutex;
    std::condition_variable WritingDone;
    std::set<std::filesystem::path> Writing;

    // Compares step by step, not by leading characters. With /data/cache sealed, /data/cache/a/b
    // becomes a/b and is covered, and so is the folder itself, which becomes a single dot;
    // /data/cache2 becomes ../cache2 and is not. The caller holds Mutex.
    bool Cover(const std::filesystem::path& file) const {
        return std::ranges::any_of(Folders, [&file](const std::filesystem::path& folder) {
            const std::filesystem::path way = absolute(file).lexically_normal().lexically_relative(folder);
            return *way.begin() != "..";
        });
    }
};

// The reason comes from errno, so nothing that may set errno belongs between the call that failed
// and this one.
void Check(bool succeeded, const std::filesystem::path& path) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category(), path.string());
    }
}

struct ReadHook {
    std::function<void(const std::filesystem::path&)> BeforeReading;
};

/// Holds one file for a write from this launch.
class Writing {
public:
    Writing(Seals& seals, std::filesystem::path file) : _seals(seals), _file(std::move(file)) {
        std::unique_lock lock(_seals.WritingMutex);
        // The wait gives up the lock while it sleeps, so that the write that holds the file can
        // take its name out of the set.
        _seals.WritingDone.wait(lock, [this] { return !_seals.Writing.contains(_file); });
        _seals.Writing.insert(_file);
    }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    ~Writing() {
        {
            const std::scoped_lock lock(_seals.WritingMutex);
            _seals.Writing.erase(_file);
        }
        // Wakes all, because the waiters may want different files: a single wake could go to one
        // whose file is still taken, and the one that could go on would sleep.
        _seals.WritingDone.notify_all();
    }

private:
    Seals& _seals;
    const std::filesystem::path _file;
};

// Whatever stands at the temporary name is left from a write that stopped, or is not ours: a FIFO there
// would block the open, and a link would lead the bytes elsewhere. So it goes, and the file is made anew.
void WriteAndSync(const Descriptor& folder, const std::string& name, std::string_view bytes,
                  const std::filesystem::path& shown) {
    // Once the name is cleared, O_EXCL makes the open fail if something appears there again in
    // between, instead of writing into it.
    Folders::RemoveAll(folder, name);
    const Descriptor out(openat(folder.Number(), name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK,
                                OwnerOnly));
    Check(out.IsOpen(), shown);
    while (!bytes.empty()) {
        const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
        Check(written >= 0 || errno == EINTR, shown);
        // A write may take only a part of the bytes; the rest goes into the next round. After an
        // interrupted call nothing is dropped and the same bytes are tried again.
        bytes.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
    // The bytes must be on the disk before the rename. Otherwise a power failure could leave the
    // final name on a file whose contents never arrived.
    Check(fsync(out.Number()) == 0, shown);
}

// A rename is only on the disk once its folder is.
void WriteInFolder(const Descriptor& folder, const std::filesystem::path& file, std::string_view bytes) {
    const std::string name = file.filename().string();
    const std::string temporary = TemporaryOf(name).string();
    try {
        WriteAndSync(folder, temporary, bytes, TemporaryOf(file));
        Check(renameat(folder.Number(), temporary.c_str(), folder.Number(), name.c_str()) == 0, file);
    } catch (const std::system_error&) {
        // The exception already carries its error code, so whatever this call does to errno is not
        // seen by the caller.
        unlinkat(folder.Number(), temporary.c_str(), 0);
        throw;
    }
    Check(fsync(folder.Number()) == 0, file.parent_path());
}

// Gives different spellings of a path one key in the set of files being written: from /data,
// x/../save.json and save.json both become /data/save.json.
std::filesystem::path Whole(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::absolute(file, ignored).lexically_normal();
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file, std::size_t mostBytes) {
    const ReadableFile in = OpenToRead(file);
    if (!in.IsOpen() || in.Size > mostBytes) {
        return std::nullopt;
    }
    // Comes after the open and the measuring, so that a test can change the file when its old size
    // is already taken.
    if (const auto& hook = PerLaunch<ReadHook>().BeforeReading) {
        hook(file);
    }
    // Straight into a string of the file's size, and on to the end of a file that grows meanwhile, or of one
    // that tells no size, as those of /proc do; but never past the most that its kind holds.
    std::string bytes(in.Size, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > mostBytes) {
                return std::nullopt;
            }
            // The one byte past the limit tells a full file from one too large. With a limit of
            // 150 and a size of 100, the buffer grows to 151; a file that ends at 150 is returned,
            // and one that fills all 151 is refused in the next round. The buffer always grows
            // here, so a count of 0 means the end of the file and not an empty request.
            bytes.resize(std::min(filled + ChunkBytes, mostBytes + 1));
        }
        const ssize_t count = read(in.In.Number(), bytes.data() + filled, bytes.size() - filled);
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    bytes.resize(filled);
    return bytes;
}

ReadableFile OpenToRead(const std::filesystem::path& file) {
    // Without O_NONBLOCK a FIFO's open waits for a writer, for good if none comes.
    Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    // Asks the open descriptor, not the path, so what was checked is what will be read, even if
    // the name is given to something else meanwhile.
    if (!in.IsOpen() || fstat(in.Number(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return ReadableFile();
    }
    return {std::move(in), static_cast<std::size_t>(status.st_size)};
}

// One call may return fewer bytes than asked for, so it goes on until the span is full. An empty
// span succeeds without reading.
bool ReadFully(const Descriptor& in, std::span<std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = read(in.Number(), bytes.data(), bytes.size());
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

std::filesystem::path TemporaryOf(const std::filesystem::path& file) {
    // The ending is added to the whole name, so save.json becomes save.json.tmp and stays in the
    // same folder, as a rename needs to stay within one file system.
    return file.string().append(TemporaryEnding);
}

std::optional<std::filesystem::path> WrittenThrough(const std::filesystem::path& temporary) {
    const std::string name = temporary.filename().string();
    // A name that is nothing but the ending belongs to no file: save.json.tmp gives save.json, but
    // .tmp alone gives nothing.
    if (name.size() <= TemporaryEnding.size() || !name.ends_with(TemporaryEnding)) {
        return std::nullopt;
    }
    return temporary.parent_path() / name.substr(0, name.size() - TemporaryEnding.size());
}

void WriteDurably(const std::filesystem::path& file, std::string_view bytes) {
    Seals& seals = PerLaunch<Seals>();
    const std::shared_lock lock(seals.Mutex);
    // Asked before any folder is made, so a dropped write does not bring back a folder that was
    // wiped.
    if (seals.Cover(file)) {
        return;
    }
    const std::filesystem::path whole = Whole(file);
    std::filesystem::create_directories(whole.parent_path());
    const Descriptor folder(open(whole.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Check(folder.IsOpen(), whole.parent_path());
    const Writing writing(seals, whole);
    WriteInFolder(folder, file, bytes);
}

void WriteDurably(const std::filesystem::path& top, const std::filesystem::path& name,
                  std::string_view bytes) {
    Seals& seals = PerLaunch<Seals>();
    const std::shared_lock lock(seals.Mutex);
    const std::filesystem::path file = top / name;
    if (seals.Cover(file)) {
        return;
    }
    // Only the folders of the name are walked without following links; the top may be a link
    // itself.
    const Descriptor folder = Folders::Open(top, name.parent_path(), true);
    Check(folder.IsOpen(), file.parent_path());
    const Writing writing(seals, Whole(file));
    WriteInFolder(folder, file, bytes);
}

ReadableFile OpenToRead(const Descriptor& folder, const std::string& name) {
    Descriptor in(
        openat(folder.Number(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (!in.IsOpen() || fstat(in.Number(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return ReadableFile();
    }
    return {std::move(in), static_cast<std::size_t>(status.st_size)};
}

void ClearInterruptedWrite(const std::filesystem::path& file) {
    const std::filesystem::path whole = Whole(file);
    // Taken before the folder is looked at. If a write of this launch was under way, its temporary
    // has been renamed or removed by the time this goes on.
    const Writing writing(PerLaunch<Seals>(), whole);
    const Descriptor folder(open(whole.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Folders::RemoveFile(folder, TemporaryOf(whole.filename()).string());
}

void ClearInterruptedWrites(const std::filesystem::path& top, const std::filesystem::path& name,
                            const std::function<bool(std::string_view file)>& isWritten) {
    const Descriptor folder = Folders::Open(top, name);
    if (!folder.IsOpen()) {
        return;
    }
    for (const Folders::Entry& entry : Folders::List(folder)) {
        const std::optional<std::filesystem::path> written = WrittenThrough(entry.Name);
        // The callback gets the name without the ending, and is asked only about regular files
        // that have it.
        if (entry.Type == std::filesystem::file_type::regular && written && isWritten(written->string())) {
            // The listing may be older than a write that has started since. After the wait that
            // write's temporary is gone, and the removal finds nothing.
            const Writing writing(PerLaunch<Seals>(), Whole(top / name / *written));
            Folders::RemoveFile(folder, entry.Name);
        }
    }
}

void Seal(const std::filesystem::path& folder) {
    if (!folder.empty()) {
        Seals& seals = PerLaunch<Seals>();
        const std::scoped_lock lock(seals.Mutex);
        // Kept absolute and normal, because the comparison in Cover works on the steps of the path
        // as they are written.
        seals.Folders.push_back(absolute(folder).lexically_normal());
    }
}

void BeforeReading(std::function<void(const std::filesystem::path&)> hook) {
    PerLaunch<ReadHook>().BeforeReading = std::move(hook);
}

void BeginLaunch() {
    PerLaunch<Seals>();
}

}  // namespace zezavedi::Files
