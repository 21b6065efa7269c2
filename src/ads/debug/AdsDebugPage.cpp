// Lets a tester show, hide and place each format of ads, and read its state.
#include "ads/DebugPages.h"
#include "ads/debug/AdsDebugTexts.h"
#include "ads/facade/Ads.h"
#include "ads/stats/AdsStats.h"
#include "contracts/ads/AdsConstants.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/UiUtilities.h"
#include "debug/menu/DebugMenuSystem.h"
#include "debug/menu/DebugPage.h"
#include "engine/base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Button.h"

namespace zezavedi::ads {
namespace {

using ColorUtilities::ToGray;

constexpr Color PlaceholderColor{1, 0, 1, 1};
/// A little larger than the ad, so that it shows around it.
constexpr float PlaceholderScale = 1.02F;

// Logs one line when nothing was shown and two otherwise. Any state other than NotShown or
// Rewarded counts as cancelled.
void LogRewardedResult(RewardedAdState state) {
    if (state == RewardedAdState::NotShown) {
        Log::Info("[QVAds]: Could not show rewarded ad");
        return;
    }
    Log::Info("[QVAds]: rewarded ad was shown");
    Log::Info(state == RewardedAdState::Rewarded ? "[QVAds]: Should reward the user"
                                                 : "[QVAds]: Rewarded ad cancelled");
}

// A page of collapsible groups: one for general matters and one for each format. Most texts are
// given as getters and most buttons as actions that read the modules when they run, while a few
// texts are fixed when the page is built. The MREC group has state of its own: the coordinates
// that its inputs write, and an optional placeholder that stands in the scene where the ad would
// go. Whether the placeholder exists decides which of its buttons can be used.
class AdsDebugPage final : public DebugMenuPage {
public:
    AdsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, Ads& ads, MediationManager& mediation,
                 const AdsStats& stats, IMediator& mediator, IAdVisibilityBanManager& banManager)
        : DebugMenuPage(debugSystem, refs),
          _ads(ads),
          _mediation(mediation),
          _stats(stats),
          _mediator(mediator),
          _banManager(banManager) {}

    // The placeholder is a child of the menu system's object, not of this page's controls, so it
    // is removed here explicitly.
    void Close() override {
        RemovePlaceholder();
        DebugMenuPage::Close();
    }

private:
    void BuildPage() override {
        DebugMenuPage::BuildPage();
        AddGroup("General", true, &AdsDebugPage::AddGeneral);
        AddGroup("Footer", false, &AdsDebugPage::AddFooter);
        AddGroup("Mrec", false, &AdsDebugPage::AddMrec);
        AddGroup("Interstitial", false, &AdsDebugPage::AddInterstitial);
        AddGroup("Rewarded", false, &AdsDebugPage::AddRewarded);
    }

    // Runs a method that adds controls to the page, then gathers whatever it added into a
    // collapsible. A count is kept instead of an iterator, since adding controls could invalidate
    // an iterator. With 7 controls before and 3 added, the group gets those at indices 7 to 9.
    void AddGroup(const std::string& title, bool isOpen, void (AdsDebugPage::*addControls)()) {
        const auto before = std::ssize(Controls());
        (this->*addControls)();
        AddCollapsible(title, isOpen, std::vector(Controls().begin() + before, Controls().end()));
    }

    void AddGeneral() {
        // Amounts are whole micro-dollars, so the fractions of a dollar below are integer
        // divisions.
        constexpr std::int64_t Dollar = AdsConstants::DollarsToMicroDollars;
        AddButton("Add $1 to LTV", Pay(Dollar));
        AddDualButtons("Add $0.1 to LTV", Pay(Dollar / 10), "Add $0.01 to LTV", Pay(Dollar / 100));
        AddToggle("Fullscreen blocker visible", _ads.Blocker().IsVisible(),
                  [this](bool isOn) { _ads.Blocker().SetVisible(isOn); });
        AddLongText("", [this] {
            std::string text;
            UiUtilities::AppendValue(text, "Mediation Type", _ads.MediationType());
            return ToGray(text + InfoOrStatus([this] { return AdsDebugTexts::Versions(_mediation); }));
        });
        AddLongText("Permissions", [this] { return _ads.Permissions().ToString(); });
        // Passed as a finished text, so it shows the answer from the time the page was built,
        // unlike the getters around it.
        AddText("Amazon Allowed", BoolText(_mediation.ShouldStartAmazon()));
        AddText("Ads Muted", [this] {
            // Depends on the last sound message sent; until there is one, the state is unknown.
            // The message tells whether sound is on, hence the negation.
            const auto sound = _mediator.TryGetLastMessage<SoundStateChanged>();
            return sound ? BoolText(!sound->IsOn) : "Unknown";
        });
        AddLongText("Ad State",
                    [this] { return InfoOrStatus([this] { return AdsDebugTexts::AdState(_ads); }); });
        AddLongText("Stats", [this] { return ToGray(AdsDebugTexts::TotalStats(_stats)); });
        AddText("Is test device:", [this] { return BoolText(_mediation.IsTestModeEnabled()); });
        AddDualButtons(
            "Switch test device status", [this] { SwitchTestMode(); }, "Open Ad Debugger",
            [this] { _mediation.OpenAdDebugInspector(); });
    }

