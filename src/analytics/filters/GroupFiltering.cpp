/*
 * Keeps the server's list of ignored groups and looks names up in it. Each delivery replaces the
 * list whole, so a group that has left it is sent again.
 */
#include "analytics/filters/GroupFiltering.h"

#include "analytics/Modules.h"
#include "analytics/filters/AnalyticsRemoteData.h"
#include "core/startup/Module.h"
#include "core/util/CollectionExtensions.h"

namespace zezavedi::analytics {

GroupFiltering::GroupFiltering(IRemoteConfig& remoteConfig) {
    RemoteConfigExtensions::ExecuteAndHook<AnalyticsRemoteData>(
        remoteConfig, *this, AnalyticsRemoteData::ConfigKey,
        [this](AnalyticsRemoteData data) { _ignoreGroups = std::move(data.IgnoreGroups); });
}

bool GroupFiltering::IsGroupIgnored(std::string_view group) const {
    // Emptiness is tested first, so an empty entry in the list can't match.
    return !group.empty() && CollectionExtensions::Contains(_ignoreGroups, group);
}

ModuleDeclaration DeclareGroupFiltering() {
    return Module<GroupFiltering, IRemoteConfig>({.ShowInInfoDebugPage = false});
}

}  // namespace zezavedi::analytics
