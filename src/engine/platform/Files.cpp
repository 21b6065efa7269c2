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

namespace zezavedi::Files {
namespace {

constexpr std::size_t ChunkBytes = 65536;
constexpr mode_t OwnerOnly = 0600;
constexpr std::string_view TemporaryEnding = ".tmp";
/// The folders that are cleared hold some dozens of files.
constexpr std::size_t MostNamesLookedAt = 4096;

struct Seals {
    /// Every write shares it.
    std::shared_mutex Mutex;
    std::vector<std::filesystem::path> Folders;

    /// The files being written. Two writes of one file would share its temporary, so the later one waits.
    std::mutex WritingMutex;
    std::condition_variable WritingDone;
    std::set<std::filesystem::path> Writing;

    bool Cover(const std::filesystem::path& file) const {
        return std::ranges::any_of(Folders, [&file](const std::filesystem::path& folder) {
            const std::filesystem::path way = absolute(file).lexically_normal().lexically_relative(folder);
            return *way.begin() != "..";
        });
    }
};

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
        _seals.WritingDone.notify_all();
    }

private:
    Seals& _seals;
    const std::filesystem::path _file;
};

// Whatever stands at the temporary name is left from a write that stopped, or is not ours: a FIFO there
// would block the open, and a link would lead the bytes elsewhere. So it goes, and the file is made anew.
void WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::remove_all(file, ignored);
    const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK, OwnerOnly));
    Check(out.IsOpen(), file);
    while (!bytes.empty()) {
        const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
        Check(written >= 0 || errno == EINTR, file);
        bytes.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
    Check(fsync(out.Number()) == 0, file);
}

// A rename is only on the disk once its folder is.
void SyncFolder(const std::filesystem::path& folder) {
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Check(directory.IsOpen() && fsync(directory.Number()) == 0, folder);
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file, std::size_t mostBytes) {
    const ReadableFile in = OpenToRead(file);
    if (!in.IsOpen() || in.Size > mostBytes) {
        return std::nullopt;
    }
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
    if (!in.IsOpen() || fstat(in.Number(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return ReadableFile();
    }
    return {std::move(in), static_cast<std::size_t>(status.st_size)};
}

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
    return file.string().append(TemporaryEnding);
}

void WriteDurably(const std::filesystem::path& file, std::string_view bytes) {
    Seals& seals = PerLaunch<Seals>();
    const std::shared_lock lock(seals.Mutex);
    if (seals.Cover(file)) {
        return;
    }
    const std::filesystem::path whole = std::filesystem::absolute(file).lexically_normal();
    const std::filesystem::path folder = whole.parent_path();
    std::filesystem::create_directories(folder);
    const Writing writing(seals, whole);

    const std::filesystem::path temporary = TemporaryOf(file);
    try {
        WriteAndSync(temporary, bytes);
        std::filesystem::rename(temporary, file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

void ClearInterruptedWrite(const std::filesystem::path& file) {
    std::error_code ignored;
    const Writing writing(PerLaunch<Seals>(), std::filesystem::absolute(file, ignored).lexically_normal());
    const std::filesystem::path temporary = TemporaryOf(file);
    if (is_regular_file(symlink_status(temporary, ignored))) {
        std::filesystem::remove(temporary, ignored);
    }
}

void ClearInterruptedWrites(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> written;
    std::error_code error;
    std::size_t looked = 0;
    // Links to folders are not followed, so nothing outside the folder is looked at.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
         !error && entry != end && looked < MostNamesLookedAt; entry.increment(error), ++looked) {
        const std::string name = entry->path().filename().string();
        if (name.size() > TemporaryEnding.size() && name.ends_with(TemporaryEnding)) {
            written.push_back(entry->path().parent_path() /
                              name.substr(0, name.size() - TemporaryEnding.size()));
        }
    }
    for (const std::filesystem::path& file : written) {
        ClearInterruptedWrite(file);
    }
}

void Seal(const std::filesystem::path& folder) {
    if (!folder.empty()) {
        Seals& seals = PerLaunch<Seals>();
        const std::scoped_lock lock(seals.Mutex);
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
