/*
 * Keeps a widget's hovered, pressed and interactable flags and turns them into a tint on its
 * target graphic. Events change a flag first and then call `ShowState`, which sets the tint at
 * once, or `FadeToState`, which blends towards it; both read the flags through `StateTint`. The
 * selection itself is held by `Input`.
 */
#include "engine/ui/Selectable.h"

#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace zezavedi {

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) {
        return;
    }
    _interactable = interactable;
    FadeToState();
    if (!interactable && IsSelected()) {
        Input::Select(nullptr);
    }
}

bool Selectable::AcceptsInput() const {
    return IsActive() && _interactable && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::SetTints(const TintSet& tints) {
    _tints = tints;
    ShowState();
}

void Selectable::SetTargetGraphic(Graphic* target) {
    if (_target) {
        // Frees the old graphic of its state tint, which it would otherwise keep.
        _target->SetStateTint(Color::White());
    }
    _target = target;
    ShowState();
}

bool Selectable::IsSelected() const {
    return Input::Selection() == &Object();
}

void Selectable::Select() {
    Input::Select(&Object());
}

void Selectable::OnEnable() {
    if (!_target) {
        _target = Object().Get<Graphic>();
    }
    ShowState();
}

void Selectable::OnDisable() {
    // Cleared here because `OnEnable` does not reset them, and the widget would come back looking
    // hovered or pressed.
    _hovered = false;
    _pressed = false;
    ShowState();
    if (IsSelected()) {
        Input::Select(nullptr);
    }
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    _pressed = AcceptsInput();
    // Without a fade, so that even the briefest tap shows.
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    _pressed = false;
    FadeToState();
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    _hovered = true;
    FadeToState();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    _hovered = false;
    FadeToState();
}

Color Selectable::StateTint() const {
    if (!_interactable) {
        return _tints.Disabled;
    }
    // A press shows only while the pointer is over the widget. A widget held back by its canvas
    // group looks normal, not disabled.
    if (!_hovered || !AcceptsInput()) {
        return _tints.Normal;
    }
    return _pressed ? _tints.Pressed : _tints.Hovered;
}

void Selectable::ShowState() {
    _fade.Renew();
    if (_target) {
        _target->SetStateTint(StateTint());
    }
}

void Selectable::FadeToState() {
    // With nothing to blend, the tint is settled at once.
    if (!IsActive() || !_target || _target->StateTint() == StateTint()) {
        ShowState();
        return;
    }
    _fade.Renew();
    // The tints are captured by value, so the fade keeps its ends if the flags change. The target
    // is checked at each step, as it may be gone by then.
    const auto apply = [target = _target, from = _target->StateTint(), to = StateTint()](float share) {
        if (target) {
            target->SetStateTint(Mix(from, to, share));
        }
    };
    Tweens::Shielded(Tweens::Value(_fade, 0, 1, _tints.FadeSeconds, apply)).Unscaled();
}

}  // namespace zezavedi
