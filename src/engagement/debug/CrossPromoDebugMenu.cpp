// The debug page of cross promotion.
#include <nlohmann/json.hpp>

#include "core/util/text/ColorUtilities.h"
#include "core/util/text/UiUtilities.h"
#include "debug/menu/DebugMenuSystem.h"
#include "debug/menu/DebugPage.h"
#include "engagement/DebugPages.h"
#include "engagement/crosspromo/CrossPromo.h"
#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanel.h"
#include "engine/base/Log.h"
#include "native/apps/DeviceApps.h"

namespace zezavedi::engagement {
namespace {

constexpr std::string_view Divider = "--------------------";

std::string InstallationState(const GameEntry& game) {
    return DeviceApps::IsInstalled(game.Id) ? ColorUtilities::ToYellow("installed")
                                            : ColorUtilities::ToGreen("new");
}

// Lists the games in the order given, counting from 01. The first game comes out as "01. name,
// id", followed by ", new" or ", installed" if the state is wanted. Numbers are padded to two
// digits, and the hundredth simply takes three.
std::string NumberedList(std::string_view title, const GameEntries& games, bool showsState) {
    std::string text = fmt::format("{}\n{}\n", Divider, UiUtilities::Bold(title));
    int position = 0;
    for (const GameEntry& game : games) {
        text += fmt::format("{:02}. {}, {}{}\n", ++position, game.AppName, game.Id,
                            showsState ? ", " + InstallationState(game) : "");
    }
    return text;
}

class CrossPromoDebugMenu final : public DebugMenuPage {
public:
    CrossPromoDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs, CrossPromo& crossPromo)
        : DebugMenuPage(debugSystem, refs), _crossPromo(crossPromo) {}

    std::string PageTitle() const override { return "Cross Promo"; }

private:
    void BuildPage() override {
        AddButton("Open Mini Store", [this] { OpenMiniStore(); });
        AddButton("Dump RCSortingProvider structure", [this] { DumpRemoteValue(); });
        AddLongText("Data", [this] { return Data(); });
        // The base class builds its part last here, so whatever it adds comes below this page's
        // own buttons and data.
        DebugMenuPage::BuildPage();
    }

    void OpenMiniStore() {
        // Without a store there is nothing to open, and the menu then stays where it is.
        if (UiMiniStoreIconsPanel* store = UiMiniStoreIconsPanel::Instance()) {
            // The store lies beneath the menu.
            MenuSystem.CloseMenu();
            store->Open("CpDebugMenu", true);
        }
    }

    void DumpRemoteValue() const {
        // The ordered kind of JSON object keeps keys as they were inserted, where the plain one
        // would sort them by name. The order of the games is thus kept in the dump. Games "b" and
        // "a" give {"b":true,"a":true}, and an id that occurs twice gives one key.
        auto allShown = nlohmann::ordered_json::object();
        for (const GameEntry& game : _crossPromo.ResourceProvider().Entries()) {
            allShown[game.Id] = true;
        }
        Log::Info(allShown.dump());
    }

    std::string Data() const {
        // Fetched once and used for both the database entries and the sorted list, so the two
        // agree within one text.
        const GameEntries sorted = _crossPromo.Entries();
        std::string text = UiUtilities::Bold("Database Entries: ") + "\n";
        for (const GameEntry& game : sorted) {
            text += game.ToString() + "\n";
        }
        text += fmt::format("\n{}\n{}\nFeatured Icon index: {}\nResourceProvider: {}\nSortingProvider: {}\n",
                            UiUtilities::Bold("Game Entry Data"), Divider, _crossPromo.Counter(),
                            NameOf<LocalAssetResourceProvider>(), NameOf<RemoteConfigSortingProvider>());
        // The original order comes from the resource provider and the sorted one from CrossPromo,
        // which lets the two be compared. Only the sorted list asks the device whether each game
        // is installed.
        return text + NumberedList("Original Data", _crossPromo.ResourceProvider().Entries(), false) +
               NumberedList("Sorted Data", sorted, true);
    }

    // Held as const, since the page only reads from cross promotion; the one thing it opens is the
    // mini store, which it reaches through its own instance.
    const CrossPromo& _crossPromo;
};
ZZ_NAMED(CrossPromoDebugMenu);

}  // namespace

DebugPageRegistration DeclareCrossPromoDebugMenu() {
    // The sorting provider's remote value is shown with the page, next to the lists that it can be
    // compared with.
    return DebugPage<CrossPromoDebugMenu, CrossPromo>(
               {.RcViews = {std::string(SortingProviderRemoteData::RemoteConfigKey)}})
        .ModuleDependency<CrossPromo>();
}

}  // namespace zezavedi::engagement
