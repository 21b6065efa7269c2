/*
 * Counts what the player does and fires the server's rules over those counts. Load fills Data at
 * launch; rounds, playtime and session starts raise its counters, and each rise is saved at once.
 * CheckTriggers drops the rules that have fired, puts the names of those that now hold into
 * WaitingToBeSentEvents, saves, and sends. Sending moves a name on to TriggeredConditions, and a
 * name left pending by a launch that ended early is sent by a later one. Checks follow a new
 * configuration, rounds and session starts, and also run on a timer.
 */
#include "analytics/customevents/CustomEventLib.h"

#include "ads/stats/AdsStats.h"
#include "analytics/Modules.h"
#include "analytics/customevents/PlaytimeTracker.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"
#include "core/storage/DataCache.h"
#include "core/util/Saturating.h"
#include "core/util/text/Unicode.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::analytics {
namespace {

constexpr int CurrentVersion = 1;
constexpr std::string_view VersionPrefs = "custom_event_lib_version";
constexpr double CheckTriggersIntervalSeconds = 60;
constexpr std::size_t RuleNameMaxLength = 40;
constexpr int SecondsPerMinute = 60;

}  // namespace

// _hadDataAtLaunch has to be taken before anything saves, because Save creates the key it looks
// for. Load comes before the hook for a like reason: ApplyConfig saves Data, and would write
// defaults over the stored record.
CustomEventLib::CustomEventLib(IRemoteConfig& remoteConfig, IMediator& mediator, ads::AdsStats& adsStats)
    : _mediator(mediator),
      _adsStats(adsStats),
      _hadDataAtLaunch(DataCache::HasData(CustomEventsLib::DataKey)) {
    Load();
    RemoteConfigExtensions::ExecuteAndHook<CustomEventsRcData>(
        remoteConfig, *this, CustomEventsRcData::RemoteConfigKey,
        [this](CustomEventsRcData configuration) { ApplyConfig(std::move(configuration)); }, "CEL");

    // Crossed over, and so they must stay: the stored counters and the server's rules rely on it.
    mediator.Listen<RoundStarted>(*this,
                                  [this] { IncreaseEventInternal(CustomEventTrigger::EndGame, 1, true); });
    mediator.Listen<RoundFinished>(*this,
                                   [this] { IncreaseEventInternal(CustomEventTrigger::StartGame, 1, true); });

    StartTracker();
    mediator.LogCrashlytics("Cel init");
    RegisterSessionStart();
}

std::optional<int> CustomEventLib::GetStoredVersion() {
    return Preferences::HasKey(VersionPrefs) ? std::optional(Preferences::GetInt(VersionPrefs))
                                             : std::nullopt;
}

std::string CustomEventLib::ValidateConditionName(const std::string& name) {
    // One short of the limit: rules that have fired are stored under names that were cut so.
    return Utf16Length(name) > RuleNameMaxLength ? TruncateUtf16(name, RuleNameMaxLength - 1) : name;
}

int CustomEventLib::NumDaysSinceInstallation() const {
    return (DateTime::UtcNow() - Data.InstalationDate).Days();
}

std::int64_t CustomEventLib::TotalDailySessions() const {
    return Data.CountOf(CustomEventTrigger::DailySession);
}

std::int64_t CustomEventLib::TotalMinutesPlayed() const {
    // Whole minutes only: 119 seconds give 1.
    return Data.CountOf(CustomEventTrigger::SecondsPlayed) / SecondsPerMinute;
}

std::int64_t CustomEventLib::NumSessionsPlayedSinceInstallation() const {
    return Data.CountOf(CustomEventTrigger::StartSession);
}

std::int64_t CustomEventLib::TotalStartGame() const {
    return Data.CountOf(CustomEventTrigger::StartGame);
}

std::int64_t CustomEventLib::TotalEndGame() const {
    return Data.CountOf(CustomEventTrigger::EndGame);
}

float CustomEventLib::InterstitialRatio() const {
    return _adsStats.GetSuccessShowRatioOfAdType(AdType::Interstitial);
}

float CustomEventLib::AllAdsRatio() const {
    return _adsStats.GetSuccessShowRatioOfAllAds();
}

std::int64_t CustomEventLib::CumulativeLtv() const {
    return _adsStats.CumulativeLtv();
}

void CustomEventLib::ApplyConfig(CustomEventsRcData configuration) {
    _configuration = std::move(configuration);
    // Names are cut before the check, because the stored lists hold cut names and a full one would
    // not match them. Empty entries are passed over here and in the later loops.
    for (std::optional<ComposedRule>& rule : _configuration.Conditions) {
        if (rule) {
            rule->Name = ValidateConditionName(rule->Name);
        }
    }
    Save();
    CheckTriggers();
}

