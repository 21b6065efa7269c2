// Writes to the platform's own log instead of the engine's.
#pragma once

#include <memory>
#include <string_view>

namespace zezavedi {

enum class NativeLogLevel { Verbose, Debug, Info, Warning, Error, Wtf };

class INativeLogger {
public:
    virtual ~INativeLogger() = default;

    virtual void Write(NativeLogLevel level, std::string_view message) = 0;
};

class NativeLoggerAndroid final : public INativeLogger {
public:
    void Write(NativeLogLevel level, std::string_view message) override;
    static void Write(NativeLogLevel level, std::string_view tag, std::string_view message);
};

/// Writes to the engine's log. The factory never chooses it.
class NativeLoggerEditor final : public INativeLogger {
public:
    void Write(NativeLogLevel level, std::string_view message) override;
};

class NativeLoggerDummy final : public INativeLogger {
public:
    void Write(NativeLogLevel /*level*/, std::string_view /*message*/) override {}
};

/// This build has no iOS log to write to.
using NativeLoggerIos = NativeLoggerDummy;

class NativeLogger {
public:
    /// With the running platform's implementation.
    NativeLogger();

    void Verbose(std::string_view message) { _implementation->Write(NativeLogLevel::Verbose, message); }
    void Debug(std::string_view message) { _implementation->Write(NativeLogLevel::Debug, message); }
    void Info(std::string_view message) { _implementation->Write(NativeLogLevel::Info, message); }
    void Warning(std::string_view message) { _implementation->Write(NativeLogLevel::Warning, message); }
    void Error(std::string_view message) { _implementation->Write(NativeLogLevel::Error, message); }

private:
    std::unique_ptr<INativeLogger> _implementation;
};

}  // namespace zezavedi
