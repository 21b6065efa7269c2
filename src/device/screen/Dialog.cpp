/*
 * Builds a modal dialog as one overlay that holds one card, with a scrolling body at the top and
 * the buttons beneath. OpenDialog makes the parts in that order and then settles the height in two
 * layout passes; ShowDialog posts the same work to the main thread. Buttons and the back key both
 * go through Closing, so the overlay is hidden before an answer runs.
 */
#include "device/screen/Dialog.h"

#include <algorithm>

#include "device/screen/Overlay.h"
#include "device/screen/Widgets.h"
#include "engine/async/MainThread.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Layout.h"

namespace zezavedi::device {
namespace {

constexpr float CornerRadius = 26;
constexpr float Padding = 24;
constexpr float Spacing = 16;
constexpr float ButtonSpacing = 8;
constexpr float AlertMargin = 32;
constexpr float WidestAlert = 400;
constexpr float WidestSheet = 560;
constexpr float BodyShareOfScreen = 0.55F;
constexpr Shape CardShape{.Radius = CornerRadius,
                          .DropShadow = {.Tint = Color::Hex(0x000000, 0.3F), .Offset = {0, -4}, .Blur = 14}};

SceneObject& AddCard(SceneObject& overlay, DialogShape shape) {
    const float screenWidth = overlay.Size().x;
    Insets padding = Insets::All(Padding);
    if (shape == DialogShape::Sheet) {
        // Makes up for the part of the sheet that hangs off the screen. With an unsafe edge of 20
        // dp the padding comes to 24 + 26 + 20 = 70, of which 26 lie below the screen and 44 stay
        // visible.
        padding.Bottom += CornerRadius + PixelsToDp(Screen::Info().UnsafeEdges.Bottom);
    }
    SceneObject& card = AddColumn(overlay, "Card", Padding, padding);
    if (shape == DialogShape::Sheet) {
        // The lower corners hang below the screen.
        card.Place(Anchor::Bottom, {0, -CornerRadius}, {std::min(screenWidth, WidestSheet), 0});
    } else {
        // A screen 360 dp wide gives 360 - 64 = 296, one 800 wide the cap of 400.
        card.Place(Anchor::Center, {}, {std::min(screenWidth - 2 * AlertMargin, WidestAlert), 0});
    }
    card.Add<Image>(CardShape, Palette::Surface);
    card.Add<ContentFitter>();
    return card;
}

/// Keeps a scrolling column's viewport as high as the column, up to a limit.
class FitToContent final : public Component {
public:
    FitToContent(SceneObject& content, float limit) : _content(content), _limit(limit) {}

    void Fit() const {
        // A body that already has the right height is left alone, although LateUpdate comes here
        // again and again.
        if (const float height = std::min(_content->Size().y, _limit); height != Object().Size().y) {
            Object().Get<LayoutElement>()->SetFixed(AxisY, height);
        }
    }

private:
    void LateUpdate() override { Fit(); }

    Ref<SceneObject> _content;
    float _limit;
};

FitToContent& AddBody(SceneObject& card, SceneObject& overlay, const Dialog& dialog) {
    SceneObject& viewport = card.AddChild("Body");
    SceneObject& column = AddScrollingColumn(viewport, Spacing);
    if (!dialog.Title.empty()) {
        AddText(column, dialog.Title, TextRole::Title);
    }
    if (!dialog.Text.empty()) {
        AddText(column, dialog.Text);
    }
    if (dialog.Content) {
        dialog.Content(column, overlay);
    }
    viewport.Add<LayoutElement>();
    return viewport.Add<FitToContent>(column, overlay.Size().y * BodyShareOfScreen);
}

void AddButtons(SceneObject& card, SceneObject& overlay, const Dialog& dialog) {
    if (dialog.Buttons.empty()) {
        return;
    }
    if (dialog.Shape == DialogShape::Alert) {
        SceneObject& row = AddRow(card, "Buttons", ButtonSpacing, Anchor::Right);
        FillWithButtons(row, overlay, dialog.Buttons, dialog.SuggestsNone);
        // The row has to be filled before it can be measured. In a card 296 dp wide the room is
        // 296 - 48 = 248, so a row that wants 260 is dropped and the buttons go into a column.
        if (Layout::Measure(row, AxisX).Preferred <= card.Size().x - 2 * Padding) {
            return;
        }
        row.Destroy();
    }
    FillWithButtons(AddColumn(card, "Buttons", ButtonSpacing), overlay, dialog.Buttons, dialog.SuggestsNone);
}

}  // namespace

// The widgets last until the frame's end, so that the action can still read what was entered.
Action Closing(SceneObject& overlay, Action then) {
    return [overlay = Ref(overlay), then = std::move(then)] {
        // Inactive at once, so that a dialog opened by `then` does not compete with this one for
        // touches and the back key.
        overlay->SetActive(false);
        overlay->DestroyAtFrameEnd();
        if (then) {
            then();
        }
    };
}

void FillWithButtons(SceneObject& bar, SceneObject& overlay, const std::vector<DialogButton>& buttons,
                     bool suggestsNone) {
    for (const DialogButton& button : buttons) {
        // Compares addresses, so `button` must stay a reference into the vector.
        const bool isSuggested = suggestsNone || &button == &buttons.back();
        const ButtonLook look = isSuggested ? ButtonLook::Filled : ButtonLook::Plain;
        AddButton(bar, button.Caption, look, Closing(overlay, button.OnPress));
    }
}

SceneObject& OpenDialog(const Dialog& dialog) {
    SceneObject& overlay = NewModalOverlay(dialog.Name, OverlayLayer::Dialogs, Palette::Scrim);
    if (dialog.OnBack) {
        // Set only now, as the closing action needs the overlay to exist.
        Input::Capture(overlay, Closing(overlay, dialog.OnBack));
    }
    SceneObject& card = AddCard(overlay, dialog.Shape);
    const FitToContent& body = AddBody(card, overlay, dialog);
    AddButtons(card, overlay, dialog);

    // The body's height is known only once its text has been set at the card's width.
    Layout::Rebuild(card);
    // Not left to LateUpdate, so that the second pass can already size the card around the final
    // body.
    body.Fit();
    Layout::Rebuild(card);
    return overlay;
}

void ShowDialog(Dialog dialog) {
    MainThread::Post([dialog = std::move(dialog)] { OpenDialog(dialog); });
}

}  // namespace zezavedi::device