    void AddFooter() {
        // Makes the action for a button. An empty value passes no placement to ShowFooter, true
        // asks for the top and false for the bottom. The value is captured by copy because the
        // action outlives this call.
        const auto show = [this](std::optional<bool> onTop) {
            return [this, onTop] { _ads.ShowFooter(onTop); };
        };
        AddDualButtons("Show Footer", show({}), "Hide footer", [this] { _ads.HideFooter(); });
        AddDualButtons("Show Footer Top Centered", show(true), "Show Footer Bottom Centered", show(false));
        AddButton("Remove all Footer visibility bans", [this] { _banManager.RemoveAllBans(AdType::Footer); });
        AddLongText("Events", [this] { return AdsDebugTexts::Stats(AdType::Footer, _stats); });
        AddSettings(AdType::Footer);
        AddInfo(AdType::Footer);
    }

    void AddMrec() {
        const auto show = [this](bool onTop) { return [this, onTop] { _ads.ShowMrec(onTop); }; };
        AddButton("Set x,y to center of screen", [this] {
            _x = Screen::Width() / 2;
            _y = Screen::Height() / 2;
        });
        AddCoordinate("X", _x);
        AddCoordinate("Y", _y);
        // The coordinates are read at the click, so the latest input counts.
        AddDualButtons(
            "Show mrec at x,y", [this] { _ads.ShowMrec(_x, _y, true); }, "Show mrec center of screen",
            [this] { _ads.ShowMrec(Screen::Width() / 2, Screen::Height() / 2, true); });
        AddDualButtons("Show Mrec Top Centered", show(true), "Show Mrec Bottom Centered", show(false));
        AddDualButtons(
            "Hide mrec", [this] { _ads.HideMrec(); }, "Remove all Mrec visibility bans",
            [this] { _banManager.RemoveAllBans(AdType::Mrec); });
        // Both handles must be stored before ShowPlaceholderControls is called, as it dereferences
        // them.
        _createPlaceholder = AddButton("Create Mrec Placeholder", [this] { CreatePlaceholder(); });
        _usePlaceholder = AddDualButtons(
            "Move Placeholder to x,y", [this] { MovePlaceholder(); }, "Show Mrec at Placeholder",
            [this] { _ads.ShowMrec(*_mrecPlaceholder, true); });
        ShowPlaceholderControls();
        AddStats(AdType::Mrec);
        AddSettings(AdType::Mrec);
        AddInfo(AdType::Mrec);
    }

    void AddInterstitial() {
        AddButton("Show Interstitial", [this] {
            _ads.ShowInterstitial(1.0F, [](InterstitialAdState state) {
                Log::Info("[QVAds]: Interstitial ad closed (state: {0})", EnumName(state));
            });
        });
        AddStats(AdType::Interstitial);
        AddSettings(AdType::Interstitial);
        AddLongText("Configs", [this] { return AdsDebugTexts::Probabilities(_ads.RuntimeData()); });
        AddInfo(AdType::Interstitial);
    }

    void AddRewarded() {
        AddButton("Show Rewarded", [this] { _ads.ShowRewarded(LogRewardedResult); });
        AddStats(AdType::Rewarded);
        AddSettings(AdType::Rewarded);
        AddInfo(AdType::Rewarded);
    }

    // The action keeps a reference to the coordinate, so pass only something that lives as long as
    // the control, such as a member of the page.
    void AddCoordinate(const std::string& label, int& coordinate) {
        AddTextWithInput(label, InputValidations::Int, [&coordinate](int value) {
            coordinate = value;
        }).ChangeKeyboardType(ContentType::IntegerNumber);
    }

    void AddStats(AdType type) {
        AddLongText("Stats", [this, type] { return ToGray(AdsDebugTexts::Stats(type, _stats)); });
    }

