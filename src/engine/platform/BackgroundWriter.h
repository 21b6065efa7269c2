// Keeps one file up to date from a thread of its own, so that no frame waits for the disk.
#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zezavedi {

class BackgroundWriter {
public:
    /// Produces the file's bytes, on the writer's thread.
    using Content = std::function<std::string()>;
    /// Hears of each write, on the writer's thread; the error is null if it succeeded.
    using Report = std::function<void(const std::exception_ptr& error)>;

    /// Without a report, a write that fails is logged.
    explicit BackgroundWriter(std::filesystem::path file, Report report = {});
    /// Finishes what has been submitted.
    ~BackgroundWriter();

    /// Takes the place of content that is still waiting.
    void Submit(Content content);
    /// Waits for everything submitted, and tells whether the last write succeeded.
    bool Wait();
    bool HasFailed();

private:
    void Run();
    bool Write(const Content& content) const;

    const std::filesystem::path _file;
    const Report _report;
    std::mutex _mutex;
    std::condition_variable _changed;
    Content _waiting;
    bool _writing = false;
    bool _failed = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace zezavedi
