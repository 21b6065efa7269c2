// The debug page of the rating prompt.
#include <functional>

#include "contracts/engagement/AppRatingConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/description/ValueView.h"
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/UiUtilities.h"
#include "debug/menu/DebugMenuSystem.h"
#include "debug/menu/DebugPage.h"
#include "engagement/DebugPages.h"
#include "engagement/rating/AppRatingModule.h"

namespace zezavedi::engagement {
namespace {

class AppRatingDebugMenu final : public DebugMenuPage {
public:
    // The registration below names the module and the configuration manager in the same order as
    // these last two parameters.
    AppRatingDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs, AppRatingModule& rating,
                       IConfigurationManager& configurations)
        : DebugMenuPage(debugSystem, refs),
          _rating(rating),
          _config(configurations.Get<AppRatingConfiguration>()) {}

    std::string PageTitle() const override { return "App Rating"; }

private:
    void BuildPage() override {
        DebugMenuPage::BuildPage();
        // This text is worked out once, as the page is built. The data below is given as a
        // function instead, so it can be read again later.
        AddText("Handled Manually", BoolText(_config.IsHandledManually));
        AddButton("Force Trigger Event", [this] { _rating.TriggerEvent(); });
        AddLongText("Data", [this] { return DataText(); });
        AddClosingButton("Try Show AppRating", &AppRatingModule::TryShowAppRatingPopup);
        AddClosingButton("Try Show Fake AppRating", &AppRatingModule::TryShowFakeAppRating);
        AddClosingButton("Force Show Fake AppRating", &AppRatingModule::ShowFakeAppRating);
        // Raises the stored counter directly, without going through TriggerEvent, and saves at
        // once so that the new count is not just held in memory.
        AddButton("Increase Event Count", [this] {
            ++_rating.Data().EventCount;
            _rating.SaveData();
        });
        AddClosingButton("Force Show Native AppRating", &AppRatingModule::ShowNativeRatingPopup);
    }

    // Takes a pointer to a method with whatever return type it has, since the result is dropped.
    // The menu is closed first, so that it does not cover the prompt that the method shows.
    template <class Result>
    void AddClosingButton(const std::string& label, Result (AppRatingModule::*show)()) {
        AddButton(label, [this, show] {
            MenuSystem.CloseMenu();
            // Not `(_rating.*show)()`: g++ 12's vptr check misreads that call inside a lambda and reports a
            // page that is alive as a stray object.
            std::invoke(show, _rating);
        });
    }

    // Walks over the fields that ValueView finds in the data, so this page names none of them
    // itself and needs no change when the set of fields does.
    std::string DataText() const {
        std::string text;
        for (const auto& [name, value] : ValueView::Of(_rating.Data()).Fields()) {
            UiUtilities::AppendValue(text, name, value);
        }
        return ColorUtilities::ToGray(text);
    }

    // The page owns neither the module nor the configuration. Both are held by reference and have
    // to outlive it, as do the button actions' uses of them.
    AppRatingModule& _rating;
    const AppRatingConfiguration& _config;
};
ZZ_NAMED(AppRatingDebugMenu);

}  // namespace

DebugPageRegistration DeclareAppRatingDebugMenu() {
    // The remote config key is copied into a string for the list of values that the page shows.
    // The module dependency ties the page to the rating module, which its constructor needs.
    return DebugPage<AppRatingDebugMenu, AppRatingModule, IConfigurationManager>(
               {.RcViews = {std::string(AppRatingConfigData::RemoteConfigKey)}})
        .ModuleDependency<AppRatingModule>();
}

}  // namespace zezavedi::engagement
