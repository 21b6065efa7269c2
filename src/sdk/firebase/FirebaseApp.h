// The set-up of the Firebase SDK, which comes before any use of its services.
#pragma once

#include "engine/async/Task.h"

namespace zezavedi::sdk {

enum class FirebaseLogLevel { Debug = 1, Assert = 5 };

enum class DependencyStatus { Available, Unavailable };

class IFirebaseApp {
public:
    virtual ~IFirebaseApp() = default;

    virtual void SetLogLevel(FirebaseLogLevel level) = 0;
    /// Looks whether the device has the system services that the SDK needs, and tries to get them if not.
    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

}  // namespace zezavedi::sdk
