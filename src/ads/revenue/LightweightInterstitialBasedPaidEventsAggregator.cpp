/*
 * Adds up the revenue of all formats and the number of paid interstitials, and reports once both
 * have reached their thresholds. The constructor loads the counters, converting the older file if
 * there is one, and each payment then updates, evaluates and saves them. File work runs through
 * Attempt, which turns an exception into a logged one, so that counting goes on in memory.
 */
#include "ads/revenue/LightweightInterstitialBasedPaidEventsAggregator.h"

#include "ads/revenue/Money.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "core/bus/IMediator.h"
#include "core/storage/DataCache.h"
#include "core/util/HandledException.h"
#include "core/util/Saturating.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::ads {
namespace {

using Aggregator = LightweightInterstitialBasedPaidEventsAggregator;

/// The older file keeps a record of each paid ad since the last event; the newer, two counters.
constexpr std::size_t LargestFileBytes = 1 << 20;
constexpr const char* FirebaseEventName = "qv_inter25_last24hr";
constexpr const char* FacebookEventName = "fb_mobile_level_achieved";

// Does not throw: a path that cannot be examined counts as absent.
bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

/// A file that cannot be read fails as one that ends too early.
std::string BytesOf(const std::filesystem::path& file) {
    return Files::Read(file, LargestFileBytes).value_or("");
}

}  // namespace

Aggregator::LightweightInterstitialBasedPaidEventsAggregator(IMediator& mediator,
                                                             std::filesystem::path dataPath)
    : _mediator(mediator), _dataPath(std::move(dataPath)) {
    LoadData();
}

void Aggregator::AggregateEvent(std::int64_t valueMicros, AdType adType, std::string_view) {
    _aggregatorData.Revenue += ToDollars(valueMicros);
    // Every format adds revenue, but only interstitials move the count.
    if (adType == AdType::Interstitial) {
        AddSaturating(_aggregatorData.Triggers, 1);
    }
    // The evaluation leaves the counters alone, so they are reset here, and before the save. The
    // file thus receives either the new sums or the zeros of a fresh start.
    if (TryEvaluateAndSendEvent(false)) {
        ClearData();
    }
    SaveData();
}

void Aggregator::UpdateConfiguration(const AggregatorsRcData& configuration) {
    _countThreshold = configuration.Inter25TriggerCount;
    // Without a configured amount the threshold is zero, and the count alone decides.
    _valueThreshold = configuration.Inter25Threshold.value_or(0);
    _shouldSendToFacebook = configuration.Inter25ToFacebook;
    Log::Info("[LTV] {} updated threshold to ${} or μ${}", NameOf<Aggregator>(),
              BriefAmount(configuration.Inter25Threshold, 2), ToMicroDollars(_valueThreshold).ToString());
}

std::string Aggregator::PrintData() const {
    return DataCache::Serialize(_aggregatorData, true);
}

bool Aggregator::TryEvaluateAndSendEvent(bool force) {
    // Both thresholds must be met. With 3 interstitials and $0.50 required, 3 interstitials and
    // $0.42 still wait; a banner payment of $0.08 then brings the revenue to $0.50 and sends the
    // report. Force skips both tests, even when the counters are zero.
    if (!force && (_aggregatorData.Triggers < _countThreshold || _aggregatorData.Revenue < _valueThreshold)) {
        return false;
    }
    const std::vector<QvParameter> parameters{{"value", _aggregatorData.Revenue.ToDouble()},
                                              {"currency", RevenueCurrency}};
    _mediator.Send(AnalyticsEvent(FirebaseEventName, TargetProviders::Firebase, parameters));
    if (_shouldSendToFacebook) {
        _mediator.Send(AnalyticsEvent(FacebookEventName, TargetProviders::Facebook, parameters));
    }
    return true;
}

void Aggregator::LoadData() {
    const std::filesystem::path file = _dataPath / FileName;
    // The migration comes first and, if it finds the older file, the newer one is not read, since
    // it has just been written from the same counters.
    if (!TryMigrateData() && Exists(file)) {
        Attempt("[LTV] LightweightInterstitialBasedPaidEventsAggregator failed to load saved data.",
                [&] { Inter25File::Decode(BytesOf(file), _aggregatorData); });
    }
}

// The result tells whether the older file was there, not whether it could be decoded. If decoding
// throws, the assignment never happens and the counters keep the zeros they were constructed with.
bool Aggregator::TryMigrateData() {
    const std::filesystem::path older = _dataPath / OlderFileName;
    if (!Exists(older)) {
        return false;
    }
    Attempt("[LTV] Failed to load aggregator data from binary file, resetting to zero.",
            [&] { _aggregatorData = Inter25File::DecodeOlder(BytesOf(older)); });
    // Written first, so that a crash between the two loses nothing.
    SaveData();
    std::error_code ignored;
    std::filesystem::remove(older, ignored);
    return true;
}

void Aggregator::SaveData() {
    // A payment that arrives after the player's data has been wiped must not bring the file back.
    if (Preferences::IsSealed()) {
        return;
    }
    Attempt("[LTV] LightweightInterstitialBasedPaidEventsAggregator failed to save its data.",
            [this] { Files::WriteDurably(_dataPath / FileName, Inter25File::Encode(_aggregatorData)); });
}

// Catches what derives from std::exception and reports it together with the given text. Whatever
// the step changed before it threw stays changed.
void Aggregator::Attempt(std::string_view failure, const Action& step) {
    try {
        step();
    } catch (const std::exception&) {
        _mediator.LogException(HandledException(std::current_exception(), failure));
    }
}

}  // namespace zezavedi::ads
