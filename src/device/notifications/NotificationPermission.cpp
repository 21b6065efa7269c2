#include "device/notifications/NotificationPermission.h"

#include <array>

#include "device/Phone.h"
#include "device/screen/Dialog.h"
#include "device/screen/SystemTexts.h"
#include "engine/base/Log.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view Receiver = "Permissions";
constexpr std::string_view MemoryName = "permissions";
constexpr std::string_view PostNotifications = "android.permission.POST_NOTIFICATIONS";
constexpr int FirstApiLevelThatAsks = 33;
/// In the order of the states.
constexpr std::array<std::string_view, 4> StateWords{"notAsked", "granted", "refusedOnce", "blocked"};

}  // namespace

NotificationPermission::NotificationPermission(Phone& phone) : _phone(phone) {
    if (const Section stated = phone.Profile().Child("notifications"); stated.Has("permission")) {
        _state = ReadState(stated);
        return;
    }
    try {
        _state = ReadState(phone.Recall(MemoryName));
    } catch (const MalformedSection& error) {
        Log::Warning(error.what());
    }
}

bool NotificationPermission::HasUserAuthorizedPermission(std::string_view permission) {
    _phone.Receive(Receiver, "HasUserAuthorizedPermission", {permission});
    return permission == PostNotifications && _state == State::Granted;
}

void NotificationPermission::RequestUserPermission(std::string_view permission,
                                                   sdk::PermissionCallbacks callbacks) {
    const Call call = _phone.Receive(Receiver, "RequestUserPermission", {permission});
    if (permission != PostNotifications || _state == State::Blocked || call.Fails()) {
        call.Answer(callbacks.DeniedPermanently,
                    [callbacks](const std::string&) { callbacks.DeniedPermanently(); });
    } else if (_state == State::Granted) {
        call.Answer(callbacks.Granted);
    } else {
        Prompt(call, callbacks);
    }
}

bool NotificationPermission::AreNotificationsEnabled() const {
    return _state == State::Granted ||
           (_state == State::NotAsked && _phone.Profile().ApiLevel < FirstApiLevelThatAsks);
}

NotificationPermission::State NotificationPermission::ReadState(const Section& source) {
    return source.Choice<State>("permission", {{StateWords[0], State::NotAsked},
                                               {StateWords[1], State::Granted},
                                               {StateWords[2], State::RefusedOnce},
                                               {StateWords[3], State::Blocked}});
}

void NotificationPermission::Prompt(const Call& call, const sdk::PermissionCallbacks& callbacks) {
    const auto answer = [this, &call](State state, const Action& callback) {
        return [this, call, state, callback] {
            Change(state);
            call.Answer(callback);
        };
    };
    const Action refuse = WasRefusedOnce() ? answer(State::Blocked, callbacks.DeniedPermanently)
                                           : answer(State::RefusedOnce, callbacks.Denied);
    ShowDialog({.Name = "NotificationPermission",
                .Title = SystemText("permissionQuestion"),
                .Buttons = {{SystemText("permissionRefuse"), refuse},
                            {SystemText("permissionAllow"), answer(State::Granted, callbacks.Granted)}},
                .OnBack = answer(_state, callbacks.DeniedPermanently)});
}

void NotificationPermission::Change(State state) {
    _state = state;
    _phone.Remember(MemoryName, {{"permission", StateWords[static_cast<std::size_t>(state)]}});
}

}  // namespace zezavedi::device
