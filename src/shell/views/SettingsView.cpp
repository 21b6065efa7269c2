// Builds the settings, and the pages that open from them.
#include "shell/legal/LegalUi.h"
#include "shell/legal/ReminderMarkers.h"
#include "shell/notch/PageAdjusters.h"
#include "shell/panels/InformationPages.h"
#include "shell/settings/OptionControls.h"
#include "shell/settings/Settings.h"
#include "shell/settings/ZezavediVersion.h"
#include "shell/setup/MatchButtons.h"
#include "shell/setup/PopUpViewMenu.h"
#include "shell/themes/LayoutVessra.h"
#include "shell/themes/ThemePopup.h"
#include "shell/views/Frames.h"
#include "shell/views/Views.h"

namespace zezavedi::game {

using namespace style;

namespace {

// The strip below the rows. The version text takes 64 - 16 = 48 of it and starts 8 from the
// bottom, which leaves 8 above it as well.
constexpr float VersionHeight = 64;

// The marker is 22 wide with its centre 8 inside the corner, so it sticks out by 11 - 8 = 3 on
// both sides.
SceneObject& AddMarker(SceneObject& parent) {
    return AddShape(parent, "Marker", Shapes::Pill, Around(Anchor::TopRight, {-8, -8}, {22, 22}),
                    Colors::Negative)
        .Object();
}

/// The switch has a slot of its own, so that the rows below keep their places while it is inactive.
template <class Option>
Option& AddOption(SceneObject& rows, std::string name, std::string_view icon, StringIds caption) {
    // `name` is copied here and not moved: the order in which arguments are evaluated is not
    // fixed, and the slot's name reads it too. `Option` needs a `toggle` field and an `OnClick`
    // that can be called from here.
    Toggle& toggle = AddSwitch(AddBox(rows, name + "Slot", Stacked()), name, icon, caption);
    auto& option = toggle.Object().Add<Option>();
    option.toggle = toggle;
    toggle.Clicked.Add(option, [&option] { option.OnClick(); });
    return option;
}

void AddThemeRow(SceneObject& rows, LayoutVessra& layout) {
    Button& row = AddRowButton(rows, "Theme", Icons::Theme, StringIds::Theme, Stacked());
    OnClick(row, [&layout] { layout.SwitchBackground(); });

    // The frame ends 66 from the row's right edge. The row's arrow takes up 22 of padding and 28
    // of width there, so 16 stay free between the two.
    SceneObject& frame = AddShape(row.Object(), "Frame", {.Radius = 5, .Fill = Colors::Gold},
                                  At(Anchor::Right, {-66, 0}, {92, 56}))
                             .Object();
    // Reads the first theme, so `layout.themes` must not be empty by now. The inset of 2 leaves
    // the gold visible as a border around a picture of 88 by 52.
    layout.img_thumbs =
        AddPicture(frame, "Thumbnail", layout.themes.front().ThemeThumbSettings.Path(), Fill(Insets::All(2)));
    layout.img_thumbs->SetMode(ImageMode::Cover);
}

template <class Target>
void AddPageRow(SceneObject& rows, std::string name, std::string_view icon, StringIds caption,
                const Ref<Target>& page) {
    // Captures a copy of the reference object. `page` is a member of the caller's `UtilityPanels`,
    // a local that is returned by value, so a capture by reference could dangle by the time of the
    // click.
    OnClick(AddRowButton(rows, std::move(name), icon, caption, Stacked()), [page] { page->Appear(); });
}

void AddPersonalizedAdsRow(SceneObject& rows) {
    Button& row = AddRowButton(rows, "PersonalizedAds", Icons::Ads, StringIds::AllowTracking, Stacked());
    // Sits on the column and not on the row it is given, so hiding that row leaves this
    // component's own object active.
    auto& entry = rows.Add<PersonalizedAdsSettings>();
    entry.entrySettingsButton = row;
    entry.indicator = AddMarker(row.Object());
}

void AddMatchButtons(SceneObject& rows, PopUpViewMenu& popUp) {
    SceneObject& row = AddBox(rows, "Match", Stacked(Sizes::ButtonHeight));
    // Gives the left half for 0 and the right half for 0.5. The pivot becomes 0 or 1, so each
    // button keeps its outer edge and gives up half a gap on the inside, which makes one whole gap
    // between them.
    const auto half = [](float left) {
        return Placement{{left, 0}, {left + 0.5F, 1}, Vec2(2 * left, 0.5F), {}, {-Sizes::Gap / 2, 0}};
    };

    Button& restart = AddButton(row, "Restart", StringIds::RestartGame, Buttons::Secondary, half(0));
    // The component is added once, when the handler is made, and each click then uses that same
    // one.
    OnClick(restart, [&question = restart.Object().Add<ButtonNewGame>()] { question.Click(); });

    Button& newGame = AddButton(row, "NewGame", StringIds::NewGame, Buttons::Primary, half(0.5F));
    auto& selection = newGame.Object().Add<ScoreSelectionVessra>();
    selection.AndroidPopUP = popUp;
    OnClick(newGame, [&selection] { selection.Click(); });
}

// Fills the settings page and ties its rows to the other pages. The panels it links to must exist
// already, as the rows copy their references here and some are dereferenced at once.
void FillSettings(const Page& page, const UtilityPanels& panels, LayoutVessra& layout, Host host) {
    Settings& settings = *panels.settings;
    settings.panelView = page.View;
    OnClick(page.Close, [&settings] { settings.Close(); });

    SceneObject& viewPort = AddBox(
        page.Card, "Viewport", Fill({.Top = Sizes::HeaderHeight + 2 * Sizes::Gap, .Bottom = VersionHeight}));
    SceneObject& rows = AddRowColumn(viewPort, Sizes::Gap + 4);
    settings.buttonSound = AddOption<ButtonSoundVessra>(rows, "Sound", Icons::Sound, StringIds::Sounds);
    settings.buttonScoreHint =
        AddOption<ButtonScoreHint>(rows, "ScoreHint", Icons::Hint, StringIds::ScoreHint);
    settings.buttonMatching =
        AddOption<ButtonMatching>(rows, "Matching", Icons::Tile, StringIds::MatchingTile);
    settings.ShowAids(false);
    AddThemeRow(rows, layout);
    AddPageRow(rows, "Rules", Icons::Rules, StringIds::ScoringAndRules, panels.scoresAndRulesScreen);
    AddPageRow(rows, "Statistics", Icons::Statistics, StringIds::Statistics, panels.statisticsScreen);
    AddPageRow(rows, "Legal", Icons::Shield, StringIds::ConsentPrivacyAndPolicy,
               panels.privacyAndPolicyScreen);
    AddPersonalizedAdsRow(rows);
    // The menu has no match to restart, so there the column ends with the row for personalized
    // ads.
    if (host == Host::Game) {
        AddMatchButtons(rows, *panels.popUpViewMenu);
    }

    AddTextButton(page.Card, "Version", {}, At(Anchor::Bottom, {0, 8}, {260, VersionHeight - 16}),
                  Fonts::Small)
        .Object()
        .Add<ZezavediVersion>();

    auto& adjuster = page.Root.Add<NotchSettings>();
    page.HandTo(adjuster);
    adjuster.viewPort = viewPort;
    adjuster.buttonGrid = rows;
}

}  // namespace

// Builds the pages from the bottom up, as each new one lies over those already on the canvas. The
// settings come first, so the pages opened from them appear on top. The braces are evaluated in
// the order written, so reordering the fields would change the stacking too. `FillSettings` has to
// wait until all of `panels` is set.
UtilityPanels AddUtilityPanels(LayoutVessra& layout, Host host, int sortingOrder) {
    SceneObject& canvas = AddCanvas("CanvasPages", sortingOrder, CanvasFit::Height).Object();
    const Page page(canvas, "Settings", StringIds::Settings);
    UtilityPanels panels{.settings = page.Root.Add<Settings>(),
                         .statisticsScreen = AddStatisticsPage(canvas),
                         .privacyAndPolicyScreen = AddLegalPage(canvas),
                         .scoresAndRulesScreen = AddRulesPage(canvas),
                         .popUpViewMenu = AddNewGamePopUp(canvas)};
    FillSettings(page, panels, layout, host);
    layout.settings = panels.settings;
    layout.themePopup = AddThemeChooser(canvas, layout);
    return panels;
}

// `button` must already carry a `Button`, because the result of `Get` is used without a check.
void MakeSettingsButton(SceneObject& button, Settings& settings) {
    auto& opener = button.Add<ButtonSettingsGame>(settings);
    button.Get<Button>()->Clicked.Add(opener, [&opener] { opener.Click(); });
    button.Add<SettingsIndicator>().indicator = AddMarker(button);
}

}  // namespace zezavedi::game
