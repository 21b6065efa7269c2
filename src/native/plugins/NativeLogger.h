// Writes to the platform's own log instead of the engine's.
#pragma once

#include <memory>
#include <string_view>

namespace zezavedi {

/// Only Android's log knows `Wtf`, for what should never happen.
enum class NativeLogLevel { Verbose, Debug, Info, Warning, Error, Wtf };

class INativeLogger {
public:
    virtual ~INativeLogger() = default;

    void LogVerbose(std::string_view message) { Write(NativeLogLevel::Verbose, message); }
    void LogDebug(std::string_view message) { Write(NativeLogLevel::Debug, message); }
    void LogInfo(std::string_view message) { Write(NativeLogLevel::Info, message); }
    void LogWarning(std::string_view message) { Write(NativeLogLevel::Warning, message); }
    void LogError(std::string_view message) { Write(NativeLogLevel::Error, message); }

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

namespace NativeLoggerFactory {

/// The running platform's.
std::unique_ptr<INativeLogger> CreateImplementation();

}  // namespace NativeLoggerFactory

class NativeLogger {
public:
    void Verbose(std::string_view message) { _implementation->LogVerbose(message); }
    void Debug(std::string_view message) { _implementation->LogDebug(message); }
    void Info(std::string_view message) { _implementation->LogInfo(message); }
    void Warning(std::string_view message) { _implementation->LogWarning(message); }
    void Error(std::string_view message) { _implementation->LogError(message); }

private:
    std::unique_ptr<INativeLogger> _implementation = NativeLoggerFactory::CreateImplementation();
};

}  // namespace zezavedi