    void AddSettings(AdType type) {
        AddLongText("Current Ad Unit Ids", [this, type] { return AdsDebugTexts::UnitIds(type, _ads); });
        // Built once with the page, whereas the ids and the bans around it are passed as getters.
        AddLongText("PostBidding Data", AdsDebugTexts::PostBidding(type, _mediation));
        AddLongText("Ad Bans", [this, type] { return AdsDebugTexts::Bans(type, _banManager); });
    }

    void AddInfo(AdType type) {
        AddLongText("Info", [this, type] {
            return ToGray(InfoOrStatus([this, type] { return AdsDebugTexts::Info(type, _ads); }));
        });
    }

    /// The plug-in is not asked anything before it has been started.
    std::string InfoOrStatus(const TextGetter& info) const {
        // Both modules must have finished their post-initialization. Until then the getter is not
        // called at all, and a status line takes its place.
        const bool hasStarted = MenuSystem.IsModulePostInitialized(TypeOf<IAds>()) &&
                                MenuSystem.IsModulePostInitialized(TypeOf<MediationManager>());
        return hasStarted ? info() : ToGray("STATUS: Ads module not finalized");
    }

    // Sends nothing itself; it returns the action for a button. Each click then publishes an
    // AdPaid message with placeholder names, as if a rewarded ad had earned the amount.
    Action Pay(std::int64_t microDollars) {
        return [this, microDollars] {
            _mediator.Send(AdPaid{.AdType = AdType::Rewarded,
                                  .MicroDollars = microDollars,
                                  .Currency = "USD",
                                  .AdapterName = "USD",
                                  .AdUnitId = "dummy"});
        };
    }

    void SwitchTestMode() {
        // The flag is flipped first, so that the update that follows runs with the new setting.
        _mediation.SetIsTestModeEnabled(!_mediation.IsTestModeEnabled());
        _mediation.UpdateTestDeviceStatus();
    }

    void CreatePlaceholder() {
        SceneObject& root = MenuSystem.Object();
        SceneObject& placeholder = root.AddChild("Mrec Placeholder");
        // Dividing by the root's world scale turns screen pixels into the root's own units. A side
        // of 300 pixels under a scale of 2 becomes 150, and the enlargement makes it 153.
        placeholder.SetSize(_ads.MrecSizeInPixels() / root.WorldScale() * PlaceholderScale);
        placeholder.Add<Image>(PlaceholderColor);
        // A click on the placeholder itself is the way to remove it while the page stays open.
        placeholder.Add<Button>().Clicked.Add(*this, [this] { RemovePlaceholder(); });
        // Must be set before the next two calls: MovePlaceholder dereferences it, and
        // ShowPlaceholderControls tests it.
        _mrecPlaceholder = placeholder;
        MovePlaceholder();
        ShowPlaceholderControls();
    }

    // Needs an existing placeholder. It is reached from CreatePlaceholder, or from a button that
    // is active only while there is one.
    void MovePlaceholder() { _mrecPlaceholder->SetPosition(Vec3(_x, _y, 0)); }

    void RemovePlaceholder() {
        // Close calls this whether or not a placeholder was ever made, so having none is a normal
        // case and leaves the controls untouched.
        if (_mrecPlaceholder) {
            _mrecPlaceholder->Destroy();
            // The reference is not reset here, so swapping the buttons back relies on it testing
            // false once its object is destroyed.
            ShowPlaceholderControls();
        }
    }

    // Exactly one of the two controls is active at a time: creating is offered without a
    // placeholder, moving and showing with one. Call it after every change of the placeholder.
    void ShowPlaceholderControls() {
        _createPlaceholder->Object().SetActive(!_mrecPlaceholder);
        _usePlaceholder->Object().SetActive(static_cast<bool>(_mrecPlaceholder));
    }

    Ads& _ads;
    MediationManager& _mediation;
    const AdsStats& _stats;
    IMediator& _mediator;
    IAdVisibilityBanManager& _banManager;
    /// Where the MREC is to go, in screen pixels.
    int _x = 0;
    int _y = 0;
    // Empty until the tester creates a placeholder; at most one is offered at a time.
    Ref<SceneObject> _mrecPlaceholder;
    Ref<Control> _createPlaceholder;
    Ref<Control> _usePlaceholder;
};
ZZ_NAMED(AdsDebugPage);

}  // namespace

DebugPageRegistration DeclareAdsDebugPage() {
    // The types after the page are listed in the order of its constructor's parameters, following
    // the debug system and the page references.
    return DebugPage<AdsDebugPage, Ads, MediationManager, AdsStats, IMediator, IAdVisibilityBanManager>(
               {.TabColor = LilacTab, .RcViews = {std::string(AdsRemoteConfigData::RemoteConfigKey)}})
        .ModuleDependency<Ads>();
}

}  // namespace zezavedi::ads
