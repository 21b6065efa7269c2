// The tester's view of the revenue aggregators and of the latest payments.
#include <deque>

#include "ads/DebugPages.h"
#include "ads/revenue/InterstitialBasedLtvSender.h"
#include "ads/revenue/LightweightInterstitialBasedPaidEventsAggregator.h"
#include "ads/revenue/Money.h"
#include "ads/revenue/PaidEventsAggregatorController.h"
#include "ads/revenue/SumAggregators.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/ads/IAds.h"
#include "core/bus/IMediator.h"
#include "core/util/text/StringExtensions.h"
#include "debug/menu/DebugPage.h"
#include "native/dialogs/NativePopups.h"

namespace zezavedi::ads {
namespace {

using Inter25Aggregator = LightweightInterstitialBasedPaidEventsAggregator;

// Serves both as the limit on stored rows and as the number in the list's title, so the two cannot
// drift apart.
constexpr std::size_t MaxPaidEventsLength = 25;

// Cuts the common suffix out of a type's name, so `FirebasePaidEventsAggregator` is shown as
// "Firebase". A name without that part, such as `InterstitialBasedLtvSender`, stays whole.
template <class Aggregator>
std::string ShortName() {
    return ReplaceAll(NameOf<Aggregator>(), "PaidEventsAggregator", "");
}

// Gives each aggregator of a known type a collapsible section, then adds buttons that show real
// ads and a list of recent payments. Payments arrive through the mediator and become text rows at
// once, so the list does not depend on the aggregators or their cached data.
class PaidEventsAggregatorDebugPage final : public DebugMenuPage {
public:
    PaidEventsAggregatorDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, IAds& ads,
                                  PaidEventsAggregatorController& aggregatorController, IMediator& mediator)
        : DebugMenuPage(debugSystem, refs), _ads(ads), _aggregatorController(aggregatorController) {
        // Subscribed here and not in `BuildPage`, so rows can gather before the page is built.
        mediator.ReadHistoryAndListen<AdPaid>(*this, &PaidEventsAggregatorDebugPage::OnAdPaid);
    }

    std::string PageTitle() const override { return "Paid Events Aggregator"; }

private:
    void BuildPage() override {
        DebugMenuPage::BuildPage();
        // Copied into the member before any section is made: the sections' callbacks hold plain
        // references to these aggregators, and the shared pointers kept here are what those
        // references rely on.
        _aggregators = _aggregatorController.Aggregators();
        for (const auto& aggregator : _aggregators) {
            AddSectionOf(aggregator.get());
        }
        AddDualButtons(
            "Show Interstitial", [this] { ShowInterstitial(); }, "Show Rewarded", [this] { ShowRewarded(); });
        AddLongText(fmt::format("Latest {} Paid Events", MaxPaidEventsLength), [this] { return Payments(); });
        // Empties this page's rows only; the data inside the aggregators has its own "Clear Data"
        // buttons.
        AddButton("Clear List", [this] { _paidEventData.clear(); });
    }

    // Finds the concrete type by trying the casts in turn. An aggregator that matches none of them
    // gets no section, so a new type needs a branch here and, unless it is a `SumAggregator`, its
    // own `AddSection`.
    void AddSectionOf(IPaidEventsAggregator* aggregator) {
        if (auto* firebase = dynamic_cast<FirebasePaidEventsAggregator*>(aggregator)) {
            AddSection(*firebase, ShortName<FirebasePaidEventsAggregator>());
        } else if (auto* facebook = dynamic_cast<FacebookPaidEventsAggregator*>(aggregator)) {
            AddSection(*facebook, ShortName<FacebookPaidEventsAggregator>());
        } else if (auto* inter25 = dynamic_cast<Inter25Aggregator*>(aggregator)) {
            AddSection(*inter25);
        } else if (auto* ltv = dynamic_cast<InterstitialBasedLtvSender*>(aggregator)) {
            AddSection(*ltv);
        }
    }

    // Serves both sum aggregators. Their threshold is held in micro-dollars and shown in both
    // units: 2,500,000 micro-dollars are 2.50 dollars.
    void AddSection(SumAggregator& aggregator, const std::string& name) {
        const auto threshold = [&aggregator] {
            const Decimal& microDollars = aggregator.Threshold();
            return fmt::format("μ${} -> (${})", BriefAmount(microDollars, 0),
                               DollarsAndCents(ToDollars(microDollars)));
        };
        AddCollapsible(name, false,
                       {AddText(name), AddText("Threshold", threshold), AddData(aggregator),
                        AddActions(aggregator, [&aggregator] { aggregator.TryEvaluateAndSendEvent(true); })});
    }

