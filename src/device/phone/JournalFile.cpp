#include "device/phone/JournalFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Files.h"

namespace zezavedi::device {
namespace {

constexpr mode_t OwnerOnly = 0600;
constexpr std::size_t ChunkBytes = 4096;
/// How long a handler waits for a handover on another thread before it takes to the spare all the same.
constexpr std::chrono::nanoseconds LongestHandlerWait = std::chrono::milliseconds(100);

void Check(bool succeeded, const std::filesystem::path& file) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
}

std::size_t SizeOf(int file) {
    struct stat status {};
    return fstat(file, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

/// At most `most` bytes of the file from `offset` on.
std::string ReadFrom(int in, std::size_t offset, std::size_t most) {
    std::string bytes;
    std::array<char, ChunkBytes> chunk{};
    while (bytes.size() < most) {
        const ssize_t got = pread(in, chunk.data(), std::min(chunk.size(), most - bytes.size()),
                                  static_cast<off_t>(offset + bytes.size()));
        if (got <= 0) {
            break;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return bytes;
}

void WriteWhole(int out, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        const ssize_t written = write(out, bytes.data(), bytes.size());
        Check(written >= 0 || errno == EINTR, file);
        bytes.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
}

/// The lines that begin in the newer half of what `in` holds up to `size`.
std::string NewerHalf(int in, std::size_t size) {
    const std::size_t half = size - std::min(size, JournalFile::LargestBytes / 2);
    if (half == 0) {
        return ReadFrom(in, 0, size);
    }
    // From the byte before the half, so that a line that begins right at it stays.
    const std::string bytes = ReadFrom(in, half - 1, size - half + 1);
    const std::size_t cut = bytes.find('\n');
    return cut == std::string::npos ? std::string() : bytes.substr(cut + 1);
}

/// Async-signal-safe, since the clock is read with `clock_gettime` alone: whether the wait that began at the
/// first call has lasted `LongestHandlerWait`.
bool HasPassed(std::optional<std::chrono::steady_clock::time_point>& giveUpAt) {
    const auto now = std::chrono::steady_clock::now();
    if (!giveUpAt) {
        giveUpAt = now + LongestHandlerWait;
    }
    return now >= *giveUpAt;
}

bool IsSameFile(int one, int other) {
    struct stat first {};
    struct stat second {};
    return fstat(one, &first) == 0 && fstat(other, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// A rename is only on the disk once its folder is.
void SyncFolder(const std::filesystem::path& folder) {
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Check(directory.IsOpen() && fsync(directory.Number()) == 0, folder);
}

}  // namespace

JournalFile::JournalFile(std::filesystem::path file) : _file(std::move(file)) {}

void JournalFile::Open() {
    create_directories(_file.parent_path());
    // Another program's FIFO at the name would block the open, and a link would take the lines elsewhere.
    // Read too, since a drop carries over what handlers wrote to it.
    Descriptor out(
        open(_file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, OwnerOnly));
    struct stat status {};
    Check(out.IsOpen() && fstat(out.Number(), &status) == 0, _file);
    if (!S_ISREG(status.st_mode)) {
        throw std::system_error(EINVAL, std::generic_category(), _file.string() + " is no regular file");
    }
    _bytes = static_cast<std::size_t>(status.st_size);
    _out = std::move(out);
    _outNumber.store(_out.Number(), std::memory_order_release);
}

void JournalFile::Append(std::string_view line) {
    if (!Reserve(line.size(), LargestBytes - HandlersRoomBytes)) {
        DropOlderHalf();
        // Only if handlers have filled what was dropped, and then the line is lost as theirs would be.
        if (!Reserve(line.size(), LargestBytes)) {
            return;
        }
    }
    if (const ssize_t written = write(_out.Number(), line.data(), line.size()); written != std::ssize(line)) {
        const std::system_error failure(written < 0 ? errno : ENOSPC, std::generic_category(),
                                        _file.string());
        // Half a line would spoil the next launch's first one.
        Unreserve(line.size());
        if (written > 0) {
            [[maybe_unused]] const int ignored = ftruncate(_out.Number(), static_cast<off_t>(_bytes.load()));
        }
        throw failure;
    }
}

void JournalFile::MakeRoomForHandlers() {
    if (_bytes.load() > LargestBytes - HandlersRoomBytes / 2) {
        DropOlderHalf();
    }
}

void JournalFile::AppendFromHandler(std::string_view line) {
    const pid_t thread = gettid();
    std::optional<std::chrono::steady_clock::time_point> giveUpAt;
    for (;;) {
        if ((_handover.load() & HandingOver) == 0) {
            // Counted before the second look, so that a handover either sees this write or is seen by it.
            ++_writers;
            if ((_handover.load() & HandingOver) == 0) {
                const int out = _outNumber.load(std::memory_order_acquire);
                if (out < 0 || !Reserve(line.size(), LargestBytes)) {
                    ++_lostToHandlers;
                } else if (write(out, line.data(), line.size()) != std::ssize(line)) {
                    Unreserve(line.size());
                    ++_lostToHandlers;
                }
                --_writers;
                return;
            }
            --_writers;
        }
        // A handover on another thread lasts a rename, and is waited out, however slow a busy processor makes
        // it; the spare is for a handler that interrupts the handover's own thread, which cannot wait for it.
        if (_handingOverOn.load() != thread && !HasPassed(giveUpAt)) {
            sched_yield();
            continue;
        }
        if (AppendToSpare(line)) {
            return;
        }
    }
}

bool JournalFile::AppendToSpare(std::string_view line) {
    for (std::uint64_t held = _handover.load(); (held & HandingOver) != 0;) {
        const auto taken = static_cast<std::size_t>(held & ~HandingOver);
        if (taken + line.size() > SpareBytes) {
            ++_lostToHandlers;
            return true;
        }
        if (_handover.compare_exchange_weak(held, held + line.size())) {
            std::ranges::copy(line, _spare.begin() + static_cast<std::ptrdiff_t>(taken));
            _spareFilled += line.size();
            return true;
        }
    }
    return false;
}

bool JournalFile::Reserve(std::size_t bytes, std::size_t limit) {
    std::size_t held = _bytes.load();
    do {
        if (held + bytes > limit) {
            return false;
        }
    } while (!_bytes.compare_exchange_weak(held, held + bytes));
    return true;
}

void JournalFile::Unreserve(std::size_t bytes) {
    // A drop may have counted the file anew since the bytes were reserved.
    std::size_t held = _bytes.load();
    while (!_bytes.compare_exchange_weak(held, held - std::min(held, bytes))) {
    }
}

// Handlers go on writing to the file that is replaced while the new one is written and synced, and what they
// wrote is carried over. For the moment of the rename, handlers on other threads wait, and one that
// interrupts this thread writes to the spare, which follows it.
void JournalFile::DropOlderHalf() {
    const int out = _out.Number();
    const std::size_t outSize = SizeOf(out);
    // What stays is the newer half of the file at the name: this one, unless it has been removed, renamed or
    // replaced since it was opened, and then what stands there, if it is a regular file.
    const Files::ReadableFile named = Files::OpenToRead(_file);
    const bool isOurs = named.IsOpen() && IsSameFile(named.In.Number(), out);
    const std::string kept = isOurs           ? NewerHalf(out, outSize)
                             : named.IsOpen() ? NewerHalf(named.In.Number(), named.Size)
                                              : std::string();
    // The dropped room is the handlers' from now on.
    _bytes = kept.size();

    const std::filesystem::path temporary = Files::TemporaryOf(_file);
    std::error_code ignored;
    std::filesystem::remove_all(temporary, ignored);
    Descriptor replacement(
        open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NONBLOCK, OwnerOnly));
    std::size_t carried = outSize;
    const auto carryOver = [&] {
        const std::string late = ReadFrom(out, carried, LargestBytes);
        WriteWhole(replacement.Number(), late, temporary);
        carried += late.size();
    };
    bool isHandingOver = false;
    try {
        Check(replacement.IsOpen(), temporary);
        WriteWhole(replacement.Number(), kept, temporary);
        if (_whileCopying) {
            _whileCopying();
        }
        carryOver();
        Check(fsync(replacement.Number()) == 0, temporary);
        // What is carried from here on is as recent as any line that has not been synced.
        carryOver();
        _handingOverOn = gettid();
        _handover = HandingOver;
        isHandingOver = true;
        if (_whileHandingOver) {
            _whileHandingOver();
        }
        while (_writers > 0) {
            sched_yield();
        }
        carryOver();
        Check(rename(temporary.c_str(), _file.c_str()) == 0, _file);
        // The number stays, and with it the file that a handler finds.
        Check(dup3(replacement.Number(), out, O_CLOEXEC) >= 0, _file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        _bytes = SizeOf(out);
        if (isHandingOver) {
            EndHandover(out);
        }
        throw;
    }
    _bytes = SizeOf(out);
    EndHandover(out);
    SyncFolder(_file.parent_path());
}

void JournalFile::EndHandover(int out) {
    std::size_t written = 0;
    for (std::uint64_t held = _handover.load();;) {
        const auto taken = static_cast<std::size_t>(held & ~HandingOver);
        while (_spareFilled.load() < taken) {
            sched_yield();
        }
        if (taken > written) {
            const std::string_view late(_spare.data() + written, taken - written);
            [[maybe_unused]] const ssize_t ignored = write(out, late.data(), late.size());
            _bytes += late.size();
            written = taken;
        }
        // Only once nothing is left in the spare do handlers go back to the file.
        if (_handover.compare_exchange_weak(held, 0)) {
            break;
        }
    }
    _handingOverOn = 0;
    _spareFilled = 0;
}

}  // namespace zezavedi::device
