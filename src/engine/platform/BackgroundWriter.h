// Keeps one file up to date from a thread of its own, so that no frame waits for the disk.
#pragma once

#include <condition_variable>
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

    explicit BackgroundWriter(std::filesystem::path file);
    /// Finishes what has been submitted.
    ~BackgroundWriter();

    /// Takes the place of content that is still waiting. A write that fails is logged.
    void Submit(Content content);
    /// Waits for everything submitted, and tells whether the last write succeeded.
    bool Wait();
    bool HasFailed();

private:
    void Run();
    bool Write(const Content& content) const;

    const std::filesystem::path _file;
    std::mutex _mutex;
    std::condition_variable _changed;
    Content _waiting;
    bool _writing = false;
    bool _failed = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace zezavedi
