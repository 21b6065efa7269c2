// Shows the custom events' counters and the state of each rule, and lets a tester raise the counters.
#include <algorithm>

#include <fmt/core.h>

#include "analytics/DebugPages.h"
#include "analytics/customevents/CustomEventLib.h"
#include "analytics/legacy/ios/CustomEventsIosMigrator.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "core/bus/IMediator.h"
#include "core/storage/DataCache.h"
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/text/UiUtilities.h"
#include "debug/menu/DebugPage.h"
#include "native/device/Native.h"

namespace zezavedi::analytics {
namespace {

using ColorUtilities::ToGray;
using ColorUtilities::ToGreen;
using ColorUtilities::ToWhite;
using ColorUtilities::ToYellow;
using UiUtilities::Bold;

// Ten minutes at a press, as single seconds would take too many presses to move a rule on minutes
// played.
constexpr int AddedPlaytimeSeconds = 600;

// Works on the live library: its buttons change the real counters, and its texts read them back
// through functions that run anew at each call.
class CustomEventLibDebugMenu final : public DebugMenuPage {
public:
    // The page uses the concrete class, not just the interface. The cast is to a reference, so a
    // library of any other class makes it throw std::bad_cast instead of leaving a null behind.
    CustomEventLibDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs, IMediator& mediator,
                            ICustomEventLib& library)
        : DebugMenuPage(debugSystem, refs),
          _mediator(mediator),
          _library(dynamic_cast<CustomEventLib&>(library)) {}

    std::string PageTitle() const override { return "Custom Event Lib"; }

private:
    void BuildPage() override {
        DebugMenuPage::BuildPage();
        AddText("Status", [this] { return Status(); });
        // The test event goes directly to the mediator and is aimed at all providers. No rule has
        // to hold for it, so it tests the sending apart from the conditions.
        AddDualButtons(
            "Clear Data", [this] { _library.ClearData(); }, "Send Test Event",
            [this] { _mediator.Send(AnalyticsEvent("test_event", TargetProviders::All)); });
        // Buttons come from the enum's values, so a new trigger gets one without a change here,
        // and it counts by one unless AddButtonOf treats it apart.
        for (const CustomEventTrigger trigger : EnumValues<CustomEventTrigger>()) {
            AddButtonOf(trigger);
        }
        AddButton("Force Check Triggers", [this] { _library.CheckTriggers(); });
        AddLongText("Data", [this] { return Counters(); });
        AddLongText("Events", [this] { return Events(); });
        if (Native::IsIos()) {
            AddMigrationRows();
        }
    }

    void AddButtonOf(CustomEventTrigger trigger) {
        // Playtime has its own entry point that takes seconds; the other triggers are raised by
        // one through the general counter.
        if (trigger == CustomEventTrigger::SecondsPlayed) {
            AddButton(fmt::format("Add {} {}", AddedPlaytimeSeconds, EnumName(trigger)),
                      [this] { _library.IncreasePlaytime(AddedPlaytimeSeconds); });
        } else {
            // The trigger is captured by value, because the parameter is gone by the time the
            // button is pressed.
            AddButton("Add " + EnumName(trigger),
                      [this, trigger] { _library.IncreaseEventInternal(trigger, 1, true); });
        }
    }

    void AddMigrationRows() {
        // The migrator is looked up at each call, here and in the forced migration, instead of
        // being captured once: the instance may be null, and then the text says so and the button
        // does nothing.
        AddLongText("Migration", []() -> std::string {
            const CustomEventsIosMigrator* migrator = CustomEventsIosMigrator::Instance();
            return migrator ? migrator->GetStateString() : "CustomEventsiOSConversion not available";
        });
        AddButton("Delete CustomEventsIosMigrator migration key",
                  [] { DataCache::RemoveData(CustomEventsIosMigrator::PrefsKey); });
        AddButton("Force Migration", [] {
            if (CustomEventsIosMigrator* migrator = CustomEventsIosMigrator::Instance()) {
                migrator->Migrate(/*deleteKey=*/false, /*force=*/true);
            }
        });
    }

    // Sizes are those of the whole lists, so rules that the server sent as null are counted among
    // the events, although Events() leaves them out.
    std::string Status() const {
        const auto count = [](const auto& list) { return ToWhite(std::to_string(list.size())); };
        return ToGray(fmt::format(
            "Events {}\nTriggered {}\nPending {}", count(_library.Configuration().Conditions),
            count(_library.Data.TriggeredConditions), count(_library.Data.WaitingToBeSentEvents)));
    }

    std::string Counters() const {
        std::vector<std::string> lines;
        const auto add = [&](std::string_view label, const std::string& value) {
            lines.push_back(ToGray(label) + " " + Bold(value));
        };
        // Stored counters come first, one line for each entry in the data; the ratios after them
        // are asked of the library, and the two dates are again stored data.
        for (const auto& [trigger, count] : _library.Data.Events) {
            add(EnumName(trigger), std::to_string(count));
        }
        add("Interstitial Ratio", NumberText(_library.InterstitialRatio()));
        add("All Ads Ratio", NumberText(_library.AllAdsRatio()));
        add("Installation Date", _library.Data.InstalationDate.ToString());
        add("Daily Session Time Stamp", _library.Data.DailySessionTimeStamp.ToString());
        return Join(lines, "\n");
    }

    // Starts from the stored names and goes on to the configured rules, so an event that has been
    // triggered or is waiting still shows after the server has dropped its rule.
    std::string Events() const {
        const CustomEventsLib::Data& data = _library.Data;
        std::vector<std::string> lines;
        const auto add = [&](const std::string& name) {
            // The state is looked up by name and does not depend on the list that the name came
            // from. Pending is tested first, so a name that is both pending and triggered shows as
            // pending.
            const std::string state = data.IsPending(name)     ? ToYellow("Pending")
                                      : data.IsTriggered(name) ? ToGreen("Triggered")
                                                               : ToGray("Not Triggered");
            lines.push_back(Bold(name) + " " + state);
        };
        std::ranges::for_each(data.WaitingToBeSentEvents, add);
        std::ranges::for_each(data.TriggeredConditions, add);
        for (const std::optional<ComposedRule>& rule : _library.Configuration().Conditions) {
            // An entry may be null, and reading its name would then be undefined.
            if (rule) {
                add(rule->Name);
            }
        }
        return Join(lines, "\n");
    }

    IMediator& _mediator;
    // The same object as the constructor's library, held by its concrete type. Neither reference
    // is owned, so both must outlive the page.
    CustomEventLib& _library;
};
ZZ_NAMED(CustomEventLibDebugMenu);

}  // namespace

DebugPageRegistration DeclareCustomEventLibDebugMenu() {
    // The module named as a dependency is the class that the constructor casts to, while the
    // library itself is asked for by its interface.
    return DebugPage<CustomEventLibDebugMenu, IMediator, ICustomEventLib>(
               {.TabColor = LilacTab, .RcViews = {std::string(CustomEventsRcData::RemoteConfigKey)}})
        .ModuleDependency<CustomEventLib>();
}

}  // namespace zezavedi::analytics
