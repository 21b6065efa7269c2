/*
 * Spreads the cases of a soak run over child processes: the parent keeps at most `_jobs` of them
 * alive and counts those that end badly. A child reports by its exit status or by the signal that
 * ended it, and can add to memory from `NewTally`. The alarm that `ShowLife` sets turns a child
 * that stands still into one ended by a signal, so `Collect` can wait without a limit of its own.
 */
#include "soak/harness/Run.h"

#include <csignal>
#include <cstring>
#include <thread>

#include <CLI/CLI.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Random.h"

namespace zezavedi::test {
namespace {

constexpr unsigned PatienceSeconds = 300;

/// Waits for any one of the cases, and tells whether it passed.
bool Collect(std::map<pid_t, int>& running) {
    // `wait` gives whichever child ends first, and `extract` frees its place in the map. At least
    // one child must be running, and each must be in the map.
    int status = 0;
    const int index = running.extract(wait(&status)).mapped();
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        fmt::print(stderr, "Case {}: {}\n", index, signal == SIGALRM ? "It hangs." : strsignal(signal));
    }
    if (status != 0) {
        fmt::print(stderr, "Case {0} FAILED; `--only {0}` repeats it.\n", index);
    }
    return status == 0;
}

}  // namespace

Run::Run(std::string unit, int fullCount, int argumentCount, const char* const* arguments)
    : _count(fullCount), _jobs(std::max(1U, std::thread::hardware_concurrency())) {
    CLI::App parser;
    parser.add_option("--count", _count, "How many " + unit)
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    parser.add_option("--jobs", _jobs, "How many cases run at a time")->check(CLI::PositiveNumber);
    parser.add_option("--seed", _seed, "Another seed gives other cases");
    parser.add_option("--only", _only, "The one case to run");
    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        std::exit(parser.exit(error));
    }
    std::signal(SIGPIPE, SIG_IGN);
    // A forked child inherits text that is still buffered and would print it again on exit. With
    // line buffering, finished lines are out before the fork.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
}

std::uint64_t Run::SeedOf(int index) const {
    // Seed 1 and index 2 give 0x100000002, so no two pairs of seed and index share a starting
    // number.
    return Random(std::uint64_t{_seed} << 32 | static_cast<std::uint32_t>(index)).NextBits();
}

int Run::Cases(int cases, const std::function<void(int)>& play) const {
    // The parent waits for as long as the cases take, so an alarm still pending must not end it.
    alarm(0);
    std::map<pid_t, int> running;
    int failures = 0;
    for (int index = 0; index < cases; ++index) {
        // Without `--only` the index is compared with itself, and no case is skipped.
        if (index != _only.value_or(index)) {
            continue;
        }
        if (running.size() == _jobs) {
            failures += Collect(running) ? 0 : 1;
        }
        running[Fork(fmt::format("Case {}", index), [&] { play(index); })] = index;
    }
    while (!running.empty()) {
        failures += Collect(running) ? 0 : 1;
    }
    fmt::print("{} of {} cases failed.\n", failures, _only ? 1 : cases);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::atomic<int>& NewTally() {
    // A shared mapping stays the same memory after `fork`; in ordinary memory each child would add
    // to a copy of its own.
    void* memory =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(memory != MAP_FAILED, "There is no memory to share.");
    return *new (memory) std::atomic<int>(0);
}

pid_t Fork(const std::string& name, const std::function<void()>& body) {
    const pid_t child = fork();
    Require(child >= 0, "{} could not be started.", name);
    if (child > 0) {
        return child;
    }
    // `exit` lets the sanitizers look for leaks, and leaves alone what the parent has on its stack.
    ShowLife();
    try {
        body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

void ShowLife() {
    // A new alarm replaces the one before, so each call starts the 300 seconds again.
    alarm(PatienceSeconds);
}

}  // namespace zezavedi::test
