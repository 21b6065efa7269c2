// The debug page of the personalised-ads reminder.
#include "core/util/text/Numbers.h"
#include "debug/menu/DebugPage.h"
#include "privacy/DebugPages.h"
#include "privacy/reminder/PersonalizedAdsReminder.h"

namespace zezavedi::privacy {
namespace {

// Both texts are handed over as callables instead of finished strings, so each call reads the
// reminder as it is at that moment.
class PersonalizedAdsDebugPage final : public DebugMenuPage {
public:
    PersonalizedAdsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                             PersonalizedAdsReminder& reminder)
        : DebugMenuPage(debugSystem, refs), _module(reminder) {}

    std::string PageTitle() const override { return "Personalized Ads Reminder"; }

private:
    void BuildPage() override {
        DebugMenuPage::BuildPage();
        AddButton("Show Popup", [this] {
            // The menu is told to close first, so the pop-up does not have to open under it.
            MenuSystem.CloseMenu();
            _module.ViewHandler().Show();
        });
        AddText("Module Initialize", [this] { return BoolText(_module.IsReady()); });
        AddLongText("Info", [this] { return _module.Controller().Information(); });
    }

    PersonalizedAdsReminder& _module;
};
ZZ_NAMED(PersonalizedAdsDebugPage);

}  // namespace

DebugPageRegistration DeclarePersonalizedAdsDebugPage() {
    // The types after the page are what its constructor takes beyond the menu system and the refs.
    // A further constructor parameter has to be named here as well.
    return DebugPage<PersonalizedAdsDebugPage, PersonalizedAdsReminder>(
               {.RcViews = {std::string(PersonalizedAdsData::RemoteConfigKey)}})
        .ModuleDependency<PersonalizedAdsReminder>();
}

}  // namespace zezavedi::privacy
