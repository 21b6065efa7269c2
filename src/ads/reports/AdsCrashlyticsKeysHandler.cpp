/*
 * Turns a load reported on the bus into two crash-report keys, one for the adapter and one for the
 * creative, when the mediation is Admob or Max. The constructor adds the one listener that does
 * this, and the table decides which keys a format writes.
 */
#include "ads/reports/AdsCrashlyticsKeysHandler.h"

#include "ads/Modules.h"
#include "ads/mediation/MediationManager.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"
#include "core/util/text/StringExtensions.h"

namespace zezavedi::ads {
namespace {

struct FormatKeys {
    AdType Type;
    const char* Adapter;
    const char* Creative;
};

// A load whose type has no row here sends nothing, so a further format needs its own pair of keys.
constexpr FormatKeys KeysByFormat[] = {
    {AdType::Footer, "qv-last-footer", "last_loaded_creative_banner"},
    {AdType::Mrec, "qv-last-mrec", "last_loaded_creative_mrec"},
    {AdType::Interstitial, "qv-last-interstitial", "last_loaded_creative_interstitial"},
    {AdType::Rewarded, "qv-last-rewarded", "last_loaded_creative_rewarded"},
};

void LogCustomKey(IMediator& mediator, const AdLoaded& loaded) {
    for (const FormatKeys& keys : KeysByFormat) {
        if (keys.Type == loaded.AdType) {
            mediator.Send(CustomKey{.Key = keys.Adapter, .Value = StripNamespace(loaded.AdapterClassName)});
            mediator.Send(CustomKey{.Key = keys.Creative, .Value = loaded.CreativeId});
        }
    }
}

}  // namespace

ModuleDeclaration DeclareAdsCrashlyticsKeysHandler() {
    return Module<AdsCrashlyticsKeysHandler, IMediator, MediationManager>();
}

AdsCrashlyticsKeysHandler::AdsCrashlyticsKeysHandler(IMediator& mediator, const MediationManager& mediation) {
    // The mediator and the manager are captured by reference, so both must outlive this listener.
    mediator.Listen<AdLoaded>(*this, [&mediator, &mediation](const AdLoaded& loaded) {
        // Asked at each load, since the type is still `None` when this object may be built.
        const AdsMediationType type = mediation.MediationType();
        if (type == AdsMediationType::Admob || type == AdsMediationType::Max) {
            LogCustomKey(mediator, loaded);
        }
    });
}

}  // namespace zezavedi::ads
