/*
 * Turns the SDK's callbacks into messages on the bus. Conversion data is parsed from JSON,
 * reported as an attribution on the first launch only, and then published on every launch for
 * which it could be read. Failures to parse or to report end here in a log or a crash report and
 * do not reach the SDK. A generated store link is opened only if its scheme is on a short list.
 */
#include "analytics/appsflyer/AppsFlyerComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AttributionMessages.h"
#include "core/bus/IMediator.h"
#include "core/storage/DataCache.h"
#include "core/util/HandledException.h"
#include "core/util/text/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/platform/Links.h"
#include "native/device/Native.h"
#include "sdk/Installed.h"
#include "sdk/firebase/CrashReporter.h"

namespace zezavedi::analytics {
namespace {

constexpr const char* AppsFlyerGroupName = "appsflyer";
constexpr const char* AppsFlyerEventName = "qv_attribution";
constexpr const char* OrganicString = "Organic";
constexpr const char* NonOrganicString = "Non-organic";
constexpr const char* EditorSource = "Editor";

/// The link comes from a server, which must not be able to start whatever else the phone can open.
constexpr std::string_view StoreLinkSchemes[] = {"http://", "https://", "market://"};

/// The SDK may send a number or a truth value where a text is expected, which is no reason to lose the rest.
std::optional<AppsFlyerConversionData> ParseConversionData(const std::string& text) {
    // Whatever goes wrong inside, from broken JSON to a failed deserialization, is logged and
    // becomes an empty result.
    try {
        // Taken in place: a copy would go down the stack as deep as the text is nested.
        nlohmann::json document = nlohmann::json::parse(text);
        // Throws when the document is not an object, so an array such as `[1]` ends in the handler
        // below.
        auto& members = document.get_ref<nlohmann::json::object_t&>();
        // Nulls, arrays and objects are dropped as if absent, which leaves only plain values for
        // the loop below.
        std::erase_if(members, [](const auto& member) {
            return member.second.is_null() || member.second.is_structured();
        });
        for (auto& [name, value] : members) {
            if (name == "is_first_launch") {
                // Becomes a real truth value, and is handled first so that the next branch cannot
                // turn it into text. Only `true` and the exact text `true` count: the number 1
                // gives false.
                value = value == true || value == "true";
            } else if (!value.is_string()) {
                // The number 123 becomes the text `123`.
                value = value.dump();
            }
        }
        return DataCache::Deserialize<AppsFlyerConversionData>(document.dump());
    } catch (const std::exception& error) {
        Log::Error("AppsFlyerManager: cannot read the conversion data: {}", error.what());
        return std::nullopt;
    }
}

// What one answer yields: the message that names the source, and the parameters of the analytics
// event.
struct Attribution {
    AttributionEvent Source;
    std::vector<QvParameter> Parameters;

    // Skips absent and empty values alike, so the event has no blank parameters.
    void AddIfPresent(const char* name, const AppsFlyerConversionData::Text& value) {
        if (value && !value->empty()) {
            Parameters.emplace_back(name, *value);
        }
    }
};

/// Throws for a status that it does not know.
Attribution ToEventParameters(const AppsFlyerConversionData& data) {
    Attribution attribution;
    // An absent status equals neither text, so it ends in the exception below, as an unknown one
    // does.
    if (data.af_status == OrganicString) {
        attribution.Source = {.SourceId = OrganicString, .Campaign = "default"};
        attribution.AddIfPresent("media_source", OrganicString);
    } else if (data.af_status == NonOrganicString) {
        attribution.Source = {.SourceId = data.media_source.value_or(""),
                              .Campaign = data.campaign.value_or("")};
        // Without a source the parameters stay empty, keywords included. The caller still sends
        // both messages.
        if (attribution.Source.SourceId.empty()) {
            return attribution;
        }
        attribution.AddIfPresent("media_source", data.media_source);
        attribution.AddIfPresent("campaign", data.campaign);
        attribution.AddIfPresent("adset", data.adset_id);
        attribution.AddIfPresent("site_id", data.af_siteid);
    } else {
        throw std::runtime_error(
            fmt::format("Don't know what to do with af_status of `{}`", data.af_status.value_or("")));
    }
    attribution.AddIfPresent("keywords", data.af_keywords);
    return attribution;
}

}  // namespace

void AppsFlyerComponent::OnCreate() {
    // No SDK answers off the device, and remote configuration would wait for it.
    if (Native::IsEditor()) {
        // Goes straight to `Publish`, so no attribution is reported here although the data says
        // first launch.
        Publish({.adgroup = EditorSource,
                 .campaign = EditorSource,
                 .media_source = EditorSource,
                 .is_first_launch = true});
    }
}

void AppsFlyerComponent::onConversionDataSuccess(const std::string& conversionDataJson) {
    const std::optional<AppsFlyerConversionData> data = ParseConversionData(conversionDataJson);
    if (!data) {
        return;
    }
    // Later launches bring the data again. Reporting it each time would count the same
    // installation repeatedly, while the data itself is still published below.
    if (data->is_first_launch) {
        ReportAttribution(*data);
    }
    Publish(*data);
}

void AppsFlyerComponent::onConversionDataFail(const std::string& error) {
    Log::Error("AppsFlyerManager: got conversion data error = {}", error);
}

void AppsFlyerComponent::onAppOpenAttributionFailure(const std::string& error) {
    Log::Error("AppsFlyerManager: got onAppOpenAttributionFailure error = {}", error);
}

void AppsFlyerComponent::onInviteLinkGeneratedFailure(const std::string& error) {
    Log::Error("AppsFlyerManager: invite link generated failure {}", error);
}

void AppsFlyerComponent::onOpenStoreLinkGenerated(const std::string& link) {
    if (std::ranges::any_of(StoreLinkSchemes,
                            [&](auto scheme) { return StartsWithIgnoreCase(link, scheme); })) {
        Links::Open(link);
    } else {
        Log::Warning("AppsFlyerManager: the store link is neither a web page nor a store page");
    }
}

void AppsFlyerComponent::ReportAttribution(const AppsFlyerConversionData& data) {
    try {
        // Converted before anything is sent, so an unknown status sends neither message.
        const Attribution attribution = ToEventParameters(data);
        _mediator.Send(attribution.Source);
        _mediator.Send(AnalyticsEvent(AppsFlyerEventName, attribution.Parameters));
    } catch (const std::exception&) {
        // Built inside the handler, because `std::current_exception` is null outside it. Nothing
        // is thrown on, so the caller still publishes the data.
        const HandledException handled(std::current_exception(), "AppsFlyerComponent",
                                       "Appsflyer conversion data error");
        sdk::Get<sdk::ICrashReporter>().LogException(std::make_exception_ptr(handled));
    }
}

void AppsFlyerComponent::Publish(const AppsFlyerConversionData& data) {
    _mediator.Send(AppsFlyerDataReceivedEvent{.ConversionData = data, .GroupId = AppsFlyerGroupName});
}

}  // namespace zezavedi::analytics
