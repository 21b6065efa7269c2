/*
 * Passes analytics events and purchases from the mediator on to the Facebook SDK. The constructor
 * subscribes to both. An event must be meant for Facebook and get past the filter, and its
 * parameters are converted by ValueOf, while a purchase goes on unfiltered. Both get the mandatory
 * parameters just before the SDK call.
 */
#include "analytics/facebook/FacebookProvider.h"

#include <algorithm>

#include <fmt/core.h>

#include "analytics/filters/GroupAndSampleFilter.h"
#include "contracts/analytics/Facebook.h"
#include "core/bus/IMediator.h"
#include "engine/runtime/Application.h"
#include "sdk/Installed.h"

namespace zezavedi::analytics {
namespace {

/// The first value of a name wins.
bool TryAdd(sdk::JavaMap& parameters, const std::string& name, sdk::JavaValue value) {
    // The map is filled with emplace_back, which would accept a name twice, so the search is what
    // keeps names unique.
    if (std::ranges::any_of(parameters, [&](const auto& parameter) { return parameter.first == name; })) {
        return false;
    }
    parameters.emplace_back(name, std::move(value));
    return true;
}

// Runs after the caller's own parameters are in, so an event that brings its own app_version keeps
// it.
sdk::JavaMap FillMandatoryParameters(sdk::JavaMap parameters) {
    TryAdd(parameters, "app_version", Application::Info().Version);
    TryAdd(parameters, "evt_source", "qv_facebook_manager");
    return parameters;
}

// Turns the held alternative of a variant into a Java value. For monostate the exact overload is
// preferred to the generic one and gives an empty value.
struct Unboxing {
    sdk::JavaValue operator()(std::monostate) const { return {}; }
    sdk::JavaValue operator()(const auto& held) const { return held; }
};

}  // namespace

FacebookProvider::FacebookProvider(IMediator& mediator, const GroupAndSampleFilter& filter)
    : _facebook(sdk::Get<sdk::IFacebook>()), _mediator(mediator), _filter(filter) {
    mediator.Listen<AnalyticsEvent>(*this, &FacebookProvider::OnEventReceived);
    mediator.Listen<LogPurchase>(*this, &FacebookProvider::OnPurchaseReceived);
}

void FacebookProvider::OnEventReceived(const AnalyticsEvent& event) {
    if (!event.IsFor(TargetProviders::Facebook) || _filter.ShouldFilterOut(event)) {
        return;
    }
    sdk::JavaMap parameters;
    for (const QvParameter& parameter : event.Parameters) {
        // A repeated name costs only that parameter and a log entry; the event is still sent with
        // the first value.
        if (!TryAdd(parameters, parameter.Id, ValueOf(parameter))) {
            _mediator.LogException(std::runtime_error(fmt::format(
                "FacebookProvider: event {} already contains a parameter {}", event.EventId, parameter.Id)));
        }
    }
    _facebook.LogAppEvent(event.EventId, std::nullopt, FillMandatoryParameters(std::move(parameters)));
}

void FacebookProvider::OnPurchaseReceived(const LogPurchase& purchase) {
    sdk::JavaMap parameters;
    for (const auto& [name, value] : purchase.Parameters) {
        parameters.emplace_back(name, std::visit(Unboxing(), value));
    }
    _facebook.LogPurchase(purchase.Amount.ToString(), purchase.Currency,
                          FillMandatoryParameters(std::move(parameters)));
}

sdk::JavaValue FacebookProvider::ValueOf(const QvParameter& parameter) {
    // The first value present wins, in the order double, long, string. Presence is what is tested,
    // so a held 0 is sent as 0.
    if (parameter.DoubleValue) {
        return *parameter.DoubleValue;
    }
    if (parameter.LongValue) {
        return *parameter.LongValue;
    }
    if (parameter.StringValue) {
        return *parameter.StringValue;
    }
    _mediator.LogException(std::runtime_error(
        fmt::format("FacebookProvider: Can't convert parameter {} to known type", parameter.Id)));
    // The parameter is sent with this text instead of being dropped, so its name still arrives
    // with the event.
    return "conversion_failed";
}

}  // namespace zezavedi::analytics
