/*
 * Assembles the shared frames from the style's controls and gives their buttons the click sound.
 * Each frame is a bundle of references to objects in the scene, built from the outside in: root,
 * view, card, then the controls on the card. The root starts inactive, and whoever uses the frame
 * adds the behaviour.
 */
#include "shell/views/Frames.h"

#include <algorithm>

#include "shell/notch/PageAdjusters.h"
#include "shell/panels/PanelMotion.h"
#include "shell/settings/SoundManager.h"

namespace zezavedi::game {

using namespace style;

namespace {

constexpr float PageWidth = 592;
constexpr float PageMarginX = 16;
constexpr float PageMarginY = 90;
constexpr float RowWidth = 540;

SceneObject& AddInactive(SceneObject& canvas, std::string name) {
    SceneObject& root = AddBox(canvas, std::move(name));
    root.SetActive(false);
    return root;
}

SceneObject& AddPageCard(SceneObject& view) {
    // A view 720 wide gets the full 592; one 600 wide gets 568, which keeps 16 free on each side.
    const float width = std::min(PageWidth, view.Size().x - 2 * PageMarginX);
    return AddPanel(
        view, "Card",
        {.AnchorMin = Anchor::Bottom, .AnchorMax = Anchor::Top, .SizeDelta = {width, -2 * PageMarginY}});
}

// The corner's height and the button's add up to HeaderCenterY whatever closeY is: with 6, the
// corner sits at HeaderCenterY - 6 and the button 6 above it. So the button is level with the
// title, while its own y is the number that the adjuster uses.
Button& AddPageCloseButton(SceneObject& card, float closeY) {
    SceneObject& corner =
        AddBox(card, "Corner", At(Anchor::TopRight, {-16, Page::HeaderCenterY - closeY}, {}));
    Button& close = AddIconButton(corner, "Close", Icons::Close,
                                  At(Anchor::Right, {-4, closeY}, Vec2(Sizes::CloseButton)));
    OnClick(close);
    return close;
}

Button& AddAnswer(SceneObject& card, StringIds text, const ButtonLook& look, float side) {
    // Side is -1 or 1. The inner edges each lie one gap from the middle, and the outer ones at
    // Width + Gap, which is half the dialog less the padding.
    constexpr float Width = (Sizes::DialogWidth - 2 * Sizes::Padding - 2 * Sizes::Gap) / 2;
    Button& button = AddButton(
        card, std::string(KeyOf(text)), text, look,
        At(Anchor::Bottom, {side * (Width / 2 + Sizes::Gap), Sizes::Padding}, {Width, Sizes::ButtonHeight}));
    OnClick(button);
    return button;
}

}  // namespace

void OnClick(Button& button, Action action) {
    // The button owns its handler. Without an action it only plays the sound, and further handlers
    // can be added beside it.
    button.Clicked.Add(button, [action = std::move(action)] {
        SoundManager::Instance()->PlayClick();
        if (action) {
            action();
        }
    });
}

Overlay::Overlay(SceneObject& canvas, std::string name)
    : Root(AddInactive(canvas, std::move(name))), View(AddViewOverBackdrop(Root)) {}

// The order of initialisation matters: the base provides View, the card goes into it, and the
// title and the button go into the card.
Page::Page(SceneObject& canvas, std::string name, const Caption& title, float closeY)
    : Overlay(canvas, std::move(name)),
      Card(AddPageCard(View)),
      Title(AddTitle(Card, title)),
      Close(AddPageCloseButton(Card, closeY)) {}

void Page::HandTo(PageAdjuster& adjuster) const {
    adjuster.parentRect = Card;
    adjuster.headerRect = Title.Object();
    adjuster.closeButton = Close.Object();
}

SceneObject& AddRowColumn(SceneObject& parent, float distanceFromTop) {
    SceneObject& column = AddBox(parent, "Rows", At(Anchor::Top, {0, -distanceFromTop}, {RowWidth, 0}));
    StackChildren(column);
    return column;
}

// The card's centre lies 110 above the middle of the view, so at a height of 450 it reaches from
// 335 above the middle to 115 below it.
Question::Question(SceneObject& canvas, std::string name, std::string_view icon, const QuestionTexts& texts)
    : Overlay(canvas, std::move(name)),
      Card(AddPanel(View, "Card", Centered({Sizes::DialogWidth, 450}, {0, 110}))),
      Secondary(AddAnswer(Card, texts.Secondary, Buttons::Secondary, -1)),
      Primary(AddAnswer(Card, texts.Primary, Buttons::Primary, 1)) {
    AddTitle(Card, texts.Title);
    AddPicture(Card, "Icon", icon, At(Anchor::Top, {0, -116}, {72, 72}), Colors::Gold);
    AddLabel(Card, "Question", texts.Question, Fonts::Body, FromTop(194, 120, Sizes::Padding));
}

}  // namespace zezavedi::game
