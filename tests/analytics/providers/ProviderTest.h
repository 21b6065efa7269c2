// The fixture of the modules that hand the bus's events to a vendor's SDK.
#pragma once

#include "ads/Modules.h"
#include "analytics/Modules.h"
#include "contracts/Placeholders.h"
#include "contracts/ads/AdsConfiguration.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AppsFlyer.h"
#include "contracts/analytics/Facebook.h"
#include "contracts/analytics/Firebase.h"
#include "debug/Modules.h"
#include "support/FakeConsent.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"

namespace zezavedi::test {

class ProviderTest : public ModuleTest {
protected:
    ProviderTest() {
        LoadConfigurations<AdsConfiguration, AppsFlyerConfiguration, FacebookConfiguration,
                           FirebaseConfiguration>();
        Remote.Values["analytics_config"] = R"({"IgnoreGroups": ["muted"]})";
    }

    /// Closes what is running, and starts these modules with all that they need.
    void Start(std::vector<ModuleDeclaration> modules, std::string_view profile = "{}") {
        TheEngine->Close();
        StartPhone(profile);
        modules.insert(modules.begin(),
                       {ads::DeclareAdsStats(), Mediation, analytics::DeclareFirebaseCore(),
                        analytics::DeclareGroupAndSampleFilter(), analytics::DeclareGroupFiltering(),
                        analytics::DeclareSampleFiltering(), DeclarePlaceholderAtt(), DeclareTestDevice(),
                        Given<IConsent>(Consent), Given<IRemoteConfig>(Remote)});
        StartModules(std::move(modules));
        RunFrames(5);
    }

    static void Send(std::string name, std::vector<QvParameter> parameters = {}) {
        Bus().Send(AnalyticsEvent(std::move(name), TargetProviders::All, std::move(parameters)));
    }

    /// One event for the other providers, and one of a group that the server has switched off.
    static void SendWhatIsNotFor(TargetProviders provider) {
        const auto others = static_cast<int>(TargetProviders::All) - static_cast<int>(provider);
        Bus().Send(AnalyticsEvent("for_others", static_cast<TargetProviders>(others)));
        Bus().Send(AnalyticsEvent("ignored", provider, {}, false, "muted"));
    }

    static void PayForInterstitial() {
        Bus().Send(AdPaid{.AdType = AdType::Interstitial,
                          .MicroDollars = 1500,
                          .Currency = "EUR",
                          .AdapterName = "Net",
                          .AdUnitId = "unit"});
    }

    static QvParameter WithoutValue(std::string name) {
        QvParameter parameter(std::move(name), 0);
        parameter.LongValue.reset();
        return parameter;
    }

    /// The errors logged under this tag, without it. The others are dropped.
    std::vector<std::string> TakeProblems(const std::string& tag) {
        std::vector<std::string> problems;
        for (const std::string& line : TakeLog(LogLevel::Error)) {
            if (line.starts_with(tag + ": ")) {
                problems.push_back(line.substr(tag.size() + 2));
            }
        }
        return problems;
    }

    ModuleDeclaration Mediation = ads::DeclareMediationManager();
    FakeConsent Consent;
    FakeRemoteConfig Remote;
};

}  // namespace zezavedi::test
