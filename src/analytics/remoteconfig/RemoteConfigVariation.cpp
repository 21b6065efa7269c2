/*
 * Reads the variant from remote configuration at construction and again each time a fetch is
 * announced. Each reading sends the user property, while the event depends on a comparison with
 * the variant kept in the preferences, so it is not repeated in later launches.
 */
#include "analytics/remoteconfig/RemoteConfigVariation.h"

#include <fmt/core.h>

#include "analytics/Modules.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/remoteconfig/IRemoteConfig.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::analytics {
namespace {

constexpr std::string_view RemoteConfigKey = "variation_id";
constexpr std::string_view DataKey = "remote_config_variant";
constexpr std::string_view EventKey = "rcid";
constexpr std::string_view EventValueDefault = "0";
constexpr const char* VariationUserProperty = "rcid";

}  // namespace

RemoteConfigVariation::RemoteConfigVariation(IRemoteConfig& remoteConfig, IMediator& mediator)
    : _remoteConfig(remoteConfig), _mediator(mediator), _lastVariant(Preferences::GetString(DataKey)) {
    // The first update works with the values already in force. It needs `_lastVariant`, which the
    // initializer list has loaded by then.
    Update();
    remoteConfig.OnConfigFetched().Add(*this, [this] { Update(); });
}

void RemoteConfigVariation::Update() {
    const std::string offered = _remoteConfig.GetString(RemoteConfigKey);
    // No offered variant counts as "0", which makes the name "rcid_0".
    const std::string variant(offered.empty() ? EventValueDefault : std::string_view(offered));
    const std::string name = fmt::format("{}_{}", EventKey, variant);
    _mediator.Send(UserProperty{.Name = VariationUserProperty, .Value = name});
    // On a first launch the last variant is empty, so even "0" is sent as an event. After that,
    // "0" again sends only the property, and a change to "2" stores "2" and sends "rcid_2".
    if (variant != _lastVariant) {
        _lastVariant = variant;
        Preferences::SetString(DataKey, variant);
        _mediator.Send(AnalyticsEvent(name, TargetProviders::Firebase));
    }
}

ModuleDeclaration DeclareRemoteConfigVariation() {
    return Module<RemoteConfigVariation, IRemoteConfig, IMediator>();
}

}  // namespace zezavedi::analytics
