// When the game was installed, and which of its versions have run on this device.
#pragma once

#include <string>

#include "contracts/installation/Version.h"
#include "core/description/Description.h"
#include "core/util/time/DateTime.h"

namespace zezavedi {

enum class LaunchTypes { Normal = 0, FirstLaunch = 1, Updated = 1025, Downgraded = 2049 };
ZZ_ENUM(LaunchTypes, Normal, FirstLaunch, Updated, Downgraded);

class IInstallationInfo {
public:
    virtual ~IInstallationInfo() = default;

    virtual LaunchTypes LaunchType() const = 0;
    /// In UTC.
    virtual DateTime FirstInstallationDateTime() const = 0;
    /// 0.0 when no other version has run.
    virtual Version PreviousVersion() const = 0;
    virtual std::string HistoryString() const = 0;
};
ZZ_NAMED(IInstallationInfo);

}  // namespace zezavedi
