// Builds the pop-up in which a new match's target is chosen.
#include "shell/menu/MenuButtons.h"
#include "shell/notch/ScreenAdjusters.h"
#include "shell/panels/ButtonMenuDelayedEnabling.h"
#include "shell/settings/SoundManager.h"
#include "shell/setup/PopUpViewMenu.h"
#include "shell/setup/TogglesScoreLimitMenu.h"
#include "shell/views/Frames.h"
#include "shell/views/Views.h"

namespace zezavedi::game {

using namespace style;

namespace {

// Makes the row of target toggles, in one group, together with the menu component that reads them.
// The texts stay empty until SetToggleTextLabels fills them for the current mode.
TogglesScoreLimitMenu& AddTargets(SceneObject& window) {
    constexpr Vec2 ChoiceSize{154, 116};
    constexpr float ChoicePitch = 174;

    SceneObject& row = AddBox(window, "Targets", Centered({}, {0, 6}));
    auto& targets = row.Add<TogglesScoreLimitMenuVessra>();
    targets.toggleGroupScore = row.Add<ToggleGroup>();
    for (std::size_t index = 0; index < targets.togglesScores.size(); ++index) {
        // Gives -174, 0 and 174, which leaves 20 between choices 154 wide. The cast comes before
        // the subtraction, as an unsigned index of 0 less 1 would wrap round.
        const float x = (static_cast<float>(index) - 1) * ChoicePitch;
        Toggle& choice = AddChoice(row, "Target" + std::to_string(index + 1), {}, *targets.toggleGroupScore,
                                   Centered(ChoiceSize, {x, 0}));
        choice.Clicked.Add(choice, [] { SoundManager::Instance()->PlayClick(); });
        targets.togglesScores[index] = choice;
        // The pop-up's root is still inactive at this point, so the search has to include inactive
        // objects to find the label.
        targets.toggleTexts[index] = choice.Object().GetInChildren<Label>(Search::IncludeInactive);
        targets.toggleTexts[index]->SetFontSize(46);
    }
    // Returned as the base class, yet the virtual calls still reach the variant without a choice
    // of players.
    return targets;
}

// Needs the finished menu, because the play component keeps a reference to it. Icon and label are
// put on the button's face, so that they go along with it.
ButtonPlayModeVessra& AddPlayButton(SceneObject& window, TogglesScoreLimitMenu& targets) {
    PushButton& button = AddPushButton(window, "Play", Buttons::Primary, Centered({360, 96}, {0, -144}));
    AddPicture(button.Face(), "Icon", Icons::Play, At(Anchor::Left, {28, 0}, Vec2(Sizes::Icon)), Colors::Ink);

    auto& play = button.Object().Add<ButtonPlayModeVessra>();
    play.togglesScoreLimitMenu = targets;
    // The insets are equal on both sides, so the text clears the icon on the left and still stays
    // centred on the button.
    play.textComponent = AddLabel(button.Face(), "Label", {}, Fonts::Title.Sized(36).Colored(Colors::Ink),
                                  Fill({.Left = 76, .Right = 76}));
    button.Clicked.Add(play, [&play] { play.Click(); });
    return play;
}

}  // namespace

// Builds the controls first and then connects them, since the pop-up component and the adjuster
// take references to finished parts. NumberOfPlayersSelectionWindow stays unset, as this variant
// has no choice of players.
PopUpViewMenu& AddNewGamePopUp(SceneObject& canvas) {
    const Overlay overlay(canvas, "NewGamePopUp");
    // The window has the two-player size from the start.
    SceneObject& window = AddPanel(overlay.View, "Card", Centered(PopUpViewMenu::sizeForShrikedPopWindow));
    Label& title = AddTitle(window, StringIds::NewGameTitle);
    AddLabel(window, "Prompt", StringIds::WinningScore, Fonts::Line.Colored(Colors::Muted),
             FromTop(104, 44, Sizes::Padding));
    TogglesScoreLimitMenu& targets = AddTargets(window);
    ButtonPlayModeVessra& play = AddPlayButton(window, targets);
    // Measured from the window's centre: with half sizes of 283 and 228.5, the button's centre is
    // 47 from the right edge and 44.5 from the top.
    Button& close =
        AddIconButton(window, "Close", Icons::Close, Centered(Vec2(Sizes::CloseButton), {236, 184}));

    // Placed on the overlay's root, so GetIfActive reports the root's own state, which is inactive
    // until something shows the pop-up.
    auto& popUp = overlay.Root.Add<PopUpViewMenu>();
    popUp.panelView = overlay.View;
    popUp.PopUpViewWindow = window;
    popUp.CloseButtonRectTransform = close.Object();
    popUp.ScoreSelectionWindow = targets.Object();
    popUp.ButtonPlayView = play.Object();
    popUp.togglesScoreLimitMenu = targets;
    OnClick(close, [&popUp] { popUp.HideWithBackEvent(); });
    overlay.Root.Add<ButtonMenuDelayedEnabling>(close);

    auto& adjuster = window.Add<NotchPopUpViewMenu>();
    adjuster.title = title;
    // Copies the label references, so it must follow AddTargets, which fills them; likewise the
    // button's text comes from AddPlayButton.
    adjuster.scores.assign(targets.toggleTexts.begin(), targets.toggleTexts.end());
    adjuster.buttonText = play.textComponent;
    return popUp;
}

}  // namespace zezavedi::game
