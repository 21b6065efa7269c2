// Offers the installation's history to other modules, and tells analytics and the crash reporter of it.
#pragma once

#include <string>

#include "analytics/installation/InfoProvider.h"

namespace zezavedi::analytics {

class InstallationInfo : public IInstallationInfo {
public:
    InstallationInfo(IMediator& mediator, ICustomEventLib& customEvents);

    LaunchTypes LaunchType() const override { return _provider.LaunchType(); }
    DateTime FirstInstallationDateTime() const override;
    Version PreviousVersion() const override;
    std::string HistoryString() const override { return _historyString; }
    std::string InfoString() const;

private:
    InfoProvider _provider;
    std::string _historyString;
};
ZZ_MODULE(InstallationInfo);

}  // namespace zezavedi::analytics
