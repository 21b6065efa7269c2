/*
 * Feeds the crash reporter from consent, the network state and the message bus. The constructor
 * settles collection and the user id first, then sets the starting keys, and subscribes to the bus
 * last, so replayed lines and exceptions meet a configured reporter. After that the callbacks do
 * all the work.
 */
#include "analytics/crashreporting/FirebaseCrashlytics.h"

#include "analytics/Modules.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/Firebase.h"
#include "contracts/privacy/ConsentUtilities.h"
#include "contracts/privacy/IConsent.h"
#include "core/bus/ApplicationEvents.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "core/startup/Module.h"
#include "core/util/text/Numbers.h"
#include "native/device/Native.h"
#include "sdk/Installed.h"
#include "sdk/firebase/CrashReporter.h"

namespace zezavedi::analytics {
namespace {

constexpr std::string_view NetworkKey = "qv-network";
constexpr std::string_view FocusKey = "qv-focus";
constexpr std::string_view QuitKey = "qv-quit";

}  // namespace

FirebaseCrashlytics::FirebaseCrashlytics(IFirebaseCore& /*core*/, IConsent& consent, IMediator& mediator)
    : _reporter(sdk::Get<sdk::ICrashReporter>()) {
    // At launch, accepted terms or a country that counts as American is enough to collect. This
    // holds until an ads consent callback replaces it with that provider's answer alone.
    _reporter.SetCollectionEnabled(consent.AreTermsAccepted() ||
                                   ConsentUtilities::IsAmericanUser(Native::CountryCode()));
    _reporter.SetUserId(Application::Info().DeviceId);
    FollowConsent(consent);
    UpdateReachability();
    // Has to come before FollowBus, whose quit handler sets the key to true; a report that still
    // says false comes from a run in which that message had not arrived.
    _reporter.SetCustomKey(QuitKey, BoolText(false));
    FollowBus(mediator);
}

void FirebaseCrashlytics::FollowConsent(IConsent& consent) {
    // Without an ads provider, the choice made in the constructor stands for the whole run.
    IWithdrawableConsentProvider* const ads = consent.Ads();
    if (ads == nullptr) {
        return;
    }
    // One callback serves both signals, because it asks the provider for its current answer.
    const auto updateConsent = [this, ads] { _reporter.SetCollectionEnabled(ads->IsConsentGiven()); };
    ads->OnConsentGiven().Add(*this, updateConsent);
    ads->OnConsentWithdrawn().Add(*this, updateConsent);
}

void FirebaseCrashlytics::FollowBus(IMediator& mediator) {
    mediator.ReadHistoryAndListen<CustomKey>(
        *this, [this](const CustomKey& key) { _reporter.SetCustomKey(key.Key, key.Value); });
    mediator.ReadHistoryAndListen<OnNetworkReachabilityChanged>(*this,
                                                                &FirebaseCrashlytics::UpdateReachability);
    mediator.ReadHistoryAndListen<OnApplicationFocus>(*this, [this](const OnApplicationFocus& focus) {
        _reporter.SetCustomKey(FocusKey, BoolText(focus.HasFocus));
    });
    // The bus keeps no history of this one, and says so in a warning at each launch.
    mediator.ReadHistoryAndListen<OnApplicationQuit>(
        *this, [this] { _reporter.SetCustomKey(QuitKey, BoolText(true)); });
    mediator.ReadHistoryAndListen<LogCrashlytics>(
        *this, [this](const LogCrashlytics& line) { _reporter.Log(line.Message); });
    mediator.ReadHistoryAndListen<LogException>(
        *this, [this](const LogException& failure) { _reporter.LogException(failure.Exception); });
}

void FirebaseCrashlytics::UpdateReachability() {
    // Reads the state from Application and not from the message, which is why the constructor can
    // call this too. Messages that bring no change are dropped.
    const NetworkReachability reachability = Application::Reachability();
    if (reachability != _oldNetworkReachability) {
        _oldNetworkReachability = reachability;
        _reporter.SetCustomKey(NetworkKey, EnumName(reachability));
    }
}

ModuleDeclaration DeclareFirebaseCrashlytics() {
    return Module<FirebaseCrashlytics, IFirebaseCore, IConsent, IMediator>();
}

}  // namespace zezavedi::analytics
