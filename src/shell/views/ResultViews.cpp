// Builds the panels that show the result of a round and of a match.
#include "engine/graphics/CanvasGroup.h"
#include "game/flow/Game.h"
#include "native/device/Native.h"
#include "shell/results/FinalGameScreen.h"
#include "shell/results/FinalMatchScreen.h"
#include "shell/themes/LayoutVessra.h"
#include "shell/views/Frames.h"
#include "shell/views/Views.h"

namespace zezavedi::game {

using namespace style;

namespace {

// What sets the two halves of a result apart. Direction is the sign of a column's x, so -1 puts it
// left of the card's centre and 1 puts it right.
struct Side {
    StringIds Name;
    std::string_view Icon;
    Color Tint;
    float Direction;
};

constexpr Side Human{StringIds::You, Icons::Person, LayoutVessra::blue_Vessra, -1};
constexpr Side Computer{StringIds::Bot, Icons::Computer, LayoutVessra::red_Vessra, 1};

// Subtracting both paddings and a middle space of two gaps leaves the width that the two columns
// share.
constexpr float ColumnWidth = (Sizes::DialogWidth - 2 * Sizes::Padding - 2 * Sizes::Gap) / 2;

/// One side's half of a result.
SceneObject& AddColumn(SceneObject& card, const Side& side, float distanceFromTop, float height) {
    // The column's centre lies half its width plus one gap from the middle. Its inner edge is
    // therefore one gap from the centre line, and its outer edge ends exactly one padding inside
    // the card. This holds only while `ColumnWidth` and this offset use the same gap.
    const float x = side.Direction * (ColumnWidth / 2 + Sizes::Gap);
    return AddShape(card, std::string(KeyOf(side.Name)), Shapes::Well,
                    At(Anchor::Top, {x, -distanceFromTop}, {ColumnWidth, height}))
        .Object();
}

Label& AddName(SceneObject& column, const Side& side, float distanceFromTop) {
    return AddLabel(column, "Name", side.Name, Fonts::Heading.Colored(side.Tint),
                    FromTop(distanceFromTop, 40, Sizes::Gap));
}

// Fills one column and hands its two changing labels back through `gained` and `total`; both start
// empty. The distances run down a column 356 high and depend on each other: the gained score ends
// at 158 + 54 = 212, the rule follows at 226, and the total ends at 268 + 74 = 342.
void AddRoundColumn(SceneObject& card, const Side& side, Ref<Label>& gained, Ref<Label>& total) {
    SceneObject& column = AddColumn(card, side, 112, 356);
    AddPicture(column, "Icon", side.Icon, At(Anchor::Top, {0, -18}, {52, 52}), side.Tint);
    AddName(column, side, 72);
    AddLabel(column, "GainedCaption", StringIds::FinalScore, Fonts::Small, FromTop(128, 30, Sizes::Gap));
    gained = AddLabel(column, "Gained", {}, Fonts::Title, FromTop(158, 54));
    AddRule(column, 226);
    AddLabel(column, "TotalCaption", StringIds::TotalText, Fonts::Small, FromTop(240, 30, Sizes::Gap));
    total = AddLabel(column, "Total", {}, Fonts::Display, FromTop(268, 74));
}

/// The medium rectangle's place at the bottom of the screen, on the canvas of `table`.
SceneObject& AddMrecAnchor(SceneObject& table) {
    constexpr Vec2 MrecSizeDp{300, 250};
    // Turns dp into the canvas's own units, by way of pixels. With 3 pixels to a dp and a scale
    // factor of 1.5, the 300 by 250 dp become 900 by 750 pixels and then 600 by 500 units.
    const Vec2 size = MrecSizeDp * Native::ConvertDpToPixels(1) / Canvas::RootOf(table)->ScaleFactor();
    // `Around` takes a centre, so half the height is added to put the lower edge on the border of
    // the unsafe strip. With a strip of 40 and a height of 500 the centre is at 290.
    return AddBox(table, "MrecPosition",
                  Around(Anchor::Bottom, {0, UnsafeEdges(table).Bottom + size.y / 2}, size));
}

// Returns the picture and hands its label back through `text`. The label is a child of the trophy,
// so it goes where the trophy goes. Its centre is 38 below the picture, half its height of 76, so
// it starts right at the picture's lower edge: the picture spans 28 to 338 and the text 338 to
// 414, clear of the score columns at 436.
Image& AddTrophy(SceneObject& card, std::string name, std::string_view picture, Color textColor,
                 Ref<Label>& text) {
    Image& trophy = AddPicture(card, std::move(name), picture, At(Anchor::Top, {0, -28}, {320, 310}));
    text = AddLabel(trophy.Object(), "Result", {}, Fonts::Display.Colored(textColor),
                    Around(Anchor::Bottom, {0, -38}, {Sizes::DialogWidth - 2 * Sizes::Padding, 76}));
    return trophy;
}

// Appends the name and then the total to `screen.texts`, so the order of the calls sets the order
// of that list. The result refers to the label itself and not to the list's entry, so later
// additions don't affect it.
Label& AddFinalScore(SceneObject& card, const Side& side, FinalGameScreenVessra& screen) {
    SceneObject& column = AddColumn(card, side, 436, 144);
    screen.texts.emplace_back(AddName(column, side, 14));
    return *screen.texts.emplace_back(AddLabel(column, "Total", {}, Fonts::Display, FromTop(56, 74)));
}

}  // namespace

FinalMatchScreen& AddRoundResult(SceneObject& canvas, Game& game, const UtilityPanels& utilities,
                                 SceneObject& table) {
    const Overlay overlay(canvas, "RoundResult");
    SceneObject& card = AddPanel(overlay.View, "Card", Centered({Sizes::DialogWidth, 608}, {0, 180}));

    auto& screen = overlay.Root.Add<FinalMatchScreenVessra>();
    screen.game = game;
    screen.Utilities = utilities;
    screen.panelView = overlay.View;
    screen.canvasGroup = overlay.View.Add<CanvasGroup>();
    // Goes on the table's canvas and not on this overlay's, since its size is worked out with that
    // canvas's scale.
    screen.mrcecPosition = AddMrecAnchor(table);
    screen.t_winner = AddTitle(card, StringIds::EndOfHand);
    AddRoundColumn(card, Human, screen.t_hand_player, screen.t_player_score);
    AddRoundColumn(card, Computer, screen.t_hand_cpu, screen.t_cpu_score);
    screen.continueButton = AddButton(card, "Continue", StringIds::Continue, Buttons::Primary,
                                      FromBottom(Sizes::Padding, Sizes::ButtonHeight, Sizes::Padding));
    OnClick(*screen.continueButton);
    return screen;
}

FinalGameScreen& AddMatchResult(SceneObject& canvas, Game& game, const UtilityPanels& utilities) {
    const Overlay overlay(canvas, "MatchResult");
    // It sits high, which leaves the bottom of the screen to the strip of other games.
    SceneObject& card = AddPanel(overlay.View, "Card", Centered({Sizes::DialogWidth, 720}, {0, 130}));

    auto& screen = overlay.Root.Add<FinalGameScreenVessra>();
    screen.game = game;
    screen.Utilities = utilities;
    screen.panelView = overlay.View;
    screen.canvasGroup = overlay.View.Add<CanvasGroup>();
    // Both trophies get the same place on the card, each with a result text of its own.
    screen.trophy_win = AddTrophy(card, "TrophyWin", "trophies/win", Colors::Gold, screen.t_winner);
    screen.trophy_lose = AddTrophy(card, "TrophyLose", "trophies/lose", Colors::Ivory, screen.t_loser);
    screen.t_player_final_score = AddFinalScore(card, Human, screen);
    screen.t_cpu_final_score = AddFinalScore(card, Computer, screen);

    constexpr Vec2 IconButtonSize(Sizes::ButtonHeight);
    // The side inset is the padding, one icon button and a gap, so the button fills the space
    // between the two square buttons in the corners.
    Button& again = AddButton(
        card, "PlayAgain", StringIds::PlayAgain, Buttons::Primary,
        FromBottom(Sizes::Padding, Sizes::ButtonHeight, Sizes::Padding + IconButtonSize.x + Sizes::Gap));
    Button& menu = AddIconButton(card, "Menu", Icons::Home,
                                 At(Anchor::BottomLeft, Vec2(Sizes::Padding), IconButtonSize));
    Button& settings =
        AddIconButton(card, "OpenSettings", Icons::Settings,
                      At(Anchor::BottomRight, {-Sizes::Padding, Sizes::Padding}, IconButtonSize));
    OnClick(again);
    // Holds the game by reference, so the game has to outlive this button.
    OnClick(menu, [&game] { game.callbackYes(); });
    // Dereferences the settings, so the utility panels must have been built before this one.
    MakeSettingsButton(settings.Object(), *utilities.settings);

    screen.continueButton = again;
    // Each button gets a group of its own besides the view's, so the screen can handle the three
    // separately.
    screen.b_conti = again.Object().Add<CanvasGroup>();
    screen.b_menu = menu.Object().Add<CanvasGroup>();
    screen.b_settings = settings.Object().Add<CanvasGroup>();
    return screen;
}

}  // namespace zezavedi::game
