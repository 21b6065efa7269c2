// The module that takes over, once, the ad counters of the native iOS builds.
#include "ads/Modules.h"
#include "ads/stats/AdsStats.h"
#include "core/config/IConfigurationManager.h"
#include "core/config/IosConfiguration.h"
#include "core/startup/Module.h"
#include "engine/platform/Preferences.h"
#include "sdk/Installed.h"
#include "sdk/ads/QvAdsStatsBridge.h"

namespace zezavedi::ads {
namespace {

constexpr std::string_view MigrationKey = "ios_ads_stats_migrator";

// Overwrites the counters in `stats` rather than adding to them. The setters change only memory,
// so `StoreEverything` has to come last.
void Migrate(const sdk::QvAdsStatsBridge& store, AdsStats& stats) {
    stats.SetCumulativeLtv(store.GetCumulativeLtv());
    // The desired count goes before the shown one. Both are `int`, so swapping them would compile
    // unnoticed.
    stats.SetImpressionsOfAdType(AdType::Mrec, store.GetMrecDesiredImpressions(), store.GetMrecImpressions());
    stats.SetImpressionsOfAdType(AdType::Interstitial, store.GetInterstitialDesiredImpressions(),
                                 store.GetInterstitialImpressions());
    stats.SetImpressionsOfAdType(AdType::Rewarded, store.GetRewardedDesiredImpressions(),
                                 store.GetRewardedImpressions());
    stats.StoreEverything();
}

class AdsStatsMigrator {
public:
    AdsStatsMigrator(AdsStats& stats, IConfigurationManager& configs) {
        // While the migration is disabled the key is not written, so a later launch with it
        // enabled still migrates.
        if (configs.Get<IosConfiguration>().IsMigrationEnabled && !Preferences::HasKey(MigrationKey)) {
            // Without an installed bridge a default-constructed one supplies the values, and the
            // key is set all the same.
            const sdk::QvAdsStatsBridge noStore;
            const auto* store = sdk::Find<sdk::QvAdsStatsBridge>();
            Migrate(store ? *store : noStore, stats);
            // Without this mark each launch would replace the counts gathered since with the
            // native ones.
            Preferences::SetInt(MigrationKey, 1);
        }
    }
};
ZZ_MODULE(AdsStatsMigrator);

}  // namespace

ModuleDeclaration DeclareAdsStatsMigrator() {
    return Module<AdsStatsMigrator, AdsStats, IConfigurationManager>(
        {.Platform = PlatformConfigurations::Ios});
}

}  // namespace zezavedi::ads
