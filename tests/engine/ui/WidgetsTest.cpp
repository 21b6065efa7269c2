/*
 * Plays a user at the widget gallery: User moves, taps, drags and types, and the tests then look
 * at the widgets, the events they raised and what can be seen on screen. Every test starts from a
 * fresh gallery that has been laid out. Widgets are found by object name, path or shown text, and
 * subscriptions are tied to the fixture's Scope. Several tests end by checking that the screen has
 * come to rest.
 */
#include "engine/backend/Offscreen.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Graphic.h"
#include "engine/platform/Clipboard.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetGallery.h"
#include "support/EngineTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

class WidgetsTest : public EngineTest {
protected:
    // Members are constructed before this body runs, so the two frames already lay out the gallery
    // and give the widgets places to be tapped.
    WidgetsTest() { RunFrames(2); }

    static Vec2 CenterOf(std::string_view name) { return Ui::Find(name).Shown.Center(); }
    // Runs from 1 at the top of the list to 0 at the bottom, and leaves that range while the list
    // is pulled past an end.
    float ListPosition() const { return Gallery.List->NormalizedPosition().y; }

    // True if nothing asks for a redraw during a whole second. The first call clears requests left
    // over from earlier steps, which would otherwise count.
    bool IsStill() {
        Screen::TakeInvalidation();
        Advance(1);
        return !Screen::TakeInvalidation();
    }

    Ui User{TheEngine};
    WidgetGallery Gallery;
};

TEST_F(WidgetsTest, AButtonShowsItsStateAndClicksOnlyWhenItMay) {
    Button& play = *Gallery.Play;
    int clicks = 0;
    play.Clicked.Add(Scope, [&] { ++clicks; });
    const auto settledTint = [&] {
        // Cancelling first shows that a tint change survives CancelAll: it must still be complete
        // 0.2 seconds later.
        Tweens::CancelAll();
        Advance(0.2);
        return play.TargetGraphic()->StateTint();
    };

    User.Move(CenterOf("Play"));
    EXPECT_EQ(settledTint(), play.Tints().Hovered);
    User.Down(CenterOf("Play"));
    EXPECT_EQ(settledTint(), play.Tints().Pressed);
    // Let go over another widget, so the press gives no click, and Play is no longer hovered
    // either.
    User.Up(CenterOf("Sound"));
    EXPECT_EQ(settledTint(), play.Tints().Normal);

    play.SetInteractable(false);
    User.TapText("Play");
    EXPECT_EQ(settledTint(), play.Tints().Disabled);

    play.SetInteractable(true);
    CanvasGroup& group = *Gallery.Group;
    group.SetInteractable(false);
    User.TapText("Play");
    // Covers all three attempts so far: the release elsewhere, the disabled button and the
    // disabled group.
    EXPECT_EQ(clicks, 0);

    group.SetInteractable(true);
    User.TapText("Play");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(play.IsSelected());
}

TEST_F(WidgetsTest, AToggleFlipsButOneOfAGroupStaysOn) {
    User.Tap("Sound");
    EXPECT_TRUE(Ui::Sees("Sound/Mark"));
    User.Tap("Sound");
    EXPECT_FALSE(Ui::Sees("Sound/Mark"));

    std::vector<std::string> changes;
    for (Toggle* toggle : Gallery.Modes->Object().GetAllInChildren<Toggle>()) {
        // The toggle pointer is copied into the callback because the loop variable is gone by the
        // time it runs.
        toggle->ValueChanged.Add(Scope, [&, toggle](bool on) {
            changes.push_back(toggle->Object().Name() + (on ? " on" : " off"));
        });
    }
    for (const char* mode : {"Fives", "Block", "Block"}) {
        User.Tap(mode);
    }
    // The old choice reports before the new one, and the second tap on Block changes nothing, as a
    // user can't switch off the last one.
    EXPECT_THAT(changes, ElementsAre("Fives on", "Fives off", "Block on"));

    Gallery.Modes->SetAllTogglesOff();
    EXPECT_EQ(Gallery.Modes->ActiveToggle(), nullptr);
}

