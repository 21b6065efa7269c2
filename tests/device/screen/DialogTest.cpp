/*
 * Opens phone dialogs over a game scene or over each other and drives them with taps, typing and
 * the back key. Buttons made with `Says` append a word to `Answers`, so the order of that list
 * shows who received each input and how often. Frames must run after a dialog is opened or a scene
 * loaded before the user acts.
 */
#include "device/screen/Dialog.h"
#include "device/screen/Widgets.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "support/PhoneTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhoneDialog : public PhoneTest {
protected:
    Action Says(std::string answer) {
        return [this, answer] { Answers.push_back(answer); };
    }

    Ui User{TheEngine};
    std::vector<std::string> Answers;
};

TEST_F(PhoneDialog, ItBlocksTheGameSurvivesASceneLoadAndAnswersOnce) {
    Scenes::Register("Table", [this] {
        // The game's canvas has a very high sorting order and its button fills the screen, so a
        // tap that got past the dialog would add "game" to `Answers`.
        SceneObject& canvas = Canvas::Create("Game", {.SortingOrder = 32767}).Object();
        device::AddButton(canvas, "Play", device::ButtonLook::Filled, Says("game")).Object().Stretch();
    });
    Ref<TextField> field;
    device::ShowDialog(
        {.Title = "Who are you?",
         .Text = "The name is shown beside your score, and never leaves this phone.",
         .Content = [&](SceneObject& column, SceneObject&) { field = device::AddTextField(column, "Name"); },
         .Buttons = {{"Cancel", Says("cancel")}, {"OK", [&] { Answers.push_back(field->Text()); }}}});
    // The scene is loaded while the dialog is already open, which must neither close it nor put
    // the game above it.
    Scenes::Load("Table");
    RunFrames(2);

    User.Tap({10, 10});
    User.Back();
    EXPECT_THAT(Answers, IsEmpty());

    User.Tap("TextField");
    User.Type("Ada");
    // The point is kept because the dialog is gone after the first tap; the second tap at the same
    // place then reaches the game and adds "game" instead of a second "Ada".
    const Vec2 ok = Ui::FindText("OK").Bounds.Center();
    User.Tap(ok);
    User.Tap(ok);
    EXPECT_THAT(Answers, ElementsAre("Ada", "game"));
}

TEST_F(PhoneDialog, LongTextsLeaveEveryButtonOnTheScreenAndBackClosesTheTopmost) {
    std::string text;
    for (int line = 0; line < 100; ++line) {
        text += "A line of terms that nobody reads.\n";
    }
    const std::string caption = "Ich stimme allen Bedingungen zu";
    device::OpenDialog({.Shape = device::DialogShape::Sheet,
                        .Title = "Share",
                        .Text = "Hello there",
                        .Buttons = {{"Other", Says("x")}, {"Send", Says("sent")}}});
    device::OpenDialog(
        {.Title = "Terms", .Text = text, .Buttons = {{caption + "?"}, {caption}}, .OnBack = Says("back")});
    RunFrames();

    const Rect card = Ui::Find("Card").Bounds;
    EXPECT_TRUE(card.Contains(Ui::FindText(caption).Bounds.Center()));
    EXPECT_LT(card.Size().y, Screen::Size().y);

    // Back reaches the dialog opened last, and the sheet below must still take the tap on "Send".
    User.Back();
    User.TapText("Send");
    EXPECT_THAT(Answers, ElementsAre("back", "sent"));
}

}  // namespace
}  // namespace zezavedi::test
