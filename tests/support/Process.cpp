/*
 * Runs a child program with pipes on its standard input and output and a file for its standard
 * error. Every wait on it is a `poll` with a time limit, on the output pipe for a line or on a
 * process descriptor for the exit. Once the child is reaped, `_status` is set, and from then on
 * its id is not used again.
 */
#include "support/Process.h"

#include <array>
#include <csignal>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "engine/platform/Files.h"

namespace zezavedi::test {
namespace {

constexpr int PatienceMilliseconds = 60'000;
constexpr int SignalStatusBase = 128;
constexpr const char* ErrorFile = "stderr";

struct Pipe {
    Pipe() {
        std::array<int, 2> ends{};
        // Close-on-exec keeps the child from inheriting the test's own ends. A spare writing end
        // held by the child would keep its input from ever reaching its end.
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "pipe");
        }
        Reading = Descriptor(ends[0]);
        Writing = Descriptor(ends[1]);
    }

    Descriptor Reading;
    Descriptor Writing;
};

// Merges the changes into the inherited environment. With A set to no value and B set to "1", A is
// left out and any inherited B gives way to `B=1`.
std::vector<std::string> Variables(const Process::Environment& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (!changes.contains(variable.substr(0, variable.find('=')))) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            variables.push_back(name + '=' + *value);
        }
    }
    return variables;
}

// The pointers lead into `texts`, which must outlive their use. The closing null is how the spawn
// call finds the end of the list.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) {
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments, const Environment& environment)
    : _program(arguments.front()) {
    // Without this, writing to a program that has ended would kill the test instead of making
    // `write` fail.
    std::signal(SIGPIPE, SIG_IGN);
    Pipe input;
    Pipe output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder changes before the error file is opened, so its relative name lands in `_folder`,
    // where `Errors` reads it.
    posix_spawn_file_actions_addchdir_np(&actions, _folder.Path().c_str());
    posix_spawn_file_actions_adddup2(&actions, input.Reading.Number(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Writing.Number(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, ErrorFile, O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);

    const std::vector<std::string> variables = Variables(environment);
    // The error is returned and not left in `errno`.
    const int error = posix_spawnp(&_id, arguments.front().c_str(), &actions, nullptr,
                                   Pointers(arguments).data(), Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), _program);
    }
    // Only the test's ends are kept. The child's ends close with the local pipes, so reading meets
    // the end of the output once no process holds it open.
    _input = std::move(input.Writing);
    _output = std::move(output.Reading);
    _ending = Descriptor(static_cast<int>(syscall(SYS_pidfd_open, _id, 0)));
    if (!_ending.IsOpen()) {
        // Built before the clean-up, since `kill` and `waitpid` may change `errno`. The destructor
        // does not run after a throwing constructor, so the child is ended here.
        const std::system_error failure(errno, std::generic_category(), "pidfd_open");
        kill(_id, SIGKILL);
        Reap();
        throw failure;
    }
}

Process::~Process() {
    if (!_status) {
        // A test that is already failing or unwinding gets no second failure, which would only
        // hide the first.
        if (std::uncaught_exceptions() == 0 && !testing::Test::HasFailure()) {
            ADD_FAILURE() << _program << " was never waited for: " << Errors();
        }
        kill(_id, SIGKILL);
        Reap();
    }
}

void Process::WriteLine(const std::string& line) {
    const std::string text = line + '\n';
    if (write(_input.Number(), text.data(), text.size()) != std::ssize(text)) {
        throw std::runtime_error("The program no longer reads: " + Errors());
    }
}

std::string Process::ReadLine() {
    std::string line;
    pollfd output{.fd = _output.Number(), .events = POLLIN};
    // Reading one byte at a time takes nothing beyond the newline, so the next `poll` still sees
    // what follows. The time limit starts anew with each byte, and a last line without a newline
    // counts as none.
    for (char next = 0; poll(&output, 1, PatienceMilliseconds) == 1 && read(output.fd, &next, 1) == 1;) {
        if (next == '\n') {
            return line;
        }
        line += next;
    }
    throw std::runtime_error("The program wrote no line: " + Errors());
}

std::string Process::Errors() const {
    return Files::Read(_folder.Path() / ErrorFile, LargestTestFileBytes).value_or("");
}

void Process::Signal(int signal) const {
    // After reaping, the system may give the id to another process, so no signal is sent.
    if (!_status) {
        kill(_id, signal);
    }
}

int Process::Wait() {
    if (!_status) {
        // Closing the input lets a program that reads until the end of its input finish by itself.
        _input = Descriptor();
        pollfd ending{.fd = _ending.Number(), .events = POLLIN};
        if (poll(&ending, 1, PatienceMilliseconds) != 1) {
            kill(_id, SIGKILL);
            Reap();
            throw std::runtime_error(fmt::format("{} did not end within a minute: {}", _program, Errors()));
        }
        Reap();
    }
    // A second call returns the stored status without waiting.
    return *_status;
}

void Process::Reap() {
    int status = 0;
    waitpid(_id, &status, 0);
    // An exit with 3 gives 3, and an end by signal 9 gives 128 + 9 = 137.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : SignalStatusBase + WTERMSIG(status);
}

}  // namespace zezavedi::test
