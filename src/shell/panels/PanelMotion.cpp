/*
 * Moves panels in and out by tweens on their view, and switches the panel itself on before an
 * arrival and off after a departure. Each motion first cancels the view's last one, so that a
 * departure cut short cannot deactivate a panel that has just been shown again. The backdrop has
 * no tween of its own: it reads the view's scale and position each frame.
 */
#include "shell/panels/PanelMotion.h"

#include <algorithm>

#include "engine/graphics/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "game/input/ClickerInput.h"
#include "style/Widgets.h"

namespace zezavedi::game {
namespace {

class BackdropFade final : public Component {
public:
    BackdropFade(Image& backdrop, SceneObject& view) : _backdrop(backdrop), _view(view) {}

private:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

    void Follow() {
        // One formula serves both motions. A view at half scale and in place gives 0.5; one at
        // full scale and 250 of the 1000 units to the right gives 0.75.
        const float presence =
            _view->LocalScale().x * (1 - _view->AnchoredPosition().x / SlideRestPosition.x);
        _backdrop->SetAlpha(style::Colors::Backdrop.A * std::clamp(presence, 0.0F, 1.0F));
    }

    Ref<Image> _backdrop;
    Ref<SceneObject> _view;
};

// A panel that is leaving has had its answer. A second one, such as a page opened from settings that are
// closing, would leave the back key's state out of step with the screen.
void SetResponsive(SceneObject& panel, bool responsive) {
    // A panel without a canvas group is left as it is.
    if (auto* group = panel.Get<CanvasGroup>()) {
        group->SetInteractable(responsive);
    }
}

}  // namespace

void ScaleIn(SceneObject& panel, SceneObject& view, Action onShown) {
    Tweens::Cancel(view);
    // Set before the panel is activated, so that the view does not show at its old size first.
    view.SetLocalScale(0);
    SetResponsive(panel, true);
    panel.SetActive(true);
    Tweens::Scale(view, 1, PanelSeconds).Then(std::move(onShown));
}

void ScaleOut(SceneObject& panel, SceneObject& view, Action onHidden, float seconds) {
    Tweens::Cancel(view);
    SetResponsive(panel, false);
    const auto finish = [&panel, onHidden = std::move(onHidden)] {
        panel.SetActive(false);
        if (onHidden) {
            onHidden();
        }
    };
    if (seconds > 0) {
        Tweens::Scale(view, 0, seconds).Then(finish);
    } else {
        view.SetLocalScale(0);
        finish();
    }
}

void SlideIn(SceneObject& panel, SceneObject& view) {
    Tweens::Cancel(view);
    SetResponsive(panel, true);
    panel.SetActive(true);
    // Starts from wherever the view is, so a panel caught while leaving turns back from there.
    Tweens::MoveAnchored(view, {}, PanelSeconds);
}

void SlideOut(SceneObject& panel, SceneObject& view, float seconds) {
    Tweens::Cancel(view);
    SetResponsive(panel, false);
    Tweens::MoveAnchored(view, SlideRestPosition, seconds).Then([&panel] { panel.SetActive(false); });
}

SceneObject& AddViewOverBackdrop(SceneObject& panel) {
    // SetResponsive looks for this group on the panel.
    panel.Add<CanvasGroup>();
    Image& backdrop = style::AddBackdrop(panel);
    SceneObject& view = style::AddBox(panel, "View");
    backdrop.Object().Add<BackdropFade>(backdrop, view);
    return view;
}

void BlockTable(bool blocked) {
    if (ClickerInput* input = ClickerInput::Instance()) {
        input->SetDisableField(blocked);
    }
}

}  // namespace zezavedi::game
