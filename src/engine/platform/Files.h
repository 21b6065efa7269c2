// Whole files, read and written in one piece.
//
// Anything may stand at a name in the data folder: another program's FIFO, a folder, a link, a file that is
// being rewritten in place. None of it may block the game or end it, so only regular files are read, and a
// file is never opened in a way that waits for another program.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/Descriptor.h"

namespace zezavedi::Files {

/// Nothing if the file is missing, cannot be read, is not a regular file or holds more than `mostBytes`, the
/// most that a file of its kind can hold. Never allocates more than that, whatever size the file reports.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t mostBytes);

/// A regular file, open for reading, and its size when it was opened.
struct ReadableFile {
    Descriptor In;
    std::size_t Size = 0;

    bool IsOpen() const { return In.IsOpen(); }
};

/// Not open if the name does not lead to a regular file. Never waits for a writer.
ReadableFile OpenToRead(const std::filesystem::path& file);
/// The same for the name in a folder that `Folders` opened, but not open for a link there.
ReadableFile OpenToRead(const Descriptor& folder, const std::string& name);
/// Fills the bytes from where the file stands. False if it ends first, as one cut short while it is read.
bool ReadFully(const Descriptor& in, std::span<std::byte> bytes);

/// Replaces the file so that, whenever the power fails, it holds either all the old or all the new bytes.
/// Makes missing folders. Throws `std::system_error`, and then leaves the old file as it was.
void WriteDurably(const std::filesystem::path& file, std::string_view bytes);
/// The same for the file at `name` below `top`, reached as `Folders` reaches it: a link on the way makes it
/// throw, and one at the name itself is replaced, never written through.
void WriteDurably(const std::filesystem::path& top, const std::filesystem::path& name,
                  std::string_view bytes);
/// Where `WriteDurably` writes the file before it renames it, and where any other writer of ours that
/// replaces a file whole does, so that a launch can clear what a killed write left.
std::filesystem::path TemporaryOf(const std::filesystem::path& file);
/// The file whose temporary the name is, if it is one.
std::optional<std::filesystem::path> WrittenThrough(const std::filesystem::path& temporary);

/// Removes what a write of the file that was killed left at its temporary name, if that is a regular file: a
/// program of ours makes nothing else there. Waits for a write of the file that is under way.
void ClearInterruptedWrite(const std::filesystem::path& file);
/// The same for each file in the folder at `name` below `top`, reached as `Folders` reaches it, that
/// `isWritten` tells by its name as one that a program of ours replaces whole: a folder of ours may hold
/// another program's files, and those are left as they are, whatever they are named.
void ClearInterruptedWrites(const std::filesystem::path& top, const std::filesystem::path& name,
                            const std::function<bool(std::string_view file)>& isWritten);

/// For the rest of the launch every write below this folder is dropped, so that nothing that has been wiped
/// from it can come back. Waits for the writes that are under way.
void Seal(const std::filesystem::path& folder);

/// For tests: runs in `Read` between measuring a file and reading it. Set it before the launch that it is
/// for.
void BeforeReading(std::function<void(const std::filesystem::path&)> hook);

/// For the engine, before anything else: the seals then outlast whatever writes a file when it is destroyed.
void BeginLaunch();

}  // namespace zezavedi::Files
