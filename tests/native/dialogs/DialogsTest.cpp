/*
 * Drives the native dialogs as a player would and checks which callbacks run, how often and on
 * which thread. A test opens a dialog with callbacks made by `Note`, `Press` taps a caption, and
 * the answers gather in `Answers` in the order they arrive. The editor's dialog is drawn by the
 * engine instead, so its buttons are found through `ImmediateBoxes` and tapped by position.
 */
#include "engine/async/MainThread.h"
#include "engine/graphics/ImmediateBoxes.h"
#include "native/dialogs/EditorUiDialog.h"
#include "native/dialogs/NativePopups.h"
#include "native/plugins/AndroidAppRating.h"
#include "support/ModuleTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

class DialogsTest : public ModuleTest {
protected:
    DialogsTest() { StartModules(); }

    // The thread is looked up when the callback runs, not when it is made, so an answer from
    // another thread shows up in its text.
    Action Note(std::string answer) {
        return [this, answer] {
            Answers.push_back(answer + (MainThread::IsCurrent() ? "" : " off the main thread"));
        };
    }

    // The frame before the tap lets a dialog that was only just requested appear; the two after it
    // let the answer arrive and the dialog close.
    void Press(std::string_view caption) {
        RunFrames();
        User.TapText(caption);
        RunFrames(2);
    }

    Ui User{TheEngine};
    std::vector<std::string> Answers;
};

TEST_F(DialogsTest, StackedDialogsEachAnswerOnceOnTheMainThreadAndIgnoreTheBackKey) {
    NativePopups::Question("Leave game", "Go back to the menu?", "Yes", Note("yes"), "No", Note("no"));
    // Lies on top of the question, so OK has to close this one first and must leave the question
    // unanswered.
    NativePopups::Notify("Something happened.");
    RunFrames();
    User.Back();
    Press("OK");
    EXPECT_THAT(Answers, testing::IsEmpty());

    Press("No");
    EXPECT_THAT(Answers, ElementsAre("no"));
    EXPECT_FALSE(Ui::Sees("NativeAlert"));
    // The notice was the last alert opened: it has an empty title, and the two nulls stand where a
    // second button would be.
    EXPECT_THAT(Calls.To("NativeAlert").back(),
                testing::EndsWith(R"(,"","Something happened.","OK",null,null))"));
}

TEST_F(DialogsTest, APromptDeliversWhatWasTypedEvenIfThatIsNothing) {
    for (const std::string typed : {"Ada", ""}) {
        // The text is known only when Save is tapped, so the lambda builds the note then and runs
        // it at once.
        NativePopups::Input(
            "Name", "Who are you?", "Your name", "Save", [this](const std::string& text) { Note(text)(); },
            "Cancel", nullptr);
        RunFrames();
        User.Type(typed);
        Press("Save");
    }
    EXPECT_THAT(Answers, ElementsAre("Ada", ""));
}

TEST_F(DialogsTest, TheRatingDialogReportsItsStarsAndItsBackKeyFromThePhonesThread) {
    const RatingDialogListener listener{
        .OnPositiveClicked = [this](int stars) { Note(std::to_string(stars))(); },
        .OnCancelClicked = Note("cancel")};
    const auto show = [&] {
        AndroidAppRating::ShowRatingDialog("Enjoying it?", "Tap a star.", "Rate", "Never", "Later", listener);
        RunFrames();
    };
    show();
    Press("Rate");
    show();
    User.Tap("Star4");
    Press("Rate");
    show();
    User.Back();
    RunFrames();
    // Rating without touching a star gives 0, not a cancellation. These callbacks do not come back
    // on the main thread, so a listener that touches the scene must switch threads itself.
    EXPECT_THAT(Answers,
                ElementsAre("0 off the main thread", "4 off the main thread", "cancel off the main thread"));
}

TEST_F(DialogsTest, TheEditorsDialogPutsTwoButtonsSideBySideLastFirstAndClosesOnAClick) {
    class WithButtons : public EditorUiDialog {
        void OnGUIWindow() override { DrawButtons(1, 600); }
    };
    auto& dialog = SceneObject::Create("dialog").Add<WithButtons>();
    dialog.ButtonList = {"yes", "no"};
    // Only the first caption has an action. The buttons are drawn in reverse, yet a click must
    // still find the action by its place in `ButtonList`: YES is drawn second but runs action 0.
    dialog.ActionList = {Note("yes")};
    RunFrames();

    const std::vector<ImmediateBox> buttons = ImmediateBoxes::Shown();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].Text, "NO");
    EXPECT_EQ(buttons[0].Area.Max().x, buttons[1].Area.X);
    User.Tap(buttons[1].Area.Center());
    EXPECT_THAT(Answers, ElementsAre("yes"));
    EXPECT_FALSE(dialog.IsActive());
}

}  // namespace
}  // namespace zezavedi::test
