// The frames that the shell's panels share: the tall page, and the dialog with a question.
#pragma once

#include <string>

#include "style/Controls.h"

namespace zezavedi::game {

class PageAdjuster;

/// Makes a button click audibly, and then run the action if there is one.
void OnClick(Button& button, Action action = {});

/// An inactive panel that fills the canvas.
struct Overlay {
    Overlay(SceneObject& canvas, std::string name);

    SceneObject& Root;
    /// What moves: it fills the canvas too, over a backdrop.
    SceneObject& View;
};

/// A card down most of the screen, with a title and a close button. Its canvas must keep the reference
/// height.
struct Page : Overlay {
    static constexpr float HeaderCenterY = -style::Sizes::HeaderHeight / 2;

    /// The adjusters place the close button by fixed numbers; `closeY` is the y at which theirs is level with
    /// the title.
    Page(SceneObject& canvas, std::string name, const style::Caption& title, float closeY = HeaderCenterY);

    void HandTo(PageAdjuster& adjuster) const;

    SceneObject& Card;
    Label& Title;
    Button& Close;
};

/// A column of rows at the top of `parent`, as wide as a page's content on a 16:9 phone.
SceneObject& AddRowColumn(SceneObject& parent, float distanceFromTop);

struct QuestionTexts {
    StringIds Title;
    StringIds Question;
    /// The answer on the left, and the one that is offered first.
    StringIds Secondary;
    StringIds Primary;
};

/// A dialog that stays above the medium rectangle. Its buttons are named after their keys.
struct Question : Overlay {
    Question(SceneObject& canvas, std::string name, std::string_view icon, const QuestionTexts& texts);

    SceneObject& Card;
    Button& Secondary;
    Button& Primary;
};

}  // namespace zezavedi::game
