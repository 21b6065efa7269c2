// The permissions that Android lets the player grant while an application runs.
#pragma once

#include <string_view>

#include "engine/base/Event.h"

namespace zezavedi::sdk {

/// One of them is called, on a thread of the system's.
struct PermissionCallbacks {
    Action Granted;
    Action Denied;
    /// Also the answer to a prompt that was swiped away.
    Action DeniedPermanently;
};

class IPermissions {
public:
    virtual ~IPermissions() = default;

    virtual bool HasUserAuthorizedPermission(std::string_view permission) = 0;
    virtual void RequestUserPermission(std::string_view permission, PermissionCallbacks callbacks) = 0;
};

}  // namespace zezavedi::sdk
