#include "engine/platform/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <shared_mutex>
#include <system_error>
#include <vector>

#include <fcntl.h>

#include "engine/base/PerLaunch.h"
#include "engine/platform/Descriptor.h"

namespace zezavedi::Files {
namespace {

constexpr std::size_t ChunkBytes = 65536;
constexpr mode_t OwnerOnly = 0600;

struct Seals {
    /// Every write shares it.
    std::shared_mutex Mutex;
    std::vector<std::filesystem::path> Folders;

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

void WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
    const Descriptor out(
        open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, OwnerOnly));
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

std::optional<std::string> Read(const std::filesystem::path& file) {
    const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.IsOpen()) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, ChunkBytes> chunk;
    while (const ssize_t count = read(in.Number(), chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    return bytes;
}

void WriteDurably(const std::filesystem::path& file, std::string_view bytes) {
    Seals& seals = PerLaunch<Seals>();
    const std::shared_lock lock(seals.Mutex);
    if (seals.Cover(file)) {
        return;
    }
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);

    const std::filesystem::path temporary = file.string() + ".tmp";
    try {
        WriteAndSync(temporary, bytes);
        std::filesystem::rename(temporary, file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

void Seal(const std::filesystem::path& folder) {
    if (!folder.empty()) {
        Seals& seals = PerLaunch<Seals>();
        const std::scoped_lock lock(seals.Mutex);
        seals.Folders.push_back(absolute(folder).lexically_normal());
    }
}

void BeginLaunch() {
    PerLaunch<Seals>();
}

}  // namespace zezavedi::Files
