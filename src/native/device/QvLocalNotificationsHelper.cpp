/*
 * Asks a Java helper about notification permission and copies its saved notifications into plain
 * records. No state is kept, so each call gets a fresh answer.
 */
#include "native/device/QvLocalNotificationsHelper.h"

#include "sdk/java/JavaBridge.h"

namespace zezavedi::QvLocalNotificationsHelper {

bool AreNotificationsEnabled() {
    return sdk::JavaClass(JavaClassName).CallStatic<bool>("AreNotificationEnabled");
}

bool ShouldShowRequestPermissionRationale() {
    return sdk::JavaClass(JavaClassName).CallStatic<bool>("ShouldShowRequestPermissionRationale");
}

std::vector<SavedIntent> GetSavedNotificationIntents() {
    const sdk::JavaClass helper(JavaClassName);
    std::vector<SavedIntent> intents;
    for (const auto& intent :
         helper.CallStatic<std::vector<sdk::JavaObject>>("GetSavedNotificationIntents")) {
        // The values fill SavedIntent in the order of its fields. Title and Body are both strings,
        // so swapping them would still compile.
        intents.push_back({intent.Get<std::int64_t>("FireTime"), intent.Get<int>("Id"),
                           intent.Get<std::string>("Title"), intent.Get<std::string>("Body")});
    }
    return intents;
}

}  // namespace zezavedi::QvLocalNotificationsHelper
