// The file under the phone's journal: bounded in size, written by ordinary threads one at a time and by
// signal handlers at any moment, without a lock. When it would outgrow its bound it loses its older half,
// and it keeps every line that handlers write meanwhile, in the order they wrote them.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include <sys/types.h>

#include "engine/platform/Descriptor.h"

namespace zezavedi::device {

class JournalFile {
public:
    /// A file that would grow beyond this loses its older half.
    static constexpr std::size_t LargestBytes = 1 << 20;
    /// Left free by ordinary lines for those of handlers, which cannot make room themselves.
    static constexpr std::size_t HandlersRoomBytes = 4096;

    explicit JournalFile(std::filesystem::path file);

    bool IsOpen() const { return _out.IsOpen(); }
    /// Throws `std::system_error`, as the other calls of an ordinary thread do.
    void Open();
    /// One ordinary thread at a time. The line is lost if handlers have filled the room that a drop made.
    void Append(std::string_view line);
    /// Makes room once handlers have used up what they were left. One ordinary thread at a time.
    void MakeRoomForHandlers();

    /// Async-signal-safe, takes no lock and waits for nothing. Lost only if the file is at its bound or not
    /// open.
    void AppendFromHandler(std::string_view line);
    /// Handlers' lines lost since the last call.
    std::size_t TakeLostToHandlers() { return _lostToHandlers.exchange(0); }

    /// For tests: runs on the thread of a drop once it has copied the newer half, while handlers still write
    /// to the file that it replaces.
    void WhileCopying(std::function<void()> hook) { _whileCopying = std::move(hook); }
    /// For tests: runs on the thread of a drop while it hands the file over, where a busy processor may hold
    /// it up.
    void WhileHandingOver(std::function<void()> hook) { _whileHandingOver = std::move(hook); }

private:
    /// What a handler that interrupts a drop's handover of the file writes to, and how much of it is filled.
    static constexpr std::size_t SpareBytes = 16384;
    static constexpr std::uint64_t HandingOver = std::uint64_t{1} << 63;

    bool Reserve(std::size_t bytes, std::size_t limit);
    void Unreserve(std::size_t bytes);
    bool AppendToSpare(std::string_view line);
    void DropOlderHalf();
    /// Ends a handover to `out`, which takes what handlers left in the spare.
    void EndHandover(int out);

    const std::filesystem::path _file;
    /// Keeps its number once open, since a handler may write to it at any time. Also read by a drop.
    Descriptor _out;
    std::atomic<int> _outNumber = -1;
    /// Written and about to be written.
    std::atomic<std::size_t> _bytes = 0;

    /// Handlers writing to `_out`, which a handover waits out before it carries over what they wrote.
    std::atomic<int> _writers = 0;
    /// `HandingOver` while a drop replaces the file, with the bytes of the spare that handlers have taken.
    std::atomic<std::uint64_t> _handover = 0;
    /// The bytes of the spare that handlers have filled.
    std::atomic<std::size_t> _spareFilled = 0;
    std::array<char, SpareBytes> _spare{};
    /// The thread of the handover under way, if any: a handler that interrupts it cannot wait for it to end.
    std::atomic<pid_t> _handingOverOn = 0;
    std::function<void()> _whileCopying;
    std::function<void()> _whileHandingOver;
    std::atomic<std::size_t> _lostToHandlers = 0;
};

}  // namespace zezavedi::device
