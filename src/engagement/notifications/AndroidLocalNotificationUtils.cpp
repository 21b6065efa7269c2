/*
 * Answers whether notifications may be posted and asks for the right to do so. The system's API
 * level picks the path: below 33 the app's notification setting decides, and from 33 on the
 * runtime permission does.
 */
#include "engagement/notifications/AndroidLocalNotificationUtils.h"

#include "engine/base/PerLaunch.h"
#include "engine/platform/Preferences.h"
#include "native/device/NativeAndroid.h"
#include "native/device/QvLocalNotificationsHelper.h"
#include "sdk/Installed.h"
#include "sdk/notifications/Permissions.h"

namespace zezavedi::engagement::AndroidLocalNotificationUtils {
namespace {

constexpr std::string_view PermissionStatusPrefsKey = "NotificationPermissionStatus";
constexpr std::string_view PermissionPostNotifications = "android.permission.POST_NOTIFICATIONS";
constexpr int Android13ApiLevel = 33;

// `PerLaunch` holds this, so the level is read through its initializer and not at each check.
struct SystemVersion {
    int ApiLevel = NativeAndroid::GetDeviceOsVersion();
};

}  // namespace

bool IsBelowAndroid13() {
    return PerLaunch<SystemVersion>().ApiLevel < Android13ApiLevel;
}

engagement::PermissionStatus PermissionStatus() {
    using enum engagement::PermissionStatus;
    if (IsBelowAndroid13()) {
        return QvLocalNotificationsHelper::AreNotificationsEnabled() ? Allowed : Denied;
    }
    if (sdk::Get<sdk::IPermissions>().HasUserAuthorizedPermission(PermissionPostNotifications)) {
        return Allowed;
    }
    // Android wants a rationale only after an earlier refusal, so a true flag here means the
    // player has already said no.
    return QvLocalNotificationsHelper::ShouldShowRequestPermissionRationale() ? Denied : NotRequested;
}

void ClearSavedStatus() {
    Preferences::DeleteKey(PermissionStatusPrefsKey);
}

void RequestPermission(const std::function<void(ResponseType)>& onResponse) {
    // The inner closure copies `onResponse`, because the answer can arrive after this call has
    // returned and the reference is gone. An empty function is skipped.
    const auto answer = [&onResponse](ResponseType response) {
        return [onResponse, response] {
            if (onResponse) {
                onResponse(response);
            }
        };
    };
    sdk::Get<sdk::IPermissions>().RequestUserPermission(
        PermissionPostNotifications, {.Granted = answer(ResponseType::Accepted),
                                      .Denied = answer(ResponseType::Denied),
                                      .DeniedPermanently = answer(ResponseType::SwipedAway)});
}

}  // namespace zezavedi::engagement::AndroidLocalNotificationUtils
