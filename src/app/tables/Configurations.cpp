// Every configuration class, by name. Each has its file in assets/Configurations/.
#include "app/tables/Tables.h"
#include "contracts/ads/AdsConfiguration.h"
#include "contracts/analytics/AppsFlyer.h"
#include "contracts/analytics/Facebook.h"
#include "contracts/analytics/Firebase.h"
#include "contracts/analytics/Vantor.h"
#include "contracts/engagement/AppRatingConfiguration.h"
#include "contracts/engagement/CrossPromoConfiguration.h"
#include "contracts/engagement/CustomerSupportConfiguration.h"
#include "contracts/engagement/NotificationsConfiguration.h"
#include "contracts/engagement/ShareConfiguration.h"
#include "contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "contracts/statusbar/StatusBarConfiguration.h"
#include "core/config/AndroidConfiguration.h"
#include "core/config/ConfigurationClass.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IosConfiguration.h"
#include "privacy/deletion/DeleteAccountConfiguration.h"
#include "privacy/reminder/PersonalizedAdsReminderConfiguration.h"

namespace zezavedi::app {

// AddLoadHooks hands this list to GlobalTypeCache together with the modules, and does so before
// ConfigurationManager checks the files. The entries are sorted by class name without the
// namespace, so privacy::DeleteAccountConfiguration stands between the customer support and
// Facebook ones. Both the Android and the iOS class are listed, with no condition on the platform.
// A new class needs its header included above and a line here. Its file may be absent, since
// CheckAssets excuses that, but one that is present must be well-formed JSON. Each call builds a
// new vector.
std::vector<ConfigurationClass> ConfigurationTable() {
    return {
        DeclareConfiguration<AdsConfiguration>(),
        DeclareConfiguration<AndroidConfiguration>(),
        DeclareConfiguration<AppRatingConfiguration>(),
        DeclareConfiguration<AppsFlyerConfiguration>(),
        DeclareConfiguration<CoreConfiguration>(),
        DeclareConfiguration<CrossPromoConfiguration>(),
        DeclareConfiguration<CustomerSupportConfiguration>(),
        DeclareConfiguration<privacy::DeleteAccountConfiguration>(),
        DeclareConfiguration<FacebookConfiguration>(),
        DeclareConfiguration<FirebaseConfiguration>(),
        DeclareConfiguration<IosConfiguration>(),
        DeclareConfiguration<NotificationsConfiguration>(),
        DeclareConfiguration<privacy::PersonalizedAdsReminderConfiguration>(),
        DeclareConfiguration<RemoteConfigConfiguration>(),
        DeclareConfiguration<ShareConfiguration>(),
        DeclareConfiguration<StatusBarConfiguration>(),
        DeclareConfiguration<VantorConfiguration>(),
    };
}

}  // namespace zezavedi::app
