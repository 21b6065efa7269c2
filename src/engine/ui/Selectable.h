// The base of the widgets: whether one reacts, and the tint that shows its state.
#pragma once

#include "engine/base/Color.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace zezavedi {

class Graphic;

/// Each tint is multiplied with the graphic's own colour, which stays as it is.
struct TintSet {
    Color Normal = Color::White();
    Color Hovered = Color::Hex(0xEBEBEB);
    Color Pressed = Color::Hex(0xC8C8C8);
    Color Disabled = Color::Hex(0xC8C8C8, 0.5F);
    float FadeSeconds = 0.1F;

    /// Shows no state at all.
    static constexpr TintSet None() {
        return {Color::White(), Color::White(), Color::White(), Color::White()};
    }
};

class Selectable : public Component, public IPressHandler, public IHoverHandler, public ISelectionHandler {
public:
    /// The widget's own flag.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Active and interactable, in no canvas group that forbids it.
    bool AcceptsInput() const;

    const TintSet& Tints() const { return _tints; }
    void SetTints(const TintSet& tints);
    /// The graphic that is tinted: by default the one on the same object.
    Graphic* TargetGraphic() const { return _target.Get(); }
    void SetTargetGraphic(Graphic* target);

    bool IsHovered() const { return _hovered; }
    bool IsPressed() const { return _pressed; }
    bool IsSelected() const;
    void Select();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool IsSelectedByPress() const override { return AcceptsInput(); }

private:
    Color StateTint() const;
    void ShowState();
    void FadeToState();

    TintSet _tints;
    Ref<Graphic> _target;
    Owner _fade;
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace zezavedi
