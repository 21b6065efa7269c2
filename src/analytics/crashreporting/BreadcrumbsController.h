// Carries the server's two switches for breadcrumbs into crash-report keys, and into the next launch.
#pragma once

#include <string_view>

#include "contracts/remoteconfig/RemoteConfigExtensions.h"

namespace zezavedi::analytics {

struct BreadcrumbsData : ARemoteConfigData {
    static constexpr std::string_view BreadcrumbsRc = "BreadcrumbsConfig";

    bool Enabled = false;
    bool AddOnTopOfDebugLog = false;
};
ZZ_RECORD(BreadcrumbsData, (ARemoteConfigData), (Enabled, AddOnTopOfDebugLog));

class BreadcrumbsController : public Owner {
public:
    explicit BreadcrumbsController(IRemoteConfig& remoteConfig);
};
ZZ_MODULE(BreadcrumbsController);

}  // namespace zezavedi::analytics
