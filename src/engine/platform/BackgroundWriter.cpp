/*
 * A single thread takes the newest submitted content, produces its bytes and writes them to the
 * file. The mutex guards the waiting content and the flags, and one condition variable wakes both
 * the thread and those who wait for it.
 */
#include "engine/platform/BackgroundWriter.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace zezavedi {

BackgroundWriter::BackgroundWriter(std::filesystem::path file, Report report)
    : _file(std::move(file)), _report(std::move(report)), _thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void BackgroundWriter::Submit(Content content) {
    const std::scoped_lock lock(_mutex);
    // There is one slot: of three contents submitted during a write, only the last is written.
    _waiting = std::move(content);
    _changed.notify_all();
}

bool BackgroundWriter::Wait() {
    std::unique_lock lock(_mutex);
    // Content being written has already left the slot, so the slot alone would not tell that the
    // work is done.
    _changed.wait(lock, [this] { return !_waiting && !_writing; });
    return !_failed;
}

bool BackgroundWriter::HasFailed() {
    const std::scoped_lock lock(_mutex);
    return _failed;
}

void BackgroundWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _waiting || _stopping; });
        // Stopping counts only once the slot is empty, so the destructor's join waits for the last
        // content.
        if (!_waiting) {
            return;
        }
        const Content content = std::exchange(_waiting, nullptr);
        _writing = true;
        // Released during the write, so that `Submit` does not wait for the disk.
        lock.unlock();
        const bool written = Write(content);
        lock.lock();
        _writing = false;
        _failed = !written;
        _changed.notify_all();
    }
}

bool BackgroundWriter::Write(const Content& content) const {
    std::exception_ptr error;
    try {
        // The content is produced inside the try block, so an exception from it counts as a failed
        // write too.
        Files::WriteDurably(_file, content());
    } catch (const std::exception&) {
        error = std::current_exception();
    }
    if (_report) {
        _report(error);
    } else if (error) {
        Log::Error("Could not write {}: {}", _file.filename().string(), MessageOf(error));
    }
    return !error;
}

}  // namespace zezavedi
