// Builds the pages that only inform: the rules, and the statistics.
#include "shell/notch/PageAdjusters.h"
#include "shell/panels/ButtonMenuDelayedEnabling.h"
#include "shell/panels/InformationPages.h"
#include "shell/views/Frames.h"
#include "shell/views/Scenery.h"
#include "shell/views/Views.h"

namespace zezavedi::game {

using namespace style;

namespace {

// Puts the screen on the page's root and links the close button to it. Screen must offer panelView
// and HideWithBackEvent. The page has already given the button its sound, so this handler only
// hides.
template <class Screen>
Screen& AddScreen(const Page& page) {
    auto& screen = page.Root.Add<Screen>();
    screen.panelView = page.View;
    page.Close.Clicked.Add(screen, [&screen] { screen.HideWithBackEvent(); });
    page.Root.Add<ButtonMenuDelayedEnabling>(page.Close);
    return screen;
}

/// A mode's name, over its four lines and beside its picture. The adjuster takes the lines by their order.
SceneObject& AddStatisticsBlock(SceneObject& card, const ModeLook& look, float y,
                                StatisticsScreen::Lines& lines) {
    constexpr float Indent = 186;
    const float width = card.Size().x - Indent - Sizes::Padding;
    // The pivot lies outside the block, so that its left edge starts 186 from the card's: with a
    // width of 372 the pivot is -0.5, and half of 372 is 186.
    const Placement placement{Anchor::Left, Anchor::Left, {-Indent / width, 0.5F}, {0, y}, {width, 92}};
    SceneObject& block = AddLabel(card, std::string(KeyOf(look.Name)), look.Name,
                                  Fonts::Title.Sized(35).Aligned(Anchor::Left), placement)
                             .Object();

    // The lines are children of the name's object, so they move with it when the block is moved.
    const auto line = [&block, width](const char* name, float lineY) -> Label& {
        return AddLabel(block, name, {}, Fonts::Line.Aligned(Anchor::Left),
                        Around(Anchor::Top, {0, lineY}, {width, 38}));
    };
    // The order of these calls is the children's order, which differs from that on screen: by
    // height the lines read played, won, lost, high score, 35 apart. Sorting the calls by height
    // would hand the adjuster the wrong lines.
    lines.t_games_played = line("Played", -88);
    lines.t_games_lost = line("Lost", -158);
    lines.t_games_won = line("Won", -123);
    lines.t_high_score = line("HighScore", -193);
    // Takes the indent back: 24 - 186 puts the picture 24 from the card's edge, and at 144 wide it
    // ends at 168, 18 short of the text.
    AddPicture(block, "Picture", look.Picture, At(Anchor::TopLeft, {24 - Indent, -52}, {144, 121}));
    return block;
}

}  // namespace

ScoresAndRulesScreen& AddRulesPage(SceneObject& canvas) {
    // The page is a local bundle of references; the objects that it names stay in the canvas after
    // it goes.
    const Page page(canvas, "RulesPage", StringIds::Rules);
    AddScrollingText(page.Card, "Rules", StringIds::TextRules,
                     Fill({Sizes::Padding, Sizes::Padding / 2, Sizes::HeaderHeight + 20, Sizes::Padding}));
    page.HandTo(page.Root.Add<NotchRules>());
    return AddScreen<ScoresAndRulesScreen>(page);
}

StatisticsScreen& AddStatisticsPage(SceneObject& canvas) {
    // One height for each entry of ModeLooks, 214 apart. The loop below runs over ModeLooks, so a
    // further mode needs a height here too.
    constexpr std::array BlockYs{196.0F, -18.0F, -232.0F};
    const Page page(canvas, "StatisticsPage", StringIds::Statistics, 6);
    auto& screen = AddScreen<StatisticsScreen>(page);
    auto& adjuster = page.Root.Add<NotchStatistics>();
    page.HandTo(adjuster);

    // At 250 the line clears the first block, whose name is 92 high around 196 and so ends at 242.
    SceneObject& division =
        AddShape(page.Card, "Division", Shapes::Pill, Centered({380, 2}, {0, 250}), Colors::Hairline)
            .Object();
    AddPicture(division, "Trophy", "trophies/win", At(Anchor::Bottom, {0, 0}, {132, 128}));
    adjuster.img_division = division;
    for (std::size_t index = 0; index < ModeLooks.size(); ++index) {
        // One index ties together a mode's look, its height, its lines on the screen and its block
        // in the adjuster.
        adjuster.Blocks[index] =
            AddStatisticsBlock(page.Card, ModeLooks[index], BlockYs[index], screen.LinesOfMode[index]);
    }
    return screen;
}

}  // namespace zezavedi::game
