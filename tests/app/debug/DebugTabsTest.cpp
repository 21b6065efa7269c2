// The tester's menu as a whole: which tabs it has, and that nothing on them harms the game.
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "app/debug/DebugMenuTest.h"
#include "app/tables/Tables.h"
#include "contracts/Services.h"
#include "contracts/debug/IDebugMenuController.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace zezavedi::test {
namespace {

using namespace testing;

constexpr Color White = Color::White();
constexpr Color Lilac = Color::Hex(0xE5B1FF);

// What is expected of one debug page. An empty Module means that the page depends on none, and
// RemoteView holds the names of its remote config views joined by commas.
struct Tab {
    std::string Title;
    Color Tint = White;
    std::string Module;
    std::string RemoteView;

    bool IsForIos() const { return Module == "Att" || Module == "PersonalizedAdsReminder"; }
};

// GoogleTest finds this by the argument's type and prints the title in place of the raw bytes of
// the struct.
void PrintTo(const Tab& tab, std::ostream* out) {
    *out << tab.Title;
}

// The order counts: it is compared index by index with the page table and, without the iOS
// entries, with the tabs on screen. A new page has to be entered here at the same position.
const std::vector<Tab> AllTabs = {
    {"Main"},
    {"Info"},
    {"Ads", Lilac, "Ads", "AdsConfig"},
    {"Analytics"},
    {"ANR WatchCat", White, "AnrWatchCatController", "AnrWatchCatConfig"},
    {"App Rating", White, "AppRatingModule", "AppRatingConfig"},
    {"ATT", White, "Att"},
    {"Config Manager"},
    {"Consent"},
    {"Cross Promo", White, "CrossPromo", "cp_sorting_provider"},
    {"Custom Event Lib", Lilac, "CustomEventLib", "custom_events_config"},
    {"In Game Console"},
    {"Device Apps"},
    {"Firebase Crashlytics", Lilac, "FirebaseCrashlytics"},
    {"Firebase Installations", White, "FirebaseCore"},
    {"InAppUpdate", White, "InAppUpdateController", "InAppUpdatesConfig"},
    {"Installation Info"},
    {"Loaded Assemblies"},
    {"Loaded Classes"},
    {"Localization"},
    {"Local Notifications", Lilac, "LocalNotifications"},
    {"Mediator"},
    {"Native Popups"},
    {"Native Utils"},
    {"Paid Events Aggregator", White, "", "ad_revenue_params"},
    {"Personalized Ads Reminder", White, "PersonalizedAdsReminder", "PersonalizedAdsReminderData"},
    {"Remote Config", Lilac, "RemoteConfig"},
    {"Safe Area"},
    {"Sharing", White, "ShareManager"},
    {"StatusBar"},
    {"UMP Consent", White, "ConsentManager"},
    {"User Distractions"},
    {"Vantor", White, "Vantor", "VantorData"},
};

std::vector<Tab> AndroidTabs() {
    std::vector<Tab> tabs = AllTabs;
    std::erase_if(tabs, std::mem_fn(&Tab::IsForIos));
    return tabs;
}

// Inactive labels are searched too, so a caption can be read while its widget is hidden. The
// widget must have a label below it.
std::string CaptionOf(const Component& widget) {
    return widget.Object().GetInChildren<Label>(Search::IncludeInactive)->PlainText();
}

// Pages contain toggles of their own; the name ending in " tab" tells the tabs from them.
std::vector<Toggle*> TabsOf(const DebugMenuSystem& menu) {
    std::vector<Toggle*> toggles = menu.Object().GetAllInChildren<Toggle>(Search::IncludeInactive);
    std::erase_if(toggles, [](const Toggle* toggle) { return !toggle->Object().Name().ends_with(" tab"); });
    return toggles;
}

TEST_F(DebugMenuTest, EachTabHasItsPlaceItsColourAndItsConditions) {
    ASSERT_NO_FATAL_FAILURE(LaunchWithMenu("tester"));
    std::vector<std::pair<std::string, Color>> expected;
    for (const Tab& tab : AndroidTabs()) {
        expected.emplace_back(tab.Title, tab.Tint);
    }
    std::vector<std::pair<std::string, Color>> shown;
    for (const Toggle* toggle : TabsOf(*Menu())) {
        shown.emplace_back(CaptionOf(*toggle), toggle->Tints().Normal);
    }
    EXPECT_THAT(shown, ElementsAreArray(expected));

    // The null entry stands for pages without a module. A page that depends on a module absent
    // from the module table fails the lookup below.
    std::set<const TypeInfo*> modules{nullptr};
    for (const ModuleDeclaration& module : app::ModuleTable()) {
        modules.insert(module.ConcreteType);
    }
    const std::vector<DebugPageRegistration> pages = app::DebugPageTable();
    // Fatal, because the loop uses the same index for both lists and would run past the end of
    // AllTabs if the page table were longer.
    ASSERT_EQ(pages.size(), AllTabs.size());
    // The table holds the iOS pages as well, so it is compared with AllTabs and not with the
    // shorter Android list.
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const DebugPageRegistration& page = pages[index];
        const Tab& tab = AllTabs[index];
        SCOPED_TRACE(page.ClassName);
        EXPECT_TRUE(modules.contains(page.ModuleDependency));
        EXPECT_EQ(page.ModuleDependency ? page.ModuleDependency->Name : "", tab.Module);
        EXPECT_EQ(fmt::to_string(fmt::join(page.Attribute.RcViews, ",")), tab.RemoteView);
        EXPECT_EQ(page.Attribute.IsProduction, tab.Title == "Info");
    }
}

