// A crash reporter whose reports go no further than the journal.
#pragma once

#include <atomic>

#include "engine/base/Owner.h"
#include "sdk/firebase/CrashReporter.h"

namespace zezavedi::device {

class Phone;

/// While collection is on it also notices the failures that nobody has caught, as "UncaughtException".
class CrashReporter : public sdk::ICrashReporter, public Owner {
public:
    explicit CrashReporter(Phone& phone);

    void SetCollectionEnabled(bool isEnabled) override;
    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view message) override;
    void LogException(const std::exception_ptr& exception) override;

private:
    Phone& _phone;
    std::atomic<bool> _isCollecting = false;
};

}  // namespace zezavedi::device
