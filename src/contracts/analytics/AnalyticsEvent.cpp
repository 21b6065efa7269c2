/*
 * Builds analytics events and turns them into text. The two shorter constructors delegate to the
 * full one, which alone fills the fields, and Data joins the id with what ToString gives for each
 * parameter.
 */
#include "contracts/analytics/AnalyticsEvent.h"

#include "core/util/text/Numbers.h"

namespace zezavedi {

// Tests whether a value is present, not what it holds: a StringValue of "" is returned as it is,
// and a LongValue of 0 gives "0". With none set the result is empty.
std::string QvParameter::ToString() const {
    if (StringValue) {
        return *StringValue;
    }
    if (LongValue) {
        return std::to_string(*LongValue);
    }
    return DoubleValue ? NumberText(*DoubleValue) : std::string();
}

AnalyticsEvent::AnalyticsEvent(std::string eventId, zezavedi::TargetProviders targetProviders,
                               std::vector<QvParameter> parameters, bool isSampled, std::string groupId)
    : EventId(std::move(eventId)),
      IsSampled(isSampled),
      TargetProviders(targetProviders),
      Parameters(std::move(parameters)),
      GroupId(std::move(groupId)) {}

// Before `::` only types and namespaces are looked up, so this names the enum and not the member
// that shares its name.
AnalyticsEvent::AnalyticsEvent(std::string eventId, std::vector<QvParameter> parameters)
    : AnalyticsEvent(std::move(eventId), TargetProviders::Firebase, std::move(parameters)) {}

AnalyticsEvent::AnalyticsEvent(std::string eventId, bool isSampled, std::string groupId,
                               std::vector<QvParameter> parameters)
    : AnalyticsEvent(std::move(eventId), TargetProviders::Firebase, std::move(parameters), isSampled,
                     std::move(groupId)) {}

// Every parameter leaves a separator behind it, the last one too: id "start" with level = 3 gives
// "EventId: start, Parameters: level: 3, ".
std::string AnalyticsEvent::Data() const {
    std::string text = "EventId: " + EventId + ", Parameters: ";
    for (const QvParameter& parameter : Parameters) {
        text += parameter.Id + ": " + parameter.ToString() + ", ";
    }
    return text;
}

}  // namespace zezavedi
