/*
 * Shows one shared dialog, made on first use and reused by later alerts. Alert activates it and
 * replaces its texts, buttons and actions. Every Update measures the screen again, resets the used
 * height and calls OnGUIWindow, where a derived class draws the parts in the order they should
 * appear. Each part takes its room from the running height, which is what stacks them, and a click
 * runs the matching action and closes the dialog.
 */
#include "native/dialogs/EditorUiDialog.h"

#include <algorithm>
#include <cmath>

#include "core/util/text/StringExtensions.h"
#include "engine/base/PerLaunch.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ImmediateBoxes.h"
#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {
namespace {

constexpr int SortingOrder = 100;
constexpr float FontShareOfWidth = 0.03F;
constexpr std::size_t MostButtonsInARow = 2;
constexpr float TitleLines = 3;
constexpr float MessageLines = 8;
constexpr float ButtonLines = 3;
constexpr Color Dimming{0, 0, 0, 0.25F};
constexpr Color TextBackground = Color::Hex(0x30343C);
constexpr Color ButtonBackground = Color::Hex(0x4C5463);

struct SharedDialog {
    Ref<EditorUiDialog> Instance;
};

}  // namespace

EditorUiDialog& EditorUiDialog::Instance() {
    // A reference into the launch's storage, so the assignment below is what later calls find. An
    // empty reference has the canvas, the dimmed background and the dialog built.
    Ref<EditorUiDialog>& dialog = PerLaunch<SharedDialog>().Instance;
    if (!dialog) {
        SceneObject& object = Canvas::Create("QVLibGUIDialog", {.SortingOrder = SortingOrder}).Object();
        SceneObject& background = object.AddChild("QVLibGUIDialogBackground");
        background.Stretch();
        background.Add<Image>(Dimming);
        dialog = object.Add<EditorUiDialog>();
    }
    return *dialog;
}

void EditorUiDialog::Alert(std::string title, std::string message, std::vector<std::string> buttonList,
                           std::vector<Action> actionList) {
    EditorUiDialog& dialog = Instance();
    dialog.Object().SetActive(true);
    dialog.Title = std::move(title);
    dialog.Message = std::move(message);
    dialog.ButtonList = std::move(buttonList);
    dialog.ActionList = std::move(actionList);
}

void EditorUiDialog::Close() {
    Object().SetActive(false);
}

void EditorUiDialog::AdjustFontBasedOnScreen() {
    // The fraction is dropped: 1080 pixels give 32.4, and so a font size of 32. The heights of all
    // parts are multiples of this.
    _fontSize = std::trunc(Screen::Size().x * FontShareOfWidth);
}

void EditorUiDialog::AdjustWindowBasedOnScreen() {
    _window = Rect::Between({}, Screen::Size());
}

void EditorUiDialog::Update() {
    AdjustFontBasedOnScreen();
    AdjustWindowBasedOnScreen();
    // The font and window must be set before this point. Starting at a third leaves the top third
    // of the window free, and without the reset the parts would move further down in each frame.
    _usedHeight = _window.Height / 3;
    OnGUIWindow();
}

Rect EditorUiDialog::TakeRoom(float lines, float widthFactor, float maxWidth) {
    const float width = std::min(Screen::Size().x * widthFactor, maxWidth);
    const float height = lines * _fontSize;
    // The height is added first because y is the lower edge and grows upwards. In a 1080 by 1920
    // window with font 32, a title is 96 high: the used height goes from 640 to 736, and the box
    // spans y 1184 to 1280.
    _usedHeight += height;
    return {_window.Center().x - width / 2, _window.Max().y - _usedHeight, width, height};
}

void EditorUiDialog::DrawTitle(float widthFactor, float maxWidth) {
    // An empty title takes no room, so the next part moves up into its place.
    if (!Title.empty()) {
        ImmediateBoxes::Draw(
            {TakeRoom(TitleLines, widthFactor, maxWidth), TextBackground, Title, Color::White(), _fontSize});
    }
}

void EditorUiDialog::DrawMessage(float widthFactor, float maxWidth) {
    if (!Message.empty()) {
        ImmediateBoxes::Draw({TakeRoom(MessageLines, widthFactor, maxWidth), TextBackground, Message,
                              Color::White(), _fontSize});
    }
}

void EditorUiDialog::DrawButtons(float widthFactor, float maxWidth) {
    const std::size_t count = ButtonList.size();
    const bool inARow = count <= MostButtonsInARow;
    std::optional<std::size_t> clicked;
    Rect area;
    // Runs from the last button to the first. One or two share a row, with the last at the left;
    // three or more are stacked, with the last on top.
    for (std::size_t index = count; index-- > 0;) {
        if (inARow && index + 1 < count) {
            area.X += area.Width;
        } else {
            area = TakeRoom(ButtonLines, widthFactor, maxWidth);
            // In a row this runs once, for the last button, and the others keep the divided width
            // as they move right. Two buttons in a room of 600 get 300 each.
            area.Width /= inARow ? static_cast<float>(count) : 1;
        }
        if (DrawButton(area, ButtonList[index])) {
            clicked = index;
        }
    }
    if (clicked) {
        // The action is run after the loop, since it may replace ButtonList. It is also copied out
        // of ActionList, so replacing that list does not destroy it while it runs.
        if (const Action action = *clicked < ActionList.size() ? ActionList[*clicked] : nullptr) {
            action();
        }
        Close();
    }
}

bool EditorUiDialog::DrawButton(const Rect& area, const std::string& text) const {
    ImmediateBoxes::Draw({area, ButtonBackground, ToUpper(text), Color::White(), _fontSize});
    // Only the release counts: a press that began elsewhere and ends over the button is a click.
    return Input::WasPointerReleasedThisFrame() && area.Contains(Input::PointerPosition());
}

}  // namespace zezavedi
