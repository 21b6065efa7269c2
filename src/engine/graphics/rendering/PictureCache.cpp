#include "engine/graphics/rendering/PictureCache.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/async/ThreadPool.h"
#include "engine/base/PerLaunch.h"
#include "engine/graphics/rendering/ChangeGrid.h"
#include "engine/graphics/rendering/PictureFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/runtime/Application.h"

namespace zezavedi::PictureCache {
namespace {

/// What a file holds before its pixels. Its layout is the file's: change `Version` with it.
struct Header {
    static constexpr std::array<char, 8> Mark{'z', 'z', 'p', 'i', 'x', 'e', 'l', 's'};
    static constexpr std::uint32_t Version = 1;

    std::array<char, 8> Marked = Mark;
    std::uint32_t Format = Version;
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint32_t Unused = 0;
    std::uint64_t Drawing = 0;
    /// Of the pixels, so that a damaged file is never shown.
    std::uint64_t Pixels = 0;

    bool operator==(const Header&) const = default;
};

std::filesystem::path FolderOfPictures() {
    const std::filesystem::path& folder = Application::Info().CacheFolder;
    return folder.empty() ? folder : folder / "pictures";
}

/// The files that this launch has found or kept, by their names in the folder.
struct Launch {
    std::mutex Mutex;
    std::map<std::filesystem::path, std::size_t> Used;
    std::size_t UsedBytes = 0;
    /// Those being written on the pool, whose temporaries are theirs.
    std::set<std::filesystem::path> Writing;
    /// Those used but not yet written, until their drawer knows that they last.
    std::map<std::filesystem::path, std::pair<std::uint64_t, Bitmap>> Held;
    /// Of those held, the ones that the last frame drew at rest.
    std::set<std::filesystem::path> HeldOnScreen;
    std::function<void(const std::filesystem::path&)> BeforeReading;
    std::function<void(const std::filesystem::path&)> AfterMissing;
    /// Taken before `Mutex`, for as long as the folder is read and files are removed to make room.
    std::mutex Room;

    /// False for a name this launch has used already, or one that the bounds leave no room for.
    bool Use(const std::filesystem::path& name, std::size_t bytes) {
        const std::scoped_lock lock(Mutex);
        if (Used.contains(name) || Used.size() >= MostPictures || UsedBytes + bytes > MostBytes) {
            return false;
        }
        Used.emplace(name, bytes);
        UsedBytes += bytes;
        return true;
    }

    /// Takes those held that the last frame drew at rest, and lets go of the others as if they had never been
    /// used.
    std::map<std::filesystem::path, std::pair<std::uint64_t, Bitmap>> TakeHeldOnScreen() {
        const std::scoped_lock lock(Mutex);
        std::map<std::filesystem::path, std::pair<std::uint64_t, Bitmap>> onScreen;
        for (const std::filesystem::path& name : std::exchange(HeldOnScreen, {})) {
            if (auto node = Held.extract(name)) {
                onScreen.insert(std::move(node));
            }
        }
        for (const auto& [name, held] : std::exchange(Held, {})) {
            const auto used = Used.find(name);
            UsedBytes -= used->second;
            Used.erase(used);
        }
        return onScreen;
    }

