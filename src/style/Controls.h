// The parts of a screen that the player works. Each function adds a named child and returns its component.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "style/Widgets.h"

namespace zezavedi::style {

/// A button whose face sinks while it is pressed.
class PushButton final : public Button {
public:
    explicit PushButton(SceneObject& face) : _face(face) {}

    /// The parent of whatever the button shows.
    SceneObject& Face() const { return *_face; }

private:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void Sink(bool sunk);

    Ref<SceneObject> _face;
    bool _sunk = false;
};

/// With an empty face.
PushButton& AddPushButton(SceneObject& parent, std::string name, const ButtonLook& look,
                          const Placement& placement);
/// Its text is the face's child "Label".
PushButton& AddButton(SceneObject& parent, std::string name, const Caption& caption, const ButtonLook& look,
                      const Placement& placement);
PushButton& AddIconButton(SceneObject& parent, std::string name, std::string_view icon,
                          const Placement& placement, const ButtonLook& look = Buttons::Secondary);
/// Named "Close", in the top right corner of a panel.
PushButton& AddCloseButton(SceneObject& panel);
/// A text alone, for the quiet way out of a dialog.
Button& AddTextButton(SceneObject& parent, std::string name, const Caption& caption,
                      const Placement& placement, const Font& font = Fonts::Line.Colored(Colors::Muted));

/// An entry of a list that leads somewhere. The icon may be empty, here and below.
Button& AddRowButton(SceneObject& parent, std::string name, std::string_view icon, const Caption& caption,
                     const Placement& placement = {});
/// An entry of a list with a switch; all of it takes the tap.
Toggle& AddSwitch(SceneObject& parent, std::string name, std::string_view icon, const Caption& caption,
                  const Placement& placement = {});
/// One of a group's choices. Its text is the child "Label".
Toggle& AddChoice(SceneObject& parent, std::string name, const Caption& caption, ToggleGroup& group,
                  const Placement& placement = {});

/// Makes the object stack its children from the top, each as wide as itself.
void StackChildren(SceneObject& column, float spacing = Sizes::Gap);
/// The placement of a child of such a column.
Placement Stacked(float height = Sizes::RowHeight);

/// A vertical scroll view with a bar. Its content stacks its children, each as high as it wants to be.
ScrollView& AddScrollView(SceneObject& parent, std::string name, const Placement& placement = {});
/// A scroll view around one paragraph, named "Text".
Label& AddScrollingText(SceneObject& parent, std::string name, const Caption& caption,
                        const Placement& placement = {});

TextField& AddTextField(SceneObject& parent, std::string name, const Caption& placeholder,
                        const Placement& placement, LineMode mode = LineMode::Single);

}  // namespace zezavedi::style
