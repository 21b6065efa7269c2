// A disk that has just become full, for a test that needs a write to fail whoever runs it.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace zezavedi::test {

/// While it lives, a write stops at this many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace zezavedi::test
