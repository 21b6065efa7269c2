// What the running program can find out about itself, for developers. Safe from any thread.
#pragma once

#include <cstddef>
#include <string>

namespace zezavedi::Diagnostics {

/// The identifier that the linker gave the program, in hexadecimal digits; empty if it gave none.
std::string BuildId();
/// 0 where the system does not say.
std::size_t ResidentBytes();
/// The innermost calls of this thread, one a line, as the file and offset that `addr2line` takes.
std::string StackTrace();

}  // namespace zezavedi::Diagnostics