/// Each page is also worked before the terms are accepted, while most services are still waiting.
class EveryControlTest : public DebugMenuTest, public WithParamInterface<std::tuple<Tab, bool>> {
protected:
    // Called anew for each widget, since working one may have closed the menu. Tabs and pages are
    // taken to be in the same order, so the tab's index also finds its page. A missing title gives
    // an index equal to the size, and at() throws.
    DebugMenuPage& OpenPage() {
        if (!Menu()->IsOpen()) {
            Services::TestDevice()->Open();
        }
        const std::vector<Toggle*> tabs = TabsOf(*Menu());
        const auto tab = std::ranges::find(tabs, std::get<Tab>(GetParam()).Title,
                                           [](const Toggle* each) { return CaptionOf(*each); });
        const auto index = static_cast<std::size_t>(tab - tabs.begin());
        tabs.at(index)->SetOn(true);
        return *Menu()->Pages().at(index);
    }

    /// Pages rebuild themselves, so a widget is known by its name and by how many namesakes come before it.
    Selectable* NextUntried() {
        // Counted afresh on each call, while _tried lasts for the whole test. Two widgets called
        // "Button" become ("Button", 0) and ("Button", 1), and they keep these keys after a
        // rebuild that preserves their order.
        std::map<std::string, int> namesakes;
        for (const Ref<Control>& control : OpenPage().Controls()) {
            if (!control || !control->Object().IsActiveSelf() ||
                control->Object().Get<CollapsibleControl>()) {
                continue;
            }
            for (auto* widget : control->Object().GetAllInChildren<Selectable>(Search::IncludeInactive)) {
                const std::string& name = widget->Object().Name();
                // The counter must rise for widgets already tried too, or the second namesake
                // would get the key of the first. Widgets whose name begins with "Crash " are
                // recorded but not returned, as they would end the test process.
                if (_tried.emplace(name, namesakes[name]++).second && !name.starts_with("Crash ")) {
                    return widget;
                }
            }
        }
        return nullptr;
    }

