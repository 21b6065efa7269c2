/*
 * Journals crash reports through Phone::Receive and listens to the log for uncaught exceptions,
 * which it reports only while collection is on.
 */
#include "device/firebase/CrashReporter.h"

#include "device/Phone.h"
#include "engine/base/Log.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view Receiver = "Crashlytics";

}  // namespace

CrashReporter::CrashReporter(Phone& phone) : _phone(phone) {
    Log::AddListener(*this, [this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Exception && _isCollecting) {
            // Receive throws when the profile asks for it. Guarded keeps that from reaching the
            // code that was merely logging.
            Guarded([&] { _phone.Receive(Receiver, "UncaughtException", {text}); });
        }
    });
}

void CrashReporter::SetCollectionEnabled(bool isEnabled) {
    // A call that fails or throws leaves collection as it was.
    if (!_phone.Receive(Receiver, "SetCollectionEnabled", {isEnabled}).Fails()) {
        _isCollecting = isEnabled;
    }
}

void CrashReporter::SetUserId(std::string_view id) {
    _phone.Receive(Receiver, "SetUserId", {id});
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    _phone.Receive(Receiver, "SetCustomKey", {key, value});
}

void CrashReporter::Log(std::string_view message) {
    _phone.Receive(Receiver, "Log", {message});
}

void CrashReporter::LogException(const std::exception_ptr& exception) {
    // A null exception is journaled as an empty text, since there is no message to read from it.
    _phone.Receive(Receiver, "LogException", {exception ? MessageOf(exception) : std::string()});
}

}  // namespace zezavedi::device