TEST_F(WidgetsTest, AFieldEditsByCodePointWithinItsLimit) {
    TextField& field = *Gallery.Name;
    field.SetCharacterLimit(6);
    std::vector<std::string> ended;
    field.EditEnded.Add(Scope, [&](const std::string& text) { ended.push_back(text); });

    User.Type("unheard");
    User.TapText("Your Name");
    // Seven bytes but four code points, so it fits the limit of 6.
    User.Type("Zoë€");
    EXPECT_FALSE(Ui::SeesText("Your Name"));
    // Left puts the caret before €, Backspace removes ë, and Home with Delete removes Z. The caret
    // is then at the start.
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Delete}) {
        User.Press(key);
    }
    EXPECT_EQ(field.Text(), "o€");

    Clipboard::SetText("é\r\n\xFFxyz");
    User.Press(EditKey::Paste);
    User.Press(EditKey::Enter);
    User.Type("unheard");
    EXPECT_THAT(ended, ElementsAre("é \uFFFDxo€"));

    User.Tap("Name");
    User.Back();
    // Leaving the field uses up the back press, so nothing else on the screen acts on it.
    EXPECT_FALSE(Input::WasBackPressedThisFrame());
    EXPECT_EQ(ended.size(), 2U);
}

TEST_F(WidgetsTest, AFieldKeepsItsCaretInView) {
    User.Tap("Name");
    User.Type(std::string(200, 'w'));
    EXPECT_TRUE(Ui::Sees("Name/Area/Text/Caret"));
    User.Press(EditKey::Home);
    EXPECT_TRUE(Ui::Sees("Name/Area/Text/Caret"));

    User.Tap("Message");
    User.Type("1\n2\n3\n4\n5\n6");
    // In a field of several lines Enter adds a line instead of ending the edit. The caret is now
    // on the seventh, and six steps up lead to the first.
    User.Press(EditKey::Enter);
    EXPECT_TRUE(Ui::Sees("Message/Area/Text/Caret"));
    for (int line = 0; line < 6; ++line) {
        User.Press(EditKey::Up);
    }
    User.Press(EditKey::End);
    User.Type("st");
    EXPECT_TRUE(Ui::Sees("Message/Area/Text/Caret"));
    EXPECT_EQ(Gallery.Message->Text(), "1st\n2\n3\n4\n5\n6\n");

    // The field still has the focus, yet after fifteen seconds without input its caret must ask
    // for no more redraws.
    Advance(15);
    EXPECT_TRUE(IsStill());
}

TEST_F(WidgetsTest, ADropdownReportsOnlyANewChoice) {
    std::vector<int> chosen;
    Gallery.Choice->ValueChanged.Add(Scope, [&](int index) { chosen.push_back(index); });
    // The second round picks the option that is already chosen and must not report it again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        User.Tap("Choice");
        User.TapText("Option 3");
    }
    EXPECT_THAT(chosen, ElementsAre(3));
    EXPECT_EQ(Ui::Find("Choice/Text").Text, "Option 3");

    // Past the end of the twenty options, so it lands on the last, index 19.
    Gallery.Choice->SetValueWithoutNotify(99);
    User.Tap("Choice");
    EXPECT_EQ(Ui::Find("Option/Text").Text, "Option 19");
    User.Tap(Vec2(5, 5));
    EXPECT_FALSE(Gallery.Choice->IsOpen());

    User.Tap("Choice");
    User.Back();
    EXPECT_FALSE(Gallery.Choice->IsOpen());

    User.Tap("Choice");
    // Hiding the page under an open dropdown has to release the input it captured, or later input
    // would stay blocked.
    Gallery.Page->SetActive(false);
    EXPECT_FALSE(Input::IsCaptured());
}

