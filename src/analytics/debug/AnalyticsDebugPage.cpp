// The sampling and the ignored groups in force, and the analytics events of the last minutes.
#include "analytics/DebugPages.h"
#include "analytics/filters/AnalyticsRemoteData.h"
#include "analytics/filters/SampleFiltering.h"
#include "contracts/analytics/AnalyticsMarkers.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"
#include "debug/history/HistoryPage.h"
#include "debug/menu/DebugPage.h"

namespace zezavedi::analytics {
namespace {

// Reads and changes the same SampleFiltering object that it was given, so a value entered here is
// not private to the page.
class AnalyticsDebugPage final : public HistoryPage {
public:
    AnalyticsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, const IMediator& mediator,
                       const IRemoteConfig& remoteConfig, SampleFiltering& sampling)
        : HistoryPage(debugSystem, refs, mediator, {"Event"}),
          _remoteConfig(remoteConfig),
          _sampling(sampling) {}

private:
    void BuildPage() override {
        // The sampling rows take functions instead of finished texts, so each call reads the
        // current value, also after one of the inputs below has changed it.
        AddText("Are sampled events sent?", [this] { return BoolText(_sampling.ShouldSendSampledEvents()); });
        AddText("Device's Sample Threshold",
                [this] { return NumberText(_sampling.DeviceSamplingThreshold()); });
        AddText("RC Sample Rate", [this] { return NumberText(_sampling.SampleRate()); });
        AddSpace();

        // Both inputs write straight into the sampling object; the page keeps no copy that would
        // have to be applied later.
        AddInput(
            InputValidations::Float,
            [this](float threshold) { _sampling.SetDeviceSamplingThreshold(threshold); },
            "Custom Device Sampling Threshold");
        AddInput(
            InputValidations::Float, [this](float rate) { _sampling.SetSampleRate(rate); },
            "Custom RC Sampling Rate");
        // Deserialized once per build, unlike the rows above: the groups shown are those in force
        // when the page was built.
        const auto remote = RemoteConfigExtensions::Deserialize<AnalyticsRemoteData>(
            _remoteConfig, AnalyticsRemoteData::ConfigKey, "RC");
        AddLongText("Ignored groups", Join(remote.IgnoreGroups, ", "));
        AddSpace();

        ShowIfDataWillBeCleared();
        AddFormatterControls();
        AddHistoryOf<IAnalyticsEvent>("Analytics Events tracker for this session");
    }

    const IRemoteConfig& _remoteConfig;
    // Not owned, like the remote configuration: both must outlive the page, since its row
    // functions and inputs reach them through this.
    SampleFiltering& _sampling;
};
ZZ_NAMED(AnalyticsDebugPage);

}  // namespace

DebugPageRegistration DeclareAnalyticsDebugPage() {
    // The types after the page are its constructor's parameters after the first two, in the same
    // order.
    return DebugPage<AnalyticsDebugPage, IMediator, IRemoteConfig, SampleFiltering>();
}

}  // namespace zezavedi::analytics
