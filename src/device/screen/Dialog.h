// The phone's modal dialogs and bottom sheets.
//
//     ShowDialog({.Title = "Allow notifications?",
//                 .Buttons = {{"Don't allow", refuse}, {"Allow", grant}},
//                 .OnBack = dismiss});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::device {

enum class DialogShape {
    /// In the middle of the screen, with its buttons side by side if they fit.
    Alert,
    /// Along the bottom edge, with its buttons one under another.
    Sheet,
};

struct DialogButton {
    std::string Caption;
    Action OnPress;
};

/// A button or the back key closes the dialog and then runs its action, so a dialog answers once. The actions
/// run on the main thread: post the answer to the game from the phone's.
struct Dialog {
    /// Of the overlay's object.
    std::string Name = "PhoneDialog";
    DialogShape Shape = DialogShape::Alert;
    /// Either may be empty. What is too long for the screen scrolls.
    std::string Title;
    std::string Text;
    /// Adds further widgets to the column under the text. Destroying `dialog` closes it without an answer.
    std::function<void(SceneObject& column, SceneObject& dialog)> Content;
    /// The last is the one that the dialog suggests.
    std::vector<DialogButton> Buttons;
    /// For a choice in which the dialog may not take sides: every button looks the same.
    bool SuggestsNone = false;
    /// Without it, the back key does nothing.
    Action OnBack;
};

/// An action that takes the overlay away and then runs `then`, which may be empty.
Action Closing(SceneObject& overlay, Action then);
/// Adds buttons to a row or a column. Each closes the overlay.
void FillWithButtons(SceneObject& bar, SceneObject& overlay, const std::vector<DialogButton>& buttons,
                     bool suggestsNone = false);

/// Shows the dialog at once and returns its overlay. Main thread only.
SceneObject& OpenDialog(const Dialog& dialog);

/// Shows it in the next frame. Safe from any thread.
void ShowDialog(Dialog dialog);

}  // namespace zezavedi::device
