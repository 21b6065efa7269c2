// The game's permission to post notifications, and the system's prompt for it.
#pragma once

#include <atomic>

#include "sdk/notifications/Permissions.h"

namespace zezavedi::device {

class Call;
class Phone;
class Section;

/// The player's answer lasts across launches, unless the profile's "notifications" states a "permission".
class NotificationPermission final : public sdk::IPermissions {
public:
    explicit NotificationPermission(Phone& phone);

    bool HasUserAuthorizedPermission(std::string_view permission) override;
    void RequestUserPermission(std::string_view permission, sdk::PermissionCallbacks callbacks) override;

    /// Before Android 13 they are on until the player switches them off.
    bool AreNotificationsEnabled() const;
    bool WasRefusedOnce() const { return _state == State::RefusedOnce; }

private:
    /// A second refusal blocks the prompt for good.
    enum class State { NotAsked, Granted, RefusedOnce, Blocked };

    static State ReadState(const Section& source);
    void Prompt(const Call& call, const sdk::PermissionCallbacks& callbacks);
    void Change(State state);

    Phone& _phone;
    std::atomic<State> _state = State::NotAsked;
};

}  // namespace zezavedi::device
