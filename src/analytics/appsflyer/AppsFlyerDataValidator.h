// Holds an event to AppsFlyer's limits. Nothing is cut: what does not fit is reported and left out.
#pragma once

#include <string>

#include "analytics/providers/Checks.h"
#include "sdk/analytics/AppsFlyer.h"

namespace zezavedi::analytics {

class AppsFlyerDataValidator {
public:
    explicit AppsFlyerDataValidator(IMediator& mediator) : _problems(mediator, "AppsFlyerManager") {}

    /// Removes the parameters that fail. False when the name does, and the event must not be sent.
    bool ValidateEvent(const std::string& eventName, sdk::AppsFlyerParameters& parameters) const;

private:
    bool ValidateParameter(const std::string& eventName, const std::string& name,
                           const std::string& value) const;

    ProblemLog _problems;
};

}  // namespace zezavedi::analytics
