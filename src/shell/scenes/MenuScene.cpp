// Builds the menu scene: the modes, the buttons around them, and the pages and questions that they open.
#include <algorithm>

#include "shell/bridge/Banners.h"
#include "shell/menu/ButtonDropText.h"
#include "shell/menu/LayoutVessraMenu.h"
#include "shell/menu/MenuButtons.h"
#include "shell/notch/ScreenAdjusters.h"
#include "shell/notch/ScreenShape.h"
#include "shell/panels/InformationPages.h"
#include "shell/panels/MenuQuestions.h"
#include "shell/panels/PanelMotion.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/setup/PopUpViewMenu.h"
#include "shell/themes/MainMenuSeparatorView.h"
#include "shell/views/Frames.h"
#include "shell/views/Scenery.h"
#include "shell/views/Views.h"

namespace zezavedi::game {

using namespace style;

namespace {

constexpr Vec2 ModeCardSize{520, 156};
// Less the card height of 156, a pitch of 174 leaves a gap of 18 between neighbouring cards.
constexpr float ModeCardPitch = 174;
// The foot buttons stand 160 apart, so a width of 136 leaves 24 between them.
constexpr Vec2 FootButtonSize{136, 112};

/// A button that lets the table show through. What it shows goes into its first child, which sinks.
Button& AddGlassButton(SceneObject& parent, std::string name, const Placement& placement) {
    constexpr Color Light = Color::White();
    SceneObject& object = AddBox(parent, std::move(name), placement);
    object.Add<Image>(Shapes::Glass);
    // This box must be added before the highlight, because ContentOf finds it as the first child.
    AddBox(object, "Content");
    auto& button = object.Add<Button>();
    button.SetTargetGraphic(&AddShape(object, "Highlight", {.Radius = Shapes::Glass.Radius}));
    // The highlight is white at 13 percent at the most, and wholly clear in the first and last
    // tints, so the glass below stays visible in each state.
    button.SetTints({Light.WithAlpha(0), Light.WithAlpha(0.05F), Light.WithAlpha(0.13F), Light.WithAlpha(0)});
    object.Add<ButtonDropText>(Sizes::ButtonDepth);
    return button;
}

// Works only for a button from AddGlassButton, whose child order it relies on. An object without
// children has no front to return.
SceneObject& ContentOf(const Button& glassButton) {
    return *glassButton.Object().Children().front();
}

// Lays out a card from left to right as picture, separator, text and arrow. The returned pair is
// what the layout keeps of the card: the upper picture and the name label.
LayoutVessraMenu::ModeEntry FillModeCard(SceneObject& content, const ModeLook& look) {
    constexpr float TextLeft = 214;
    constexpr float TextRight = 56;
    // Both copies of the picture share this place, so that the masked one covers the faint sketch
    // exactly.
    const Placement picturePlace = At(Anchor::Left, {16, 0}, {164, 138});
    AddPicture(content, "Sketch", look.Picture, picturePlace, Color::White().WithAlpha(0.12F));
    Image& picture = AddPicture(content, "Picture", look.Picture, picturePlace);
    picture.SetCutoffMask(Sprite("modes/crayon"));
    // Until something enables the picture, the card shows just the sketch, at 12 percent.
    picture.SetEnabled(false);

    Image& separator = AddShape(content, "Separator", Shapes::Pill, At(Anchor::Left, {191, 0}, {3, 104}));
    separator.Object().Add<MainMenuSeparatorView>().separatorImage = separator;

    // The card is 156 high, so the name takes the band from 16 to 74 and the summary the one from
    // 78 to 142. The right margin of 56 clears the arrow, which needs 16 + 34 = 50.
    Label& name = AddLabel(content, "Name", look.Name, Fonts::Title.Sized(44).Aligned(Anchor::Left),
                           Fill({TextLeft, TextRight, 16, 82}));
    AddLabel(content, "Summary", Caption::Key(std::string(look.SummaryKey)),
             Fonts::Small.Colored(Colors::Ivory).Aligned(Anchor::TopLeft),
             Fill({TextLeft, TextRight, 78, 14}));
    AddPicture(content, "Arrow", Icons::Next, At(Anchor::Right, {-16, 0}, {34, 34}), Colors::Gold);
    return {picture, name};
}

// Every card gets the same pop-up, question and play button, and differs only in its look and
// mode. The pop-up must already have its ButtonPlayView, since the loop reads a component from it.
SceneObject& AddBody(SceneObject& canvas, LayoutVessraMenu& layout, PopUpViewMenu& popUp,
                     QuiteGameScreen& question) {
    SceneObject& body = AddBox(canvas, "Body", Centered({}, {0, -35}));
    for (std::size_t index = 0; index < ModeLooks.size(); ++index) {
        const ModeLook& look = ModeLooks[index];
        // Indexes 0, 1 and 2 give 188, 14 and -160, so the first mode is on top and the middle one
        // lies 14 above the centre of the body.
        const float y = (1 - static_cast<float>(index)) * ModeCardPitch + 14;
        Button& card = AddGlassButton(body, std::string(KeyOf(look.Name)), Centered(ModeCardSize, {0, y}));
        // The entry has the same index as the look, so layout.Modes needs room for at least as
        // many entries as ModeLooks has.
        layout.Modes[index] = FillModeCard(ContentOf(card), look);

        auto& mode = card.Object().Add<ButtonMenuVessra>(look.Mode);
        mode.quitGameScreen = question;
        mode.popUpChoosePlayersAndroid = popUp;
        mode.m_ButtonPlayMode = popUp.ButtonPlayView->Get<ButtonPlayModeVessra>();
        card.Clicked.Add(mode, [&mode] { mode.CallNativePopUp(); });
    }
    return body;
}

// Adds the buttons from left to right. Their order is also the order of buttons_foot and of the
// foot's children, which BuildMenuScene hands to the screen adjuster.
SceneObject& AddFoot(SceneObject& canvas, LayoutVessraMenu& layout, const UtilityPanels& panels) {
    // On a tall screen the adjuster moves only the outer buttons, and to this level.
    constexpr float ButtonLevel = 135;
    SceneObject& foot = AddBox(canvas, "Foot", Around(Anchor::Bottom, {0, 110}, {0, 96}));
    const auto add = [&](const char* name, std::string_view icon, StringIds caption, float x) -> Button& {
        Button& button = AddGlassButton(foot, name, Around(Anchor::Bottom, {x, ButtonLevel}, FootButtonSize));
        AddPicture(ContentOf(button), "Icon", icon, At(Anchor::Top, {0, -16}, {50, 50}), Colors::Gold);
        AddLabel(ContentOf(button), "Label", caption, Fonts::Line.Sized(20), FromBottom(12, 30, 8));
        layout.buttons_foot.emplace_back(button.Object().Get<Image>());
        return button;
    };
    OnClick(add("OpenRules", Icons::Rules, StringIds::Rules, -160),
            [page = panels.scoresAndRulesScreen] { page->Appear(); });
    OnClick(add("OpenStatistics", Icons::Statistics, StringIds::Statistics, 0),
            [page = panels.statisticsScreen] { page->Appear(); });
    MakeSettingsButton(add("OpenSettings", Icons::Settings, StringIds::Settings, 160).Object(),
                       *panels.settings);
    return foot;
}

// Puts a sliding screen on the root of a question, with the question's view as the part that
// moves. The callers set the screen's buttons after the root is active, so code that runs on
// activation can't count on them.
template <class Screen>
Screen& AddSliding(const Question& question) {
    question.View.SetAnchoredPosition(SlideRestPosition);
    auto& screen = question.Root.Add<Screen>();
    screen.m_MyRectTransform = question.View;
    question.Root.SetActive(true);
    return screen;
}

QuiteGameScreen& AddContinueQuestion(SceneObject& canvas, PopUpViewMenu& popUp) {
    // The third caption belongs to the secondary button and the fourth to the primary one, so here
    // the new game is the secondary choice.
    const Question question(
        canvas, "ContinueQuestion", Icons::Tile,
        {StringIds::Continue, StringIds::AskToContinue, StringIds::NewGame, StringIds::Continue});
    auto& screen = AddSliding<QuiteGameScreen>(question);
    screen.NewGame = question.Secondary;
    screen.Continue = question.Primary;
    screen.popUpChoosePlayersAndroid = popUp;
    return screen;
}

// Returns nothing, because no other part of the menu needs to reach this question.
void AddQuitQuestion(SceneObject& canvas) {
    const Question question(
        canvas, "QuitQuestion", Icons::Power,
        {StringIds::ExitGame, StringIds::ExitGameQuestion, StringIds::Cancel, StringIds::ExitGame});
    auto& screen = AddSliding<QuitAppScreen>(question);
    screen.Cancel = question.Secondary;
    screen.Quit = question.Primary;
}

}  // namespace

// The order of the steps matters: the panels come first because the question, the cards and the
// foot buttons refer to them, and the adjuster comes last because it takes over the finished body
// and foot.
void BuildMenuScene() {
    AddStillCamera();
    SceneObject& canvas = AddCanvas("CanvasMenu", Layers::Screen, CanvasFit::Height).Object();
    auto& layout = canvas.Add<LayoutVessraMenu>();
    layout.img_background = AddTable();

    // The continue question hands over to the pop-up, and so lies under it; the quit question covers all.
    SceneObject& underPages = AddCanvas("CanvasContinue", Layers::Panels).Object();
    const UtilityPanels panels = AddUtilityPanels(layout, Host::Menu, Layers::Panels + 1);
    QuiteGameScreen& question = AddContinueQuestion(underPages, *panels.popUpViewMenu);
    AddQuitQuestion(AddCanvas("CanvasQuit", Layers::Panels + 2).Object());

    auto& banners = canvas.Add<BannersMenu>();
    banners.banner = AddShape(canvas, "Banner", {}, FromBottom(0, 60), Colors::Shade).Object();
    // The strip at the bottom starts out hidden.
    banners.banner->SetActive(false);
    banners.body = AddBody(canvas, layout, *panels.popUpViewMenu, question);
    banners.foot = AddFoot(canvas, layout, panels);

    auto& adjuster = canvas.Add<NotchHomeScreenCanvas>();
    adjuster.logo = AddLogo(canvas, MenuLogoPosition());
    adjuster.bodyRect = banners.body;
    adjuster.buttonParent = banners.foot;
    // Copies the foot's children from left to right without a bounds check. Another child added to
    // the foot would be taken for a button, and bottomButtons must have room for it.
    std::ranges::transform(banners.foot->Children(), adjuster.bottomButtons.begin(),
                           [](SceneObject* button) { return Ref(button); });
}

}  // namespace zezavedi::game
