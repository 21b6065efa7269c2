// The debug page that drives the UMP bridge by hand, without the consent module knowing.
#include <fmt/core.h>

#include "core/storage/DataCache.h"
#include "core/util/text/Numbers.h"
#include "debug/menu/DebugPage.h"
#include "native/device/Native.h"
#include "native/dialogs/NativePopups.h"
#include "privacy/DebugPages.h"
#include "privacy/consent/ConsentManager.h"
#include "privacy/ump/ConsentBridge.h"
#include "privacy/ump/UmpConsentProvider.h"

namespace zezavedi::privacy {
namespace {

using ConsentBridge::Instance;
using NativePopups::Notify;

/// Makes the request and shows its outcome.
Action Reporting(std::string name, void (IConsentBridge::*request)(Action, ConsentFormFailure)) {
    // Binds a bridge method to a button, so that the three requests report alike. The bridge is
    // looked up at each press. Both callbacks hold their own copy of the name, since an answer may
    // come after the action has returned. An error "timeout" from the options form is shown as
    // "ShowPrivacyOptionsForm failed with error: timeout".
    return [name = std::move(name), request] {
        (Instance().*request)(
            [name] { Notify(name + " Succeeded."); },
            [name](const std::string& error) { Notify(name + " failed with error: " + error); });
    };
}

void RemoveProviderPrefs() {
    // Saves a newly constructed provider with its default values, whereas the UMP data is removed
    // by its key.
    ConcreteWithdrawableConsentProvider().Save();
    DataCache::RemoveData(UmpConsentProvider::DataKey);
    // The bridge keeps state apart from the two stored entries, so it is reset as well.
    Instance().Reset();
}

void TellWhetherOptionsAreRequired() {
    Notify(fmt::format("Privacy options {} required.",
                       Instance().ArePrivacyOptionsRequired() ? "are" : "are not"));
}

void TellWhetherAdsCanBeRequested() {
    Notify(fmt::format("Ads {} be requested.", Instance().CanRequestAds() ? "can" : "can not"));
}

class UmpConsentDebugPage final : public DebugMenuPage {
public:
    using DebugMenuPage::DebugMenuPage;

    std::string PageTitle() const override { return "UMP Consent"; }

private:
    void BuildPage() override {
        // Read once, when the page is built. The next row passes a callable, because the button
        // below it can change the flag while the page is open.
        AddText("Country Code", Native::CountryCode());
        AddText("TestDeviceEnabled", [] { return BoolText(Instance().IsTestDeviceEnabled()); });
        AddButton("Toggle Test Device", [] { Instance().SetTestDevice(!Instance().IsTestDeviceEnabled()); });
        AddButton("Remove Provider Prefs", RemoveProviderPrefs);
        AddButton("Request Consent Info Update",
                  Reporting("RequestConsentInfoUpdate", &IConsentBridge::RequestConsentInfoUpdate));
        AddButton(
            "Load and Show Consent form if required",
            Reporting("LoadAndShowConsentFormIfRequired", &IConsentBridge::LoadAndShowConsentFormIfRequired));
        AddButton("Show Privacy Options Form",
                  Reporting("ShowPrivacyOptionsForm", &IConsentBridge::ShowPrivacyOptionsForm));
        AddButton("Are Privacy Options Required", TellWhetherOptionsAreRequired);
        // This resets the bridge alone, while "Remove Provider Prefs" also changes the stored
        // data.
        AddDualButtons("Can Request Ads", TellWhetherAdsCanBeRequested, "Reset", [] { Instance().Reset(); });
    }
};
ZZ_NAMED(UmpConsentDebugPage);

}  // namespace

DebugPageRegistration DeclareUmpConsentDebugPage() {
    // The page's constructor takes nothing from the consent module, so the dependency is stated
    // only here.
    return DebugPage<UmpConsentDebugPage>().ModuleDependency<ConsentManager>();
}

}  // namespace zezavedi::privacy
