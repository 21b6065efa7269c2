/*
 * Fits names and values to Firebase's limits in two stages. First comes repair: spaces in names
 * turn into underscores, and long texts are cut. Then a name that is still malformed, has a
 * refused prefix or is reserved is turned down with an empty result. The same helpers serve event,
 * parameter and property names, and a NameKind gives each its limits and wording. Cuts and
 * refusals go to the problem log, while the change of spaces is silent.
 */
#include "analytics/firebase/FirebaseDataValidator.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "contracts/analytics/AnalyticsExceptions.h"
#include "core/util/CollectionExtensions.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/text/Unicode.h"

namespace zezavedi::analytics {
namespace {

constexpr std::size_t MaxEventNameLength = 40;
constexpr std::size_t MaxParameterNameLength = 40;
constexpr std::size_t MaxParameterValueLength = 100;
constexpr std::size_t MaxPropertyNameLength = 24;
constexpr std::size_t MaxPropertyValueLength = 36;
constexpr std::size_t MaxParameterCount = 25;

constexpr std::string_view RefusedPrefixes[] = {"firebase_", "google_", "ga_"};

// clang-format off
constexpr std::string_view ReservedEventNames[] = {
    "ad_activeview", "ad_click", "ad_exposure", "ad_query", "ad_reward", "adunit_exposure", "app_background",
    "app_clear_data", "app_exception", "app_remove", "app_store_refund", "app_store_subscription_cancel",
    "app_store_subscription_convert", "app_store_subscription_renew", "app_update", "app_upgrade",
    "dynamic_link_app_open", "dynamic_link_app_update", "dynamic_link_first_open", "error", "first_open",
    "first_visit", "in_app_purchase", "notification_dismiss", "notification_foreground", "notification_open",
    "notification_receive", "os_update", "session_start", "session_start_with_rollout", "user_engagement"};
// clang-format on

constexpr std::string_view ReservedPropertyNames[] = {
    "first_open_time", "first_visit_time", "last_deep_link_referrer", "user_id", "first_open_after_install"};

/// The limits of one kind of name, and the words for it in the reports.
struct NameKind {
    // Serves twice: as the length to cut to, and as the limit in the check that follows.
    std::size_t MaxLength;
    // May be empty, and then no name counts as reserved.
    std::span<const std::string_view> Reserved;
    /// Opens the reports of a cut and of a reserved name.
    std::string_view ShortTitle;
    /// Opens the other reports.
    std::string_view Title;
    /// As they follow "Firebase", "does not allow" and "does not accept".
    std::string_view Names;
    std::string_view Prefixed;
    std::string_view WithReservedNames;
};

constexpr NameKind EventName{.MaxLength = MaxEventNameLength,
                             .Reserved = ReservedEventNames,
                             .ShortTitle = "Event name",
                             .Title = "Event name",
                             .Names = "event names",
                             .Prefixed = "event names",
                             .WithReservedNames = "events with reserved event names"};

// Has no reserved names, so the last check in Validate can't fail and WithReservedNames is never
// read.
constexpr NameKind ParameterName{.MaxLength = MaxParameterNameLength,
                                 .ShortTitle = "Parameter name",
                                 .Title = "Parameter name",
                                 .Names = "parameter names",
                                 .Prefixed = "parameters"};

constexpr NameKind PropertyName{.MaxLength = MaxPropertyNameLength,
                                .Reserved = ReservedPropertyNames,
                                .ShortTitle = "Property name",
                                .Title = "User property name",
                                .Names = "user property names",
                                .Prefixed = "user properties",
                                .WithReservedNames = "properties with reserved names"};

// The exception type sets how a cut is reported: InvalidNameException for names,
// ValueTooLongException for values. A text that fits comes back unchanged and unreported.
template <class Exception>
std::string Truncate(const ProblemLog& problems, std::string_view title, const std::string& text,
                     std::size_t maxLength) {
    // Length is counted in UTF-16 units and not in the string's bytes, so a text with accents may
    // hold more bytes than the limit says.
    if (Utf16Length(text) <= maxLength) {
        return text;
    }
    std::string cut = TruncateUtf16(text, maxLength);
    problems.Report<Exception>(
        fmt::format("{} `{}` was too long, will be truncated to {}.", title, text, cut));
    return cut;
}

// Spaces are replaced before the length is measured, so a report of a cut shows the name with its
// underscores: `level up` is already `level_up` there.
std::string Fit(const ProblemLog& problems, const NameKind& kind, const std::string& name) {
    return Truncate<InvalidNameException>(problems, kind.ShortTitle, ReplaceAll(name, " ", "_"),
                                          kind.MaxLength);
}

// Expects a name that has been through Fit. The checks run from shape to prefix to reserved names
// and stop at the first failure, so a name gets at most one report here.
bool Validate(const ProblemLog& problems, const NameKind& kind, const std::string& name,
              std::string_view whenMalformed = "contains invalid characters or it is too long") {
    if (!IsWellFormedName(name, kind.MaxLength)) {
        problems.Report<InvalidNameException>(
            fmt::format("{} `{}` {}.", kind.Title, name, whenMalformed),
            fmt::format(" Firebase {} must start with a letter and contain only letters, numbers and "
                        "underscores and be up to {} characters long.",
                        kind.Names, kind.MaxLength));
        return false;
    }
    // The underscore is part of the prefix: `google_play` is refused, `googleplay` is not.
    if (std::ranges::any_of(RefusedPrefixes, [&](auto prefix) { return name.starts_with(prefix); })) {
        problems.Report<NameNotAllowedException>(
            fmt::format("{} `{}` is not allowed.", kind.Title, name),
            fmt::format(" Firebase does not allow {} starting with `firebase_`, `google_` or `ga_`.",
                        kind.Prefixed));
        return false;
    }
    // Compares whole names: `error` is refused as an event name, `error_shown` is not.
    if (CollectionExtensions::Contains(kind.Reserved, name)) {
        problems.Report<NameNotAllowedException>(
            fmt::format("{} `{}` is reserved.", kind.ShortTitle, name),
            fmt::format(" Firebase does not accept {}.", kind.WithReservedNames));
        return false;
    }
    return true;
}

}  // namespace

// The fitted name is the one that is checked and returned, so callers must send the result and not
// the name they passed in.
std::optional<std::string> FirebaseDataValidator::CleanEventName(const std::string& name) const {
    const std::string fitted = Fit(_problems, EventName, name);
    return Validate(_problems, EventName, fitted) ? std::optional(fitted) : std::nullopt;
}

// Empty only when there are too many parameters. If each one fails by itself, the result is an
// empty list, which still counts as a success, and the provider sends the event with it.
std::optional<std::vector<sdk::FirebaseParameter>> FirebaseDataValidator::CleanParameters(
    const std::string& eventName, const std::vector<QvParameter>& parameters) const {
    // Counted before the cleaning: 26 parameters refuse the event even if one of them would have
    // been left out.
    if (parameters.size() > MaxParameterCount) {
        _problems.Report<TooManyParametersException>(
            fmt::format("Event `{}` has too many parameters ({}).", eventName, parameters.size()),
            fmt::format(" Firebase allows up to {} parameters.", MaxParameterCount));
        return std::nullopt;
    }
    std::vector<sdk::FirebaseParameter> cleaned;
    for (const QvParameter& parameter : parameters) {
        if (std::optional<sdk::FirebaseParameter> converted = CleanParameter(eventName, parameter)) {
            cleaned.push_back(std::move(*converted));
        }
    }
    return cleaned;
}

// The value is cut before the name is checked, so a refused property may also have its value
// reported. A value alone never refuses a property.
std::optional<UserProperty> FirebaseDataValidator::CleanProperty(const UserProperty& property) const {
    const UserProperty fitted{.Name = Fit(_problems, PropertyName, property.Name),
                              .Value = Truncate<ValueTooLongException>(
                                  _problems, "Property value", property.Value, MaxPropertyValueLength)};
    // Checking after the cut matters: `first_open_after_install_2` is cut to 24 characters,
    // becomes the reserved `first_open_after_install`, and is refused.
    return Validate(_problems, PropertyName, fitted.Name) ? std::optional(fitted) : std::nullopt;
}

std::optional<sdk::FirebaseParameter> FirebaseDataValidator::CleanParameter(
    const std::string& eventName, const QvParameter& parameter) const {
    const std::string name = Fit(_problems, ParameterName, parameter.Id);
    // The event's name goes into the report, because a parameter's name alone wouldn't tell where
    // it came from.
    if (!Validate(_problems, ParameterName, name, fmt::format("for event `{}` is not allowed", eventName))) {
        return std::nullopt;
    }
    // The order decides when several values are set: the double wins over the long, and the long
    // over the string. The tests ask whether a value is present, so a zero is sent too.
    if (parameter.DoubleValue) {
        return sdk::FirebaseParameter{name, *parameter.DoubleValue};
    }
    if (parameter.LongValue) {
        return sdk::FirebaseParameter{name, *parameter.LongValue};
    }
    if (parameter.StringValue) {
        return sdk::FirebaseParameter{
            name, Truncate<ValueTooLongException>(_problems, "Parameter value", *parameter.StringValue,
                                                  MaxParameterValueLength)};
    }
    // Reached when none of the three values is set.
    _problems.Report<InvalidParameterException>(fmt::format(
        "Couldn't convert parameter `{}` of event `{}` to a Firebase parameter.", name, eventName));
    return std::nullopt;
}

}  // namespace zezavedi::analytics
