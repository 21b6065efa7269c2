/*
 * Asks a Java helper for the tracking state and, if wanted, the advertising identifier, on a pool
 * thread. Its JSON answers are gathered into one Findings, which Ask awaits, counts the exceptions
 * of and passes to the two public functions. A std::exception never leaves AskNow: it becomes a
 * tag beside whatever was learnt before it.
 */
#include "analytics/vantor/events/Autofill.h"

#include <nlohmann/json.hpp>

#include "analytics/vantor/metrics/VantorDatadogReporter.h"
#include "analytics/vantor/support/VantorJson.h"
#include "analytics/vantor/support/VantorLogger.h"
#include "core/util/Guid.h"
#include "core/util/text/StringExtensions.h"
#include "engine/async/ThreadPool.h"
#include "engine/async/Wait.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::analytics::corvanta::Autofill {
namespace {

constexpr std::string_view HelperClass = "com.corvanta.vantor.Autofill";

// DeviceId asks for the tracking state as well, because ResultOf needs both.
enum class Request { TrackingState, DeviceId };

/// What was learnt before any fault.
struct Findings {
    // ResultOf knows "enabled", "disabled" and "exception"; it stays empty if the first call
    // failed.
    std::string TrackingState;
    std::string AdvertisingId;
    /// For the metric "exception".
    std::vector<VantorDatadog::Tag> Exceptions;
};

// An absent member throws and so ends AskNow's work, while a member without a text gives an empty
// string.
std::string Member(const Json& answer, const char* name) {
    if (!answer.contains(name)) {
        throw std::out_of_range(fmt::format("The answer has no member '{}'.", name));
    }
    const std::string* text = VantorJson::FindText(answer, name);
    return text ? *text : std::string();
}

// Stores the value before looking at "exception", so it survives if that member is absent. An
// exception named inside the answer is merely noted, and the next call still takes place.
void Call(std::string_view method, const char* member, std::string& value, Findings& findings) {
    const Json answer = VantorJson::Read(sdk::JavaClass(HelperClass).CallStatic<std::string>(method));
    value = Member(answer, member);
    if (std::string exception = Member(answer, "exception"); !exception.empty()) {
        findings.Exceptions.push_back({"DeviceId", std::move(exception)});
    }
}

// Findings live outside the try block so that a later fault keeps earlier results. If the state is
// "enabled" and getAdvertisingId then throws, the state remains, the identifier is empty and
// ResultOf says "unknown".
Findings AskNow(Request request) {
    Findings findings;
    try {
        Call("isAdTrackingEnabled", "adTrackingState", findings.TrackingState, findings);
        if (request == Request::DeviceId) {
            Call("getAdvertisingId", "advertisingId", findings.AdvertisingId, findings);
        }
    } catch (const std::exception& fault) {
        VantorLogger::Warning("Exception caught when trying to obtain Google Advertising Id:{}",
                              fault.what());
        // The metric tells two kinds of fault apart: a Java exception, and anything else, such as
        // Member's out_of_range.
        findings.Exceptions.push_back(
            {request == Request::DeviceId ? "DeviceId" : "AdvertisingTrackingEnabled",
             dynamic_cast<const sdk::JavaException*>(&fault) ? "JavaException" : "KeyNotFoundException"});
    }
    return findings;
}

Task<Findings> Ask(Request request) {
    // Started before the first wait, so the blocking calls can run in the meantime.
    const Task<Findings> asking = ThreadPool::Run([request] { return AskNow(request); });
    co_await Wait::PostedWork();
    const Findings findings = co_await asking;
    for (const VantorDatadog::Tag& tag : findings.Exceptions) {
        VantorDatadogReporter::Instance().SendCounterMetric("exception", SampleRate::TenPercent, {tag});
    }
    co_return findings;
}

// Success takes both a usable identifier and "enabled"; a blank one or the text of a default Guid
// is not usable. "disabled" gives "limited" even with an identifier, and "enabled" without one
// gives "unknown".
std::string ResultOf(const Findings& findings) {
    const bool isValid = !IsBlank(findings.AdvertisingId) && findings.AdvertisingId != Guid().ToString();
    if (isValid && findings.TrackingState == "enabled") {
        return "success";
    }
    if (findings.TrackingState == "disabled") {
        return "limited";
    }
    return findings.TrackingState == "exception" ? "error" : "unknown";
}

}  // namespace

Task<bool> AdvertisingTrackingEnabled() {
    const Findings findings = co_await Ask(Request::TrackingState);
    // A fault or an unfamiliar state counts as not enabled.
    co_return findings.TrackingState == "enabled";
}

Task<std::string> DeviceId() {
    const Findings findings = co_await Ask(Request::DeviceId);
    VantorDatadogReporter::Instance().SendCounterMetric("deviceid", SampleRate::TenPercent,
                                                        {{"result", ResultOf(findings)}});
    // Returned as received: the verdict of ResultOf goes to the metric alone.
    co_return findings.AdvertisingId;
}

}  // namespace zezavedi::analytics::corvanta::Autofill
