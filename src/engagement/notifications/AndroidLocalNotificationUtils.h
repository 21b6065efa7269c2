// The permission to post notifications, which the player has to grant from Android 13 on.
#pragma once

#include <functional>

#include "engagement/notifications/ILocalNotificationsPlatform.h"

namespace zezavedi::engagement::AndroidLocalNotificationUtils {

enum class ResponseType { SwipedAway, Accepted, Denied };

bool IsBelowAndroid13();
/// The system does not tell a permanent refusal from none, so that reads as `NotRequested` too.
engagement::PermissionStatus PermissionStatus();
/// Deletes the status that older builds stored.
void ClearSavedStatus();
/// The answer comes on a thread of the system's.
void RequestPermission(const std::function<void(ResponseType)>& onResponse);

}  // namespace zezavedi::engagement::AndroidLocalNotificationUtils