TEST_F(WidgetsTest, AFlungListCoastsAndComesToRest) {
    // Row 9 starts 10 + 9 * 110 = 1000 below the top of the content, outside the view of 600.
    EXPECT_FALSE(Ui::SeesText("Row 9"));
    User.Drag(CenterOf("List"), CenterOf("List") + Vec2(0, 200));
    const float released = ListPosition();
    EXPECT_LT(released, 1);

    Advance(3);
    // The content can travel 3310 - 600 = 2710, so 0.1 means at least 271 more after the release.
    EXPECT_LT(ListPosition(), released - 0.1F);
    EXPECT_TRUE(Ui::SeesText("Row 9"));
    EXPECT_FALSE(Ui::SeesText("Row 0"));

    int reports = 0;
    Gallery.List->ValueChanged.Add(Scope, [&](Vec2) { ++reports; });
    EXPECT_TRUE(IsStill());
    EXPECT_EQ(reports, 0);
}

TEST_F(WidgetsTest, AListPulledPastItsEndSpringsBackUnlessClamped) {
    User.Drag(CenterOf("List"), CenterOf("List") - Vec2(0, 250));
    // Past the top, hence above 1. The spring has to end on exactly 1, or the list would go on
    // asking for redraws.
    EXPECT_GT(ListPosition(), 1);
    Advance(1);
    EXPECT_EQ(ListPosition(), 1);
    EXPECT_TRUE(IsStill());

    Gallery.List->Ends = Overscroll::Clamped;
    User.Drag(CenterOf("List"), CenterOf("List") - Vec2(0, 250));
    // No time is given for springing back: a clamped list mustn't leave its range in the first
    // place.
    EXPECT_EQ(ListPosition(), 1);
}

TEST_F(WidgetsTest, AListFollowsTheWheelAndItsScrollbar) {
    User.Wheel(CenterOf("List"), {0, -100});
    Advance(1);
    EXPECT_EQ(ListPosition(), 0);
    // Y is the lower edge, so at the end of the list the handle rests on the bottom of its track.
    EXPECT_NEAR(Ui::Find("Handle").Bounds.Y, Ui::Find("Scrollbar").Bounds.Y, 0.01);

    User.Drag(CenterOf("Handle"), CenterOf("Scrollbar"));
    EXPECT_NEAR(ListPosition(), 0.5, 0.001);

    Gallery.List->Content().DestroyChildren();
    Advance(1);
    // With nothing left to scroll, the bar hides and the content returns to its starting place.
    EXPECT_FALSE(Ui::Sees("Scrollbar"));
    EXPECT_EQ(Gallery.List->Content().AnchoredPosition(), Vec2(0));
}

TEST_F(WidgetsTest, ALinkAnswersATapOnItsOwnWordsAlone) {
    const Label& terms = *Gallery.Terms;
    const auto middleOf = [&terms](std::string_view text) {
        const std::size_t index = terms.Text().find(text);
        // Halfway between the carets before and after a character lies the middle of that
        // character. The index counts the tags as well, as it refers to the source text.
        const Vec2 between = (terms.CaretAt(index).Center() + terms.CaretAt(index + 1).Center()) / 2.0F;
        return LocalToScreen(terms.Object(), between);
    };
    // The closing tags in the search texts, and the missing r, keep find from stopping at the same
    // words inside the link tags.
    for (const char* text : {"ules</u>", "Read", "terms</b>", "<blink>", "Tags"}) {
        User.Tap(middleOf(text));
    }
    EXPECT_THAT(Gallery.Links->Clicked, ElementsAre("rules", "terms"));
}

TEST_F(WidgetsTest, APressIsSeenInWindowsOfAnySize) {
    // Near the corner, away from the caption in the middle, so the pixel shows the button's own
    // colour.
    const Vec2 point = Ui::Find("Play").Bounds.Min() + Vec2(30);
    const auto redAt = [point](float scale) {
        const glm::ivec2 size = Screen::Size() * scale;
        const glm::ivec2 pixel = point * scale;
        return Offscreen::Render(size.x, size.y).Pixel(pixel.x, pixel.y).R;
    };
    const float idle = redAt(0.25F);

    User.Down(point);
    for (const float scale : {0.25F, 0.5F}) {
        // The tint multiplies the colour, so the red seen while idle times the red of the pressed
        // tint is expected at both sizes.
        EXPECT_NEAR(redAt(scale), idle * Gallery.Play->Tints().Pressed.R, 0.02) << scale;
    }
}

}  // namespace
}  // namespace zezavedi::test
