/*
 * Gives the client one shared sender for its own health counters, set up from the library version
 * and the current endpoints. The sender keeps its configuration for good, so the endpoints must be
 * in place before the reporter is constructed; later changes to them do not reach it.
 */
#include "analytics/vantor/metrics/VantorDatadogReporter.h"

#include "analytics/vantor/support/Endpoints.h"
#include "analytics/vantor/support/VantorDefaults.h"
#include "core/util/text/StringExtensions.h"
#include "engine/runtime/Application.h"

namespace zezavedi::analytics::corvanta {
namespace {

VantorDatadog::Configuration ConfigurationOfClient() {
    const Endpoints& endpoints = Endpoints::Current();
    const std::vector<std::string> version = Split(LibraryVersion, ".");
    return {
        .AppId = "kxvantor",
        .Endpoint =
            endpoints.MetricsHost.empty() ? "" : "https://" + endpoints.MetricsHost + "/client_metrics",
        .AppVersion = Join(std::span(version).first(3), "."),
        .Environment = "production",
        .Platform = VantorDefaults::Platform(),
        .ExtraTags = {{"bundleId", Application::Info().Identifier},
                      {"major", version[0]},
                      {"minor", version[1]},
                      {"patch", version[2]}},
        .Network = endpoints.Network,
    };
}

}  // namespace

VantorDatadogReporter& VantorDatadogReporter::Instance() {
    return PerLaunch<VantorDatadogReporter>();
}

VantorDatadogReporter::VantorDatadogReporter() : _sender(ConfigurationOfClient()) {}

void VantorDatadogReporter::SendCounterMetric(std::string_view name, SampleRate rate,
                                              const std::vector<VantorDatadog::Tag>& tags, int value) {
    _sender.SendEvent(name, VantorDatadog::MetricType::Counter, rate, tags, value);
}

}  // namespace zezavedi::analytics::corvanta
