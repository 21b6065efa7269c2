// Another program, started by a test and ended with it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/platform/Descriptor.h"
#include "support/Paths.h"

namespace zezavedi::test {

class Process {
public:
    /// Changes to the test's own environment; no value removes a variable.
    using Environment = std::map<std::string, std::optional<std::string>>;

    /// The first argument is the program, which is searched on the path. It runs in an empty folder.
    explicit Process(const std::vector<std::string>& arguments, const Environment& environment = {});
    /// Kills the program if it still runs. A program that was never waited for fails the test, since its exit
    /// status is the only sign of a sanitizer's report in it.
    ~Process();

    pid_t Id() const { return _id; }

    void WriteLine(const std::string& line);
    /// The next line of its standard output. Throws if that ends first, or nothing comes for a minute.
    std::string ReadLine();
    /// All it has written to standard error so far.
    std::string Errors() const;

    void Signal(int signal) const;
    /// Closes its input and waits for its exit status, or 128 and the number of the signal that ended it.
    /// Kills it and throws if it has not ended within a minute.
    int Wait();

private:
    void Reap();

    std::string _program;
    TemporaryFolder _folder;
    Descriptor _input;
    Descriptor _output;
    pid_t _id = 0;
    /// Readable once the program has ended.
    Descriptor _ending;
    std::optional<int> _status;
};

}  // namespace zezavedi::test
