/*
 * Keeps lifetime counts of ad events by format, the cumulative revenue and the outcomes of
 * rewarded ads. The constructor loads the stored values and then subscribes to the ad messages;
 * from there each message changes a value in memory and saves it under its key straight away. The
 * getters work from memory alone.
 */
#include "ads/stats/AdsStats.h"

#include "ads/Modules.h"
#include "ads/stats/AdsStatsMigrator.h"
#include "contracts/ads/AdsMessages.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"
#include "core/storage/DataCache.h"
#include "core/util/Saturating.h"
#include "core/util/text/Numbers.h"
#include "engine/base/Log.h"

namespace zezavedi::ads {
namespace {

// Logs an exception and passes it to the mediator instead of letting it out, so that one damaged
// value does not keep the others from loading.
void ReportFailure(IMediator& mediator, const Action& step) {
    try {
        step();
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
        mediator.LogException(std::current_exception());
    }
}

template <class T>
T LoadData(IMediator& mediator, std::string_view key) {
    T value{};
    // If loading throws, the assignment is skipped and the default value made above is returned.
    ReportFailure(mediator, [&] { value = DataCache::LoadData<T>(key).value_or(T()); });
    return value;
}

AdCounts LoadCounts(IMediator& mediator, std::string_view key) {
    auto counts = LoadData<AdCounts>(mediator, key);
    for (const AdType type : EnumValues<AdType>()) {
        // Adds a zero for each format that the stored record lacks, and leaves counts that are
        // there untouched.
        counts.try_emplace(type, 0);
    }
    return counts;
}

/// The stored numbers carry their type's tag.
void StoreNumber(std::string_view key, const Boxed& number) {
    DataCache::SaveData(key, number);
}

// Both numbers must have exactly the same type, since T is deduced from each. The new total is
// stored at once.
template <class T>
void Add(T& total, T amount, std::string_view key) {
    AddSaturating(total, amount);
    StoreNumber(key, total);
}

/// A listener that counts each message under its format.
template <class Message>
auto Counting(AdCounts& counts, std::string_view key) {
    // The map is held by reference, so it must live as long as the subscription; the callers pass
    // members of the object that owns the listener. The whole map is saved after each message, not
    // just the changed entry.
    return [&counts, key](const Message& message) {
        AddSaturating(counts[message.AdType], 1);
        DataCache::SaveData(key, counts);
    };
}

int Sum(const AdCounts& counts) {
    float sum = 0;
    for (const auto& entry : counts) {
        sum += static_cast<float>(entry.second);
    }
    return RoundHalfEven(sum);
}

float Ratio(int shown, int desired) {
    // Zero stands for "nothing shown" as well as "nothing desired", which also rules out a
    // division by zero. 3 shown of 4 desired give 0.75, and the result is not capped at 1.
    return shown > 0 && desired > 0 ? static_cast<float>(shown) / static_cast<float>(desired) : 0;
}

}  // namespace

ModuleDeclaration DeclareAdsStats() {
    return Module<AdsStats, IMediator>({.ShowInInfoDebugPage = false});
}

AdsStats::AdsStats(IMediator& mediator) {
    // Loading comes before listening, or the first messages would be counted from zero and then
    // overwritten by the stored values.
    Load(mediator);

    mediator.Listen<AdPaid>(
        *this, [this](const AdPaid& paid) { Add(_cumulativeLtv, paid.MicroDollars, CumulativeLtvKey); });
    mediator.Listen<AdLoaded>(*this, Counting<AdLoaded>(_loadedCountByAdType, LoadedCountPrefs));
    mediator.Listen<AdOpened>(*this, Counting<AdOpened>(_impressionsByAdType, ImpressionsPrefs));
    mediator.Listen<AdClicked>(*this, Counting<AdClicked>(_clicksByAdType, ClicksPrefs));
    mediator.Listen<RewardedAdClosed>(*this, [this](const RewardedAdClosed& closed) {
        // Each closed rewarded ad adds to exactly one of the two counts.
        if (closed.WasUserRewarded) {
            Add(_userRewardedCount, 1, UserRewardedCountKey);
        } else {
            Add(_userCancelledRewardedCount, 1, UserCancelledRewardedCountKey);
        }
    });
    mediator.Listen<DesiredImpression>(
        *this, Counting<DesiredImpression>(_desiredImpressionsByAdType, DesiredImpressionsPrefs));
}

void AdsStats::Load(IMediator& mediator) {
    // Runs before the counts are loaded, so that they are read in their migrated state. A failure
    // here is reported and loading goes on.
    ReportFailure(mediator, [] { AdsStatsMigrator::Migrate(DesiredImpressionsPrefs, ImpressionsPrefs); });

    _cumulativeLtv = LoadData<std::int64_t>(mediator, CumulativeLtvKey);
    _userRewardedCount = LoadData<int>(mediator, UserRewardedCountKey);
    _userCancelledRewardedCount = LoadData<int>(mediator, UserCancelledRewardedCountKey);
    _clicksByAdType = LoadCounts(mediator, ClicksPrefs);
    _loadedCountByAdType = LoadCounts(mediator, LoadedCountPrefs);
    _impressionsByAdType = LoadCounts(mediator, ImpressionsPrefs);
    _desiredImpressionsByAdType = LoadCounts(mediator, DesiredImpressionsPrefs);
}

int AdsStats::GetImpressionsOfAllAds() const {
    return Sum(_impressionsByAdType);
}

int AdsStats::GetDesiredImpressionOfAllAds() const {
    return Sum(_desiredImpressionsByAdType);
}

float AdsStats::GetSuccessShowRatioOfAdType(AdType type) const {
    return Ratio(GetImpressionsOfAdType(type), GetDesiredImpressionsOfAdType(type));
}

float AdsStats::GetSuccessShowRatioOfAllAds() const {
    // Divides the totals rather than averaging the ratios of the formats: 1 of 2 and 8 of 8 give 9
    // of 10, that is 0.9, not 0.75.
    return Ratio(GetImpressionsOfAllAds(), GetDesiredImpressionOfAllAds());
}

void AdsStats::ResetShowRatioOfAdType(AdType type) {
    // With both counts at zero the ratio is zero too. The call changes memory only, so both maps
    // are saved after it.
    SetImpressionsOfAdType(type, 0, 0);
    DataCache::SaveData(DesiredImpressionsPrefs, _desiredImpressionsByAdType);
    DataCache::SaveData(ImpressionsPrefs, _impressionsByAdType);
}

// Replaces the counts without storing them; a caller that wants them to last must save them. The
// desired count comes before the shown one.
void AdsStats::SetImpressionsOfAdType(AdType type, int desired, int shown) {
    _desiredImpressionsByAdType[type] = desired;
    _impressionsByAdType[type] = shown;
}

// Writes the same seven values that Load reads. The plain numbers go through StoreNumber, as in
// Add, so that they are stored in the same tagged form.
void AdsStats::StoreEverything() const {
    DataCache::SaveData(ClicksPrefs, _clicksByAdType);
    DataCache::SaveData(LoadedCountPrefs, _loadedCountByAdType);
    DataCache::SaveData(ImpressionsPrefs, _impressionsByAdType);
    DataCache::SaveData(DesiredImpressionsPrefs, _desiredImpressionsByAdType);
    StoreNumber(CumulativeLtvKey, _cumulativeLtv);
    StoreNumber(UserRewardedCountKey, _userRewardedCount);
    StoreNumber(UserCancelledRewardedCountKey, _userCancelledRewardedCount);
}

}  // namespace zezavedi::ads
