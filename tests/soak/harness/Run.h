// A soak run: numbered cases, each in a process of its own, several at a time. A case fails by throwing, by
// crashing, or by standing still; the others go on.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/core.h>
#include <sys/types.h>

namespace zezavedi::test {

template <class... Arguments>
void Require(bool holds, fmt::format_string<Arguments...> otherwise, Arguments&&... arguments) {
    if (!holds) {
        throw std::runtime_error(fmt::format(otherwise, std::forward<Arguments>(arguments)...));
    }
}

class Run {
public:
    /// Reads the command line, and ends the program if that is wrong or asks for help.
    /// `unit` is what `--count` counts.
    Run(std::string unit, int fullCount, int argumentCount, const char* const* arguments);

    int Count() const { return _count; }
    /// How many cases it takes to reach the count.
    int CasesOf(int countPerCase) const { return (_count + countPerCase - 1) / countPerCase; }
    /// The part of the count that falls to one of so many cases.
    int ShareOf(int index, int cases) const { return (_count + cases - 1 - index) / cases; }
    /// The same index and `--seed` give the same case.
    std::uint64_t SeedOf(int index) const;

    /// Returns the program's exit status. No other thread may be running.
    int Cases(int cases, const std::function<void(int index)>& play) const;

private:
    int _count;
    unsigned _jobs;
    std::uint32_t _seed = 0;
    std::optional<int> _only;
};

/// A number that all the processes of a run add to. Make it before they start.
std::atomic<int>& NewTally();

/// Runs `body` in a copy of this process, which then ends: in failure, and with a message, if it throws.
pid_t Fork(const std::string& name, const std::function<void()>& body);

/// A process that has not called this for some minutes of real time is taken to hang, and is ended.
void ShowLife();

}  // namespace zezavedi::test
