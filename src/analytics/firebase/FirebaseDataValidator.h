// Cuts names and values to Firebase's limits, and refuses what it would reject. Each problem is reported.
#pragma once

#include <optional>
#include <string>

#include "analytics/providers/Checks.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "sdk/firebase/Analytics.h"

namespace zezavedi::analytics {

/// Each function gives what may be sent, or nothing.
class FirebaseDataValidator {
public:
    explicit FirebaseDataValidator(IMediator& mediator) : _problems(mediator, "FirebaseProvider") {}

    std::optional<std::string> CleanEventName(const std::string& name) const;
    /// A parameter that fails is left out; too many of them refuse the event.
    std::optional<std::vector<sdk::FirebaseParameter>> CleanParameters(
        const std::string& eventName, const std::vector<QvParameter>& parameters) const;
    std::optional<UserProperty> CleanProperty(const UserProperty& property) const;

private:
    std::optional<sdk::FirebaseParameter> CleanParameter(const std::string& eventName,
                                                         const QvParameter& parameter) const;

    ProblemLog _problems;
};

}  // namespace zezavedi::analytics
