// The crash reporter. The user id, the keys and the latest lines go with every report. Safe from any thread.
#pragma once

#include <exception>
#include <string_view>

namespace zezavedi::sdk {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void Log(std::string_view message) = 0;
    /// Reports a failure that the program has survived.
    virtual void LogException(const std::exception_ptr& exception) = 0;
};

}  // namespace zezavedi::sdk
