/*
 * Draws this device's threshold once and keeps it in the preferences, then takes the rate from the
 * remote config and tells the bus, as a user property, whether the device is in the sample.
 */
#include "analytics/filters/SampleFiltering.h"

#include <cmath>

#include "analytics/Modules.h"
#include "analytics/filters/AnalyticsRemoteData.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/startup/Module.h"
#include "core/util/text/Numbers.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::analytics {
namespace {

constexpr std::string_view SampleRatePrefsKey = "analytics_sample_rate";
constexpr const char* AnalyticsSampleEnabledUserProperty = "analytics_sampling";
constexpr int SampleRateDecimalRoundingDigits = 3;

float LoadOrDrawThreshold() {
    if (!Preferences::HasKey(SampleRatePrefsKey)) {
        // Three digits make a grid of 1000 steps: a fraction of 0.4567 becomes 456.7, rounds to
        // step 457 and is stored as 0.457.
        const double steps = std::pow(10, SampleRateDecimalRoundingDigits);
        const int step = RoundHalfEven(Random::Shared().Fraction() * steps);
        Preferences::SetFloat(SampleRatePrefsKey, static_cast<float>(step / steps));
    }
    return Preferences::GetFloat(SampleRatePrefsKey);
}

}  // namespace

SampleFiltering::SampleFiltering(IRemoteConfig& remoteConfig, IMediator& mediator)
    : _deviceSamplingThreshold(LoadOrDrawThreshold()) {
    RemoteConfigExtensions::ExecuteAndHook<AnalyticsRemoteData>(
        remoteConfig, *this, AnalyticsRemoteData::ConfigKey,
        [this, &mediator](const AnalyticsRemoteData& data) {
            // The rate must be stored before the message is built, because ShouldSendSampledEvents
            // reads it. The mediator is captured by reference and must outlive the hook.
            _sampleRate = data.SampleRate;
            mediator.Send(UserProperty{.Name = AnalyticsSampleEnabledUserProperty,
                                       .Value = BoolText(ShouldSendSampledEvents())});
        });
}

ModuleDeclaration DeclareSampleFiltering() {
    return Module<SampleFiltering, IRemoteConfig, IMediator>({.ShowInInfoDebugPage = false});
}

}  // namespace zezavedi::analytics
