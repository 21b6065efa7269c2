// Asks the store for a newer version once in a run, offers it on a schedule of days, and has a finished
// download installed at the next end of a round.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "contracts/remoteconfig/RemoteConfigExtensions.h"
#include "core/description/Containers.h"
#include "engagement/updates/DateTimeProviders.h"
#include "engagement/updates/IPlatform.h"
#include "engagement/updates/InAppUpdateStrategy.h"

namespace zezavedi {
class IMediator;
class IUserDistractions;
}  // namespace zezavedi

namespace zezavedi::engagement {

struct InAppUpdateConfigData : ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "InAppUpdatesConfig";

    bool ShouldInitialize = true;
    /// The days from detection to the first showing, and from each showing to the next.
    Array<int> DaysToShow{3, 7, 7};
};
ZZ_RECORD(InAppUpdateConfigData, (ARemoteConfigData), (ShouldInitialize, DaysToShow));

class InAppUpdateController final : public Owner {
public:
    static constexpr std::string_view LastCheckedVersionKey = "InAppUpdates-LastCheckedVersion";
    static constexpr std::string_view LastUpdateDetectedDateKey = "InAppUpdates-LastUpdateDetectedDate";

    InAppUpdateController(IRemoteConfig& remoteConfig, IUserDistractions& distractionsModule,
                          IMediator& mediator);

    /// Null until remote configuration has allowed the check.
    IPlatform* Platform() const { return _platform.get(); }
    /// Whole days; nothing if no update is known. Throws if the stored time cannot be read.
    std::optional<int> DaysSinceDetection() const;

private:
    void Apply(const InAppUpdateConfigData& configData);
    void OnCheckIfUpdateAvailable(bool isAvailable, int newVersion);
    void OnUpdateDownloaded(UpdateState state);
    void DeleteData();

    IMediator& _mediator;
    IUserDistractions& _distractions;
    std::unique_ptr<IDateTimeProvider> _clock = std::make_unique<SystemDateTimeProvider>();
    std::unique_ptr<IInAppUpdateStrategy> _strategy;
    std::unique_ptr<IPlatform> _platform;
};
ZZ_MODULE(InAppUpdateController);

}  // namespace zezavedi::engagement
