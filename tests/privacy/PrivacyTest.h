// The fixture of this layer's module tests: the loading screen, the texts, and a player to answer.
#pragma once

#include <string>
#include <vector>

#include "contracts/analytics/AnalyticsEvent.h"
#include "core/config/CoreConfiguration.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "localization/LocalizationController.h"
#include "privacy/Modules.h"
#include "privacy/consent/ConsentManager.h"
#include "style/LoadingScreen.h"
#include "support/ModuleTest.h"
#include "support/Ui.h"

namespace zezavedi::test {

class PrivacyTest : public ModuleTest {
protected:
    PrivacyTest() { LoadConfigurations<CoreConfiguration>(); }

    /// Launches with the consent module, on a new phone in that country. `calls` are the profile's.
    void Install(std::string_view country, const Preferences::Values& stored = {},
                 std::string_view calls = "") {
        Preferences::DeleteAll();
        Preferences::Flush();
        remove(ThePhone().Folder() / "ump.json");
        StartPhone(fmt::format(R"({{"country": "{}", "calls": {{{}}}}})", country, calls));
        for (const auto& [key, value] : stored) {
            if (const int* number = std::get_if<int>(&value)) {
                Preferences::SetInt(key, *number);
            } else {
                Preferences::SetString(key, std::get<std::string>(value));
            }
        }
        Start();
    }

    void Start(std::vector<ModuleDeclaration> modules = {}) {
        LocalizationController::Load();
        Templates::Register("LoadingScreen", style::BuildLoadingScreen);
        modules.push_back(privacy::DeclareConsentManager());
        StartModules(std::move(modules));
    }

    static privacy::ConsentManager& Consent() { return Started<privacy::ConsentManager>(); }
    static IWithdrawableConsentProvider& Ads() { return *Consent().Ads(); }
    static void Answer(bool targetedAds) {
        Bus().Send(ConsentAcceptedEvent{.AcceptTargetedAds = targetedAds});
    }

    /// Whether the post-init step of the module, for which the gate waits, has ended.
    template <class Module = IConsent>
    static bool IsSettled() {
        return EnumName(HollinInitializer::ModuleInfoMap().Find(TypeOf<Module>())->PostInitStatus) == "Done";
    }

    /// Every analytics event of this launch, as "name:value".
    std::vector<std::string> Reported() {
        std::vector<std::string> events;
        const Owner reader;
        Bus().ReadHistoryAndListen<AnalyticsEvent>(reader, [&events](const AnalyticsEvent& event) {
            EXPECT_EQ(event.TargetProviders, TargetProviders::Firebase);
            events.push_back(event.EventId + ':' + event.Parameters.at(0).ToString());
        });
        return events;
    }

    Ui User{TheEngine};
};

}  // namespace zezavedi::test
