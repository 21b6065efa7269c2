/*
 * Checks an event before it goes to AppsFlyer, and reports each violation to `_problems` with the
 * names involved. A bad event name rejects the whole event, while a bad parameter is only removed
 * from the caller's collection.
 */
#include "analytics/appsflyer/AppsFlyerDataValidator.h"

#include <fmt/core.h>

#include "contracts/analytics/AnalyticsExceptions.h"
#include "core/util/text/Unicode.h"

namespace zezavedi::analytics {
namespace {

constexpr std::size_t MaxEventNameLength = 100;
constexpr std::size_t MaxParameterNameLength = 50;
constexpr std::size_t MaxParameterValueLength = 1000;

std::string InvalidName(std::string_view kind, const std::string& name, std::size_t maxLength) {
    return fmt::format(
        "{} name `{}` is invalid. Only alphanumeric characters and underscores are allowed, it must start "
        "with a letter and be up to {} characters long.",
        kind, name, maxLength);
}

}  // namespace

// The answer is about the event's name alone: it stays true even if every parameter has been
// removed. When it is false, the parameters have not been looked at or changed.
bool AppsFlyerDataValidator::ValidateEvent(const std::string& eventName,
                                           sdk::AppsFlyerParameters& parameters) const {
    if (!IsWellFormedName(eventName, MaxEventNameLength)) {
        _problems.Report<InvalidNameException>(InvalidName("Event", eventName, MaxEventNameLength),
                                               fmt::format(" Event name: `{}`.", eventName));
        return false;
    }
    std::erase_if(parameters, [&](const auto& parameter) {
        return !ValidateParameter(eventName, parameter.first, parameter.second);
    });
    return true;
}

// The name is checked first and ends the check if it is bad, so a parameter causes at most one
// report.
bool AppsFlyerDataValidator::ValidateParameter(const std::string& eventName, const std::string& name,
                                               const std::string& value) const {
    if (!IsWellFormedName(name, MaxParameterNameLength)) {
        _problems.Report<InvalidNameException>(
            InvalidName("Parameter", name, MaxParameterNameLength),
            fmt::format(" Event name: `{}`, parameter name: `{}`.", eventName, name));
        return false;
    }
    // Counts UTF-16 units, not bytes or characters, and the limit itself is allowed. An emoji
    // outside the basic plane takes two units, so 500 of them pass and 501, at 1002 units, do not.
    if (Utf16Length(value) > MaxParameterValueLength) {
        _problems.Report<InvalidParameterException>(
            fmt::format("Parameter value for parameter `{}` is invalid. It must be up to {} characters long.",
                        name, MaxParameterValueLength),
            fmt::format(" Event name: `{}`, parameter name: `{}`, parameter value: `{}`.", eventName, name,
                        value));
        return false;
    }
    return true;
}

}  // namespace zezavedi::analytics
