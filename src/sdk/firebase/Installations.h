// The Firebase service that identifies an installation of the app.
#pragma once

#include <string>

#include "engine/async/Task.h"

namespace zezavedi::sdk {

class IFirebaseInstallations {
public:
    virtual ~IFirebaseInstallations() = default;

    virtual Task<std::string> GetIdAsync() = 0;
    /// The token is a credential.
    virtual Task<std::string> GetTokenAsync(bool forceRefresh) = 0;
};

}  // namespace zezavedi::sdk