    /// Whether the file is anything but the temporary of a write of this launch that is under way, such as
    /// one that a killed write left.
    bool IsLeftOver(const std::filesystem::path& name) {
        const std::scoped_lock lock(Mutex);
        return std::ranges::none_of(Writing, [&name](const std::filesystem::path& written) {
            return Files::TemporaryOf(written) == name;
        });
    }
};

bool Remove(const std::filesystem::path& folder, const std::filesystem::path& name) {
    return Folders::RemoveFile(Folders::Open(folder, name.parent_path()), name.filename().string());
}

/// Before a file of that many bytes is written under that name, removes the pictures that went longest unused
/// until the folder is within the bounds with it. What this launch uses stays: its own bounds keep it within.
void MakeRoom(Launch& launch, const std::filesystem::path& folder, const std::filesystem::path& name,
              std::size_t bytes) {
    const std::scoped_lock room(launch.Room);
    std::vector<PictureFolder::Picture> pictures = PictureFolder::Read(folder).Pictures;
    std::map<std::filesystem::path, std::size_t> stored;
    for (const PictureFolder::Picture& picture : pictures) {
        stored.emplace(picture.Name, picture.Bytes);
    }
    {
        const std::scoped_lock lock(launch.Mutex);
        for (const std::filesystem::path& writing : launch.Writing) {
            stored[writing] = launch.Used.contains(writing) ? launch.Used.at(writing) : 0;
        }
        std::erase_if(pictures, [&launch](const PictureFolder::Picture& picture) {
            return launch.Used.contains(picture.Name) || launch.Writing.contains(picture.Name);
        });
    }
    stored[name] = bytes;
    std::size_t storedBytes = 0;
    for (const auto& [storedName, fileBytes] : stored) {
        storedBytes += fileBytes;
    }
    // A tie, as between files written within one tick of the file system's clock, is broken by name, so that
    // the same folder always loses the same files.
    std::ranges::sort(pictures, [](const PictureFolder::Picture& a, const PictureFolder::Picture& b) {
        return std::tie(a.LastUse, a.Name) < std::tie(b.LastUse, b.Name);
    });
    for (auto oldest = pictures.begin();
         oldest != pictures.end() && (stored.size() > MostPictures || storedBytes > MostBytes); ++oldest) {
        if (Remove(folder, oldest->Name)) {
            storedBytes -= stored.at(oldest->Name);
            stored.erase(oldest->Name);
        }
    }
}

/// Four sums side by side, which the processor works out at once: a check of every pixel costs less than
/// reading them.
std::uint64_t ChecksumOf(const Bitmap& bitmap) {
    constexpr std::uint64_t Odd = 0x9E3779B97F4A7C15;
    constexpr std::size_t Lanes = 4;
    std::array<std::uint64_t, Lanes> sums{1, 2, 3, 4};
    const std::span<const std::byte> bytes = std::as_bytes(std::span(bitmap.Texels));
    std::size_t at = 0;
    for (; at + Lanes * sizeof(std::uint64_t) <= bytes.size(); at += Lanes * sizeof(std::uint64_t)) {
        std::array<std::uint64_t, Lanes> words{};
        std::memcpy(words.data(), bytes.data() + at, sizeof words);
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            sums[lane] = (sums[lane] ^ words[lane]) * Odd;
        }
    }
    std::uint64_t sum = Fingerprint(bytes.subspan(at));
    for (const std::uint64_t lane : sums) {
        sum = Fingerprint(std::as_bytes(std::span(&lane, 1)), sum);
    }
    return sum;
}

void WriteFile(Launch& launch, const std::filesystem::path& folder, const std::filesystem::path& name,
               std::uint64_t drawing, const Bitmap& bitmap) {
    const Header header{.Width = static_cast<std::uint32_t>(bitmap.Width),
                        .Height = static_cast<std::uint32_t>(bitmap.Height),
                        .Drawing = drawing,
                        .Pixels = ChecksumOf(bitmap)};
    std::string bytes(sizeof header + bitmap.ByteCount(), '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, bitmap.Texels.data(), bitmap.ByteCount());
    MakeRoom(launch, folder, name, bytes.size());
    // Like a damaged file, a folder in its place is the cache's own to replace.
    if (const Descriptor inside = Folders::Open(folder, name.parent_path());
        Folders::TypeOf(inside, name.filename().string()) == std::filesystem::file_type::directory) {
        Folders::RemoveAll(inside, name.filename().string());
    }
    try {
        Files::WriteDurably(folder, name, bytes);
        PictureFolder::NoteUse(folder, name);
    } catch (const std::system_error&) {
        // Without the file the next launch only rasterises the picture again.
    }
}

/// From the thread pool: the caller is usually a frame that waits for the picture, and only copies it.
void Write(Launch& launch, const std::filesystem::path& folder, const std::filesystem::path& name,
           std::uint64_t drawing, Bitmap bitmap) {
    {
        const std::scoped_lock lock(launch.Mutex);
        launch.Writing.insert(name);
    }
    ThreadPool::Post([&launch, folder, name, drawing, bitmap = std::move(bitmap)] {
        WriteFile(launch, folder, name, drawing, bitmap);
        const std::scoped_lock lock(launch.Mutex);
        launch.Writing.erase(name);
    });
}

/// The name of the picture's file, if there is a cache and this launch may still keep the picture in it.
std::optional<std::filesystem::path> Claimed(const std::string& path, const Bitmap& bitmap) {
    const std::filesystem::path name = PictureFolder::NameOf(path, {bitmap.Width, bitmap.Height});
    if (FolderOfPictures().empty() || bitmap.IsEmpty() ||
        !PerLaunch<Launch>().Use(name, sizeof(Header) + bitmap.ByteCount())) {
        return std::nullopt;
    }
    return name;
}

// Another program may rewrite the file in place while it is read, so it is read rather than mapped: a mapped
// file that shrinks ends the game, and a file that ends early here is only damaged.
std::optional<Bitmap> ReadPicture(Launch& launch, const std::filesystem::path& folder,
                                  const std::filesystem::path& name, std::uint64_t drawing, glm::ivec2 size) {
    const std::filesystem::path file = folder / name;
    // The size is checked before anything is read, so no file makes the read larger than the picture.
    const Files::ReadableFile in =
        Files::OpenToRead(Folders::Open(folder, name.parent_path()), name.filename().string());
    const std::size_t texels = std::size_t(size.x) * std::size_t(size.y);
    const std::size_t bytes = sizeof(Header) + texels * sizeof(Texel);
    if (!in.IsOpen() || in.Size != bytes) {
        return std::nullopt;
    }
    if (const auto& hook = launch.BeforeReading) {
        hook(file);
    }
    Header header;
    if (!Files::ReadFully(in.In, std::as_writable_bytes(std::span(&header, 1)))) {
        return std::nullopt;
    }
    const Header expected{.Width = static_cast<std::uint32_t>(size.x),
                          .Height = static_cast<std::uint32_t>(size.y),
                          .Drawing = drawing,
                          .Pixels = header.Pixels};
    if (header != expected) {
        return std::nullopt;
    }
    Bitmap bitmap{.Width = size.x, .Height = size.y, .Texels = std::vector<Texel>(texels)};
    if (!Files::ReadFully(in.In, std::as_writable_bytes(std::span(bitmap.Texels))) ||
        ChecksumOf(bitmap) != header.Pixels) {
        return std::nullopt;
    }
    return bitmap;
}

void RemoveLeftOvers(Launch& launch, const std::filesystem::path& folder) {
    for (const std::filesystem::path& name : PictureFolder::Read(folder).Others) {
        if (launch.IsLeftOver(name)) {
            Remove(folder, name);
        }
    }
}

}  // namespace

std::uint64_t FingerprintOf(std::string_view drawing) {
    std::array<std::byte, 4> tail{};
    const std::size_t whole = drawing.size() / tail.size() * tail.size();
    std::memcpy(tail.data(), drawing.data() + whole, drawing.size() - whole);
    const std::uint64_t sum = Fingerprint(std::as_bytes(std::span(drawing.data(), whole)), drawing.size());
    return Fingerprint(tail, sum);
}

std::optional<Bitmap> Find(const std::string& path, std::uint64_t drawing, glm::ivec2 size) {
    const std::filesystem::path folder = FolderOfPictures();
    if (folder.empty() || size.x <= 0 || size.y <= 0) {
        return std::nullopt;
    }
    const std::filesystem::path name = PictureFolder::NameOf(path, size);
    const std::filesystem::path file = folder / name;
    Launch& launch = PerLaunch<Launch>();
    std::optional<Bitmap> bitmap = ReadPicture(launch, folder, name, drawing, size);
    if (bitmap) {
        launch.Use(name, sizeof(Header) + bitmap->ByteCount());
        PictureFolder::NoteUse(folder, name);
    } else if (const auto& hook = launch.AfterMissing) {
        hook(file);
    }
    return bitmap;
}

void Keep(const std::string& path, std::uint64_t drawing, const Bitmap& bitmap) {
    if (const auto name = Claimed(path, bitmap)) {
        Write(PerLaunch<Launch>(), FolderOfPictures(), *name, drawing, bitmap);
    }
}

void Hold(const std::string& path, std::uint64_t drawing, const Bitmap& bitmap) {
    if (const auto name = Claimed(path, bitmap)) {
        Launch& launch = PerLaunch<Launch>();
        const std::scoped_lock lock(launch.Mutex);
        launch.Held.emplace(*name, std::pair(drawing, bitmap));
    }
}

bool IsHeld(const std::string& path, glm::ivec2 size) {
    Launch& launch = PerLaunch<Launch>();
    const std::scoped_lock lock(launch.Mutex);
    return launch.Held.contains(PictureFolder::NameOf(path, size));
}

void KeepHeld(const std::string& path, glm::ivec2 size) {
    const std::filesystem::path folder = FolderOfPictures();
    Launch& launch = PerLaunch<Launch>();
    const std::filesystem::path name = PictureFolder::NameOf(path, size);
    std::optional<std::pair<std::uint64_t, Bitmap>> held;
    {
        const std::scoped_lock lock(launch.Mutex);
        if (auto node = launch.Held.extract(name)) {
            held = std::move(node.mapped());
        }
    }
    if (held && !folder.empty()) {
        Write(launch, folder, name, held->first, std::move(held->second));
    }
}

void HeldOnScreen(const std::vector<std::pair<std::string, glm::ivec2>>& pictures) {
    Launch& launch = PerLaunch<Launch>();
    const std::scoped_lock lock(launch.Mutex);
    launch.HeldOnScreen.clear();
    for (const auto& [path, size] : pictures) {
        launch.HeldOnScreen.insert(PictureFolder::NameOf(path, size));
    }
}

void Open() {
    if (const std::filesystem::path folder = FolderOfPictures(); !folder.empty()) {
        RemoveLeftOvers(PerLaunch<Launch>(), folder);
    }
}

void Close() {
    const std::filesystem::path folder = FolderOfPictures();
    if (folder.empty()) {
        return;
    }
    Launch& launch = PerLaunch<Launch>();
    // Here, and not from the pool, whose work still queued at the close is let go.
    for (const auto& [name, held] : launch.TakeHeldOnScreen()) {
        WriteFile(launch, folder, name, held.first, held.second);
    }
    RemoveLeftOvers(launch, folder);
}

void BeforeReading(std::function<void(const std::filesystem::path&)> hook) {
    PerLaunch<Launch>().BeforeReading = std::move(hook);
}

void AfterMissing(std::function<void(const std::filesystem::path&)> hook) {
    PerLaunch<Launch>().AfterMissing = std::move(hook);
}

}  // namespace zezavedi::PictureCache
