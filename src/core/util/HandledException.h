// The report of a failure that was caught and survived. Making one logs it as an error; it is never thrown.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zezavedi {

class HandledException : public std::runtime_error {
public:
    /// Any argument may be empty. `source` is the full name of the type that caught the failure.
    HandledException(const std::exception_ptr& exception, std::string_view message);
    HandledException(const std::exception_ptr& exception, std::string_view source, std::string_view message);

    static std::string GetMessageString(const std::exception_ptr& exception, std::string_view source,
                                        std::string_view message);
};

}  // namespace zezavedi