    // Here the value threshold is held in dollars, so the conversion runs the other way from the
    // sum aggregators: 0.5 dollars are 500,000 micro-dollars. A count threshold is shown next to
    // it.
    void AddSection(Inter25Aggregator& aggregator) {
        const auto value = [&aggregator] {
            const Decimal& dollars = aggregator.ValueThreshold();
            return fmt::format("{} (${})", BriefAmount(ToMicroDollars(dollars), 0), DollarsAndCents(dollars));
        };
        const auto count = [&aggregator] { return std::to_string(aggregator.CountThreshold()); };
        AddCollapsible("LightweightInterstitial Events", false,
                       {AddText(ShortName<Inter25Aggregator>()), AddText("Value Threshold", value),
                        AddText("Count Threshold", count), AddData(aggregator),
                        AddActions(aggregator, [&aggregator] { aggregator.TryEvaluateAndSendEvent(true); })});
    }

    void AddSection(InterstitialBasedLtvSender& sender) {
        const auto threshold = [&sender] {
            return fmt::format("Interstitial Count: {}", sender.CountThreshold());
        };
        // Captures `this` and reads the member when tapped, because the data control does not
        // exist yet at this point.
        const auto toggleData = [this] {
            SceneObject& data = _ltvDataTextControl->Object();
            data.SetActive(!data.IsActiveSelf());
        };
        // A braced list is evaluated from left to right, so the controls are created in the order
        // written. The data text must stay last, since `back()` picks it out below; an entry added
        // after it would be toggled in its place.
        const std::vector<Ref<Control>> controls{
            AddText(ShortName<InterstitialBasedLtvSender>()), AddText("Threshold", threshold),
            AddActions(sender, [&sender] { sender.TryEvaluateAndSendEvent(); }),
            AddButton("Toggle Cached Data", toggleData), AddData(sender)};
        _ltvDataTextControl = controls.back();
        // The data starts hidden, so the first tap on the toggle reveals it.
        _ltvDataTextControl->Object().SetActive(false);
        AddCollapsible("Interstitial LTV", false, controls);
    }

    Control& AddData(const IPaidEventsAggregator& aggregator) {
        return AddLongText("Data", [&aggregator] { return aggregator.PrintData(); });
    }

    // `send` is passed in because the senders differ: the other sections call
    // `TryEvaluateAndSendEvent(true)`, while the LTV sender's call takes no argument.
    Control& AddActions(IPaidEventsAggregator& aggregator, Action send) {
        return AddDualButtons(
            "Clear Data", [&aggregator] { aggregator.ClearData(); }, "Force Send Event", std::move(send));
    }

    // Goes through the same `IAds` call as the game, with the end-of-game placement. The tester is
    // notified only if the ad was shown; otherwise nothing appears.
    void ShowInterstitial() {
        _ads.ShowInterstitial(InterstitialShowEvent::EndGameBeforeResults, [](InterstitialAdState state) {
            if (state == InterstitialAdState::Shown) {
                NativePopups::Notify("You watched an Interstitial");
            }
        });
    }

    void ShowRewarded() {
        _ads.ShowRewarded([](RewardedAdState state) {
            // A rewarded ad that was cancelled or not shown gives no notice.
            if (state == RewardedAdState::Rewarded) {
                NativePopups::Notify("You watched a Rewarded");
            }
        });
    }

    void OnAdPaid(const AdPaid& paid) {
        // Makes room before adding, so the list never exceeds the limit: with 25 rows stored, the
        // next payment drops the oldest from the back and goes in at the front. Testing for
        // equality is enough, because rows are added only here, one at a time.
        if (_paidEventData.size() == MaxPaidEventsLength) {
            _paidEventData.pop_back();
        }
        _paidEventData.push_front(fmt::format("{}\t{}\t{}", EnumName(paid.AdType),
                                              StripNamespace(paid.AdapterName), paid.MicroDollars));
    }

    std::string Payments() const {
        // Copied from the deque into a vector for `Join`; the rows are already newest first.
        const std::vector<std::string> rows(_paidEventData.begin(), _paidEventData.end());
        return rows.empty() ? "No events have been registered" : Join(rows, "\n");
    }

    IAds& _ads;
    PaidEventsAggregatorController& _aggregatorController;
    /// Keeps the aggregator of a section alive when the server switches it off.
    std::vector<std::shared_ptr<IPaidEventsAggregator>> _aggregators;
    /// One row for each payment, the newest first.
    std::deque<std::string> _paidEventData;
    // Set while the LTV section is built and used by its toggle button. Other sections leave it
    // alone.
    Ref<Control> _ltvDataTextControl;
};
ZZ_NAMED(PaidEventsAggregatorDebugPage);

}  // namespace

DebugPageRegistration DeclarePaidEventsAggregatorDebugPage() {
    // The types after the page match the last three constructor parameters, in the same order.
    return DebugPage<PaidEventsAggregatorDebugPage, IAds, PaidEventsAggregatorController, IMediator>(
        {.RcViews = {std::string(AggregatorsRcData::KeyName)}});
}

}  // namespace zezavedi::ads
