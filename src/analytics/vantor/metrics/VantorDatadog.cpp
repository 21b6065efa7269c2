/*
 * Builds one metric event as JSON and posts it to the configured endpoint, if sampling lets it
 * through. The sampling draw comes before any JSON is built, and the value is scaled to make up
 * for the events left out. The request is started and not waited for.
 */
#include "analytics/vantor/metrics/VantorDatadog.h"

#include <nlohmann/json.hpp>

#include "analytics/vantor/client/IVantor.h"
#include "analytics/vantor/support/Endpoints.h"
#include "analytics/vantor/support/RequestNotifications.h"
#include "analytics/vantor/support/VantorJson.h"
#include "core/util/text/Unicode.h"

namespace zezavedi::analytics::corvanta {
namespace {

constexpr int Certainty = 100;
constexpr std::size_t MaxTagLength = 99;

Json ToJson(const std::vector<VantorDatadog::Tag>& tags) {
    // Starts as an array so that an empty tag list is written as [] and not as null.
    Json list = Json::array();
    for (const VantorDatadog::Tag& tag : tags) {
        list.push_back({{"tagVal", TruncateUtf16(tag.Value, MaxTagLength)},
                        {"tagName", TruncateUtf16(tag.Name, MaxTagLength)}});
    }
    return list;
}

Json HeaderOf(const VantorDatadog::Configuration& configuration) {
    return {{"appId", configuration.AppId},
            {"appVersion", configuration.AppVersion},
            {"environment", configuration.Environment},
            {"platform", configuration.Platform},
            {"extraTags", ToJson(configuration.ExtraTags)}};
}

// Awaits the exchange only to absorb a NetworkError; an exception of another type is not caught
// here.
Task<> IgnoreOutcome(Task<HttpResponse> exchange) {
    try {
        co_await exchange;
    } catch (const NetworkError&) {
    }
}

}  // namespace

VantorDatadog::VantorDatadog(Configuration configuration) : _configuration(std::move(configuration)) {}

void VantorDatadog::SendEvent(std::string_view name, MetricType type, SampleRate rate,
                              const std::vector<Tag>& tags, int value) {
    // The endpoint is tested first, so without one no random number is drawn.
    if (_configuration.Endpoint.empty() || !IsInSample(_random, static_cast<unsigned>(rate))) {
        return;
    }
    // A value of 3 at five percent is sent as 3 * 100 / 5 = 60. Widening comes first so that the
    // product cannot overflow an int, and each rate divides 100, so nothing is rounded away.
    Json instance = {{"value", std::int64_t{value} * Certainty / static_cast<int>(rate)}};
    if (!tags.empty()) {
        instance["tags"] = ToJson(tags);
    }
    // With the app id "kxvantor" a metric "x" is named "kxvantor.x". A histogram goes out as
    // "sample".
    const Json event = {{"name", _configuration.AppId + "." + std::string(name)},
                        {"type", type == MetricType::Counter ? "counter" : "sample"},
                        {"instances", Json::array({instance})}};
    const Json payload = {{"global", HeaderOf(_configuration)}, {"events", Json::array({event})}};

    const HttpRequest request{.Method = HttpMethod::Post,
                              .Url = _configuration.Endpoint,
                              .Headers = {{"Content-Type", std::string(RequestContentType)}},
                              .Body = VantorJson::Write(payload)};
    IgnoreOutcome(SendRequest(request, _configuration.Network, Client().ShouldPublishHttpRequestInfo()));
}

bool IsInSample(Random& random, unsigned percentage) {
    // Zero never passes, as no unsigned number is below it, but it still draws.
    return percentage == Certainty || static_cast<unsigned>(random.Range(0, Certainty)) < percentage;
}

}  // namespace zezavedi::analytics::corvanta
