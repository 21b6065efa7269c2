// Firebase as the rest of the program sees it: a token of its readiness, two requests, and its settings.
#pragma once

#include <string>

#include "core/config/AConfigurationScriptable.h"
#include "core/description/Secret.h"

namespace zezavedi {

/// Whoever is given one knows that the SDK has been set up.
class IFirebaseCore {
public:
    virtual ~IFirebaseCore() = default;
};
ZZ_NAMED(IFirebaseCore);

class PlaceholderFirebaseCore : public IFirebaseCore {};
ZZ_MODULE(PlaceholderFirebaseCore);

/// A request, which Firebase analytics answers.
struct FirebaseAnalyticsData {
    std::string AnalyticsId;
};
ZZ_RECORD(FirebaseAnalyticsData, (), (AnalyticsId));

namespace Installations {

/// A request for the identity of the Firebase installation.
struct InstallationInfo {
    std::string Id;
    Secret Token;
};
ZZ_RECORD(InstallationInfo, (), (Id, Token));

}  // namespace Installations

/// Its flag decides whether Firebase analytics runs.
struct FirebaseConfiguration : AConfigurationScriptable {
    std::string FireBaseConfigFile;
};
ZZ_RECORD(FirebaseConfiguration, (AConfigurationScriptable), (FireBaseConfigFile));

}  // namespace zezavedi