    void Work(const Ref<Selectable>& widget) {
        if (auto* button = dynamic_cast<Button*>(widget.Get())) {
            // Raising the event directly needs no tap, so a button that is hidden or scrolled away
            // is worked as well.
            Guarded([&] { button->Clicked.Raise(); });
        } else if (auto* toggle = dynamic_cast<Toggle*>(widget.Get())) {
            toggle->SetOn(!toggle->IsOn());
        } else if (auto* field = dynamic_cast<TextField*>(widget.Get())) {
            // Markup with a non-ASCII letter, the lowest 32-bit integer, a number too large for an
            // integer and an empty text. The plain "1" comes last and stays in the field.
            for (const char* text : {"<b>é", "-2147483648", "1e38", "", "1"}) {
                field->SetText(text);
            }
        } else if (const Ref<Dropdown> dropdown = dynamic_cast<Dropdown*>(widget.Get())) {
            // Goes from the last option to the first: three options give 2, 1, 0, and none gives
            // no choice at all. A choice may rebuild the page, so the reference is tested before
            // every step.
            for (auto option = static_cast<int>(dropdown->Options().size()); dropdown && option-- > 0;) {
                dropdown->SetValue(option);
            }
        } else {
            ADD_FAILURE() << "A widget of an unknown kind";
        }
    }

    /// Gives whatever the phone shows the answer that it suggests, or else the back key, until it is gone.
    void AnswerThePhone() {
        Advance(1);
        for (int attempt = 0; Input::IsCaptured(); ++attempt) {
            ASSERT_LT(attempt, 30) << PrintToString(Ui::Texts());
            const std::vector<VisibleObject> objects = ListVisibleObjects();
            // Searched from the end of the list, so the last interactable object is the one
            // tapped.
            const auto last = std::find_if(objects.rbegin(), objects.rend(), [](const VisibleObject& each) {
                return each.Interactable == true;
            });
            // Tapping the same object may lead nowhere, so attempts 9, 19 and 29 use the back key.
            // If input is still captured after these thirty attempts, the test fails and prints
            // the texts on screen.
            if (attempt % 10 == 9 || last == objects.rend()) {
                User.Back();
            } else {
                // Typed before the tap, so that a prompt with a text field has an entry when it is
                // confirmed.
                User.Type("1");
                User.Tap(last->Shown.Center());
            }
            Advance(1);
        }
    }

private:
    // Name and number of earlier namesakes. GoogleTest builds a new fixture for each test, so
    // every page starts with an empty set.
    std::set<std::pair<std::string, int>> _tried;
};

TEST_P(EveryControlTest, LeavesTheGameRunningAndLogsNoFault) {
    HasAcceptedTerms = std::get<bool>(GetParam());
    ASSERT_NO_FATAL_FAILURE(LaunchWithMenu("tester"));
    Advance(5);
    const std::set<std::string> meantToThrow = {"Array Out Of Bounds", "Throw New Exception"};
    while (Selectable* widget = NextUntried()) {
        // Copied before the work begins, because the widget may be gone afterwards.
        const std::string name = widget->Object().Name();
        SCOPED_TRACE(name);
        Work(widget);
        ASSERT_NO_FATAL_FAILURE(AnswerThePhone());
        ASSERT_FALSE(Application::IsQuitRequested());
        // count() is 1 for the two names meant to throw and 0 for others, so those must log
        // exactly one exception and the rest none.
        EXPECT_THAT(TakeLog(LogLevel::Exception), SizeIs(meantToThrow.count(name)));
        // An empty log passes as well; only errors with this ending are let through.
        EXPECT_THAT(TakeLog(LogLevel::Error), Each(EndsWith("but event triggered manually.")));
    }
    // What was set in motion may take a while.
    Advance(12);
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryControlTest, Combine(ValuesIn(AndroidTabs()), Bool()),
                         [](const auto& test) {
                             // GoogleTest allows no spaces in test names. "App Rating" becomes
                             // "AppRating" with the terms accepted and "AppRatingBeforeTheTerms"
                             // without.
                             std::string name = std::get<Tab>(test.param).Title;
                             std::erase(name, ' ');
                             return name + (std::get<bool>(test.param) ? "" : "BeforeTheTerms");
                         });

}  // namespace
}  // namespace zezavedi::test
