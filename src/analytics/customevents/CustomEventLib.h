// Keeps the lifetime counters of the player's behaviour, and reports each of the server's rules over them
// once in the life of the installation.
#pragma once

#include <optional>
#include <string>

#include "analytics/customevents/Data.h"
#include "analytics/customevents/Rules.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "engine/async/Task.h"

namespace zezavedi {
class IMediator;
}

namespace zezavedi::ads {
class AdsStats;
}

namespace zezavedi::analytics {

class CustomEventLib : public ICustomEventLib, public Owner {
public:
    CustomEventLib(IRemoteConfig& remoteConfig, IMediator& mediator, ads::AdsStats& adsStats);

    /// The version of the stored record's format.
    static std::optional<int> GetStoredVersion();
    /// Cuts a name that is too long for an event.
    static std::string ValidateConditionName(const std::string& name);

    int NumDaysSinceInstallation() const override;
    std::int64_t TotalDailySessions() const override;
    std::int64_t TotalMinutesPlayed() const override;
    std::int64_t NumSessionsPlayedSinceInstallation() const override;
    std::int64_t TotalStartGame() const override;
    std::int64_t TotalEndGame() const override;
    float InterstitialRatio() const override;
    float AllAdsRatio() const override;
    std::int64_t CumulativeLtv() const override;
    std::string DataId() const override { return std::string(CustomEventsLib::DataKey); }
    bool HadDataAtLaunch() const override { return _hadDataAtLaunch; }

    /// The rule set in force, without the rules that have fired.
    const CustomEventsRcData& Configuration() const { return _configuration; }
    void ApplyConfig(CustomEventsRcData configuration);
    void CheckTriggers();

    void IncreaseEventInternal(CustomEventTrigger type, std::int64_t amount, bool checkEvents);
    void IncreasePlaytime(int seconds);
    void ClearData();
    void Save() const;

    CustomEventsLib::Data Data;

private:
    void Load();
    void StartTracker();
    Task<> CheckPeriodically();
    void RegisterSessionStart();
    void RemoveFiredRules();
    void SendPendingEvents();
    void SendEventsOf(const std::string& name);

    IMediator& _mediator;
    ads::AdsStats& _adsStats;
    CustomEventsRcData _configuration;
    bool _hadDataAtLaunch;
};
ZZ_MODULE(CustomEventLib);

}  // namespace zezavedi::analytics
