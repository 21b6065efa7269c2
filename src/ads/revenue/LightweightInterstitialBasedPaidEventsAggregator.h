// Reports the revenue of all formats after every so many paid interstitials. Its counters live in a file of
// their own, and no failure of that file stops it.
#pragma once

#include <filesystem>

#include "ads/revenue/IPaidEventsAggregator.h"
#include "ads/revenue/Inter25File.h"
#include "engine/base/Event.h"

namespace zezavedi {
class IMediator;
}

namespace zezavedi::ads {

class LightweightInterstitialBasedPaidEventsAggregator final : public IPaidEventsAggregator {
public:
    static constexpr std::string_view FileName = "inter25.dat";
    /// Where this file exists it wins, and is converted.
    static constexpr std::string_view OlderFileName = "inter25";

    LightweightInterstitialBasedPaidEventsAggregator(IMediator& mediator, std::filesystem::path dataPath);

    void AggregateEvent(std::int64_t valueMicros, AdType adType,
                        std::string_view mediationAdapterClassName) override;
    void UpdateConfiguration(const AggregatorsRcData& configuration) override;
    /// The file keeps its content until the next payment.
    void ClearData() override { _aggregatorData = {}; }
    std::string PrintData() const override;

    int CountThreshold() const { return _countThreshold; }
    /// In dollars.
    const Decimal& ValueThreshold() const { return _valueThreshold; }
    /// Reports the revenue, and leaves the counters as they are.
    bool TryEvaluateAndSendEvent(bool force);

private:
    void LoadData();
    bool TryMigrateData();
    void SaveData();
    void Attempt(std::string_view failure, const Action& step);

    IMediator& _mediator;
    std::filesystem::path _dataPath;
    Inter25Counters _aggregatorData;
    int _countThreshold = 0;
    Decimal _valueThreshold;
    bool _shouldSendToFacebook = false;
};
ZZ_NAMED(LightweightInterstitialBasedPaidEventsAggregator);

}  // namespace zezavedi::ads