void CustomEventLib::CheckTriggers() {
    RemoveFiredRules();
    bool hasAnyFired = false;
    for (const std::optional<ComposedRule>& rule : _configuration.Conditions) {
        // IsPending also catches two rules of one name: the first to hold adds it, and the second
        // is passed over.
        if (rule && !Data.IsPending(rule->Name) && rule->Holds(*this)) {
            Data.WaitingToBeSentEvents.push_back(rule->Name);
            hasAnyFired = true;
        }
    }
    if (hasAnyFired) {
        // Saved before anything is sent, so that a fired rule is not lost if the process ends in
        // between.
        Save();
        RemoveFiredRules();
    }
    SendPendingEvents();
}

void CustomEventLib::IncreaseEventInternal(CustomEventTrigger type, std::int64_t amount, bool checkEvents) {
    AddSaturating(Data.Events[type], amount);
    Save();
    if (checkEvents) {
        CheckTriggers();
    }
}

void CustomEventLib::IncreasePlaytime(int seconds) {
    // Saves but does not check; rules on playtime are found by the timer or the next round.
    IncreaseEventInternal(CustomEventTrigger::SecondsPlayed, seconds, false);
}

void CustomEventLib::ClearData() {
    // Forgets the fired names too, but rules already erased from _configuration return only with
    // the next ApplyConfig.
    Data = {};
    Save();
}

void CustomEventLib::Save() const {
    DataCache::SaveData(CustomEventsLib::DataKey, Data);
    Preferences::SetInt(VersionPrefs, CurrentVersion);
}

void CustomEventLib::Load() {
    try {
        // With no stored record, the defaults already in Data stay.
        Data = DataCache::LoadData<CustomEventsLib::Data>(CustomEventsLib::DataKey).value_or(Data);
    } catch (const std::exception&) {
        _mediator.LogCrashlytics("CEL data fixed when deserializing");
        Data = InvalidDataFixer::Repair();
    }
}

void CustomEventLib::StartTracker() {
    SceneObject& tracker = SceneObject::Create("CustomEventLib - ValueTracker");
    tracker.KeepAcrossScenes();
    tracker.Add<PlaytimeTracker>([this](int seconds) { IncreasePlaytime(seconds); });
    CheckPeriodically();
}

Task<> CustomEventLib::CheckPeriodically() {
    while (true) {
        // Unscaled time keeps the interval at 60 real seconds even when game time is slowed or
        // paused. A check that falls due without focus is skipped, not made up for.
        const Task<> interval = Wait::UnscaledSeconds(CheckTriggersIntervalSeconds);
        co_await interval;
        if (Application::HasFocus()) {
            CheckTriggers();
        }
    }
}

void CustomEventLib::RegisterSessionStart() {
    const DateTime now = DateTime::UtcNow();
    // Dates are compared in UTC, and any difference counts, even a clock set back. A new record is
    // stamped with the current time and has DailySession at 1, so the first launch adds no day
    // here; a launch on the next day makes it 2.
    if (now.Date() != Data.DailySessionTimeStamp.Date()) {
        Data.DailySessionTimeStamp = now;
        IncreaseEventInternal(CustomEventTrigger::DailySession, 1, true);
    }
    IncreaseEventInternal(CustomEventTrigger::StartSession, 1, true);
}

void CustomEventLib::RemoveFiredRules() {
    std::erase_if(_configuration.Conditions, [this](const std::optional<ComposedRule>& rule) {
        return rule && (Data.IsPending(rule->Name) || Data.IsTriggered(rule->Name));
    });
}

void CustomEventLib::SendPendingEvents() {
    // A copy, since a listener may cause another check.
    const std::vector<std::string> pending = Data.WaitingToBeSentEvents;
    if (pending.empty()) {
        return;
    }
    for (const std::string& name : pending) {
        if (Data.IsTriggered(name)) {
            continue;
        }
        // Marked before sending, so that a listener that causes another check does not get the
        // same name again. The mark stays when sending throws, so a failed event is not repeated.
        Data.TriggeredConditions.push_back(name);
        try {
            SendEventsOf(name);
        } catch (const std::exception& error) {
            Log::Error("[CEL] F. e {}", name);
            Log::Exception(error);
        }
    }
    Data.WaitingToBeSentEvents.clear();
    Save();
}

// Only the Firebase event can carry the value and currency, and only when the configuration asks
// for them; Facebook and AppsFlyer get the bare name.
void CustomEventLib::SendEventsOf(const std::string& name) {
    std::vector<QvParameter> parameters;
    if (_configuration.ShouldSendLtvParam) {
        parameters = {{"value", CumulativeLtv()}, {"currency", "USD"}};
    }
    _mediator.Send(AnalyticsEvent(name, TargetProviders::Firebase, std::move(parameters)));
    _mediator.Send(AnalyticsEvent(name, TargetProviders::Facebook | TargetProviders::AppsFlyer));
}

ModuleDeclaration DeclareCustomEventLib() {
    return Module<CustomEventLib, IRemoteConfig, IMediator, ads::AdsStats>().Provides<ICustomEventLib>();
}

}  // namespace zezavedi::analytics
