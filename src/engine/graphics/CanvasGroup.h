// Fades and disables an object and everything under it. Groups within groups combine.
#pragma once

#include "engine/scene/Component.h"

namespace zezavedi {

class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : Component(DrawingRole::Group), _alpha(alpha) {}

    /// Whether no enabled group on the object or above it forbids interaction.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// When false, the widgets in the group are still hit but do not respond.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, the pointer passes through the group.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha;
    bool _interactable = true;
    bool _blocksTouches = true;
};

}  // namespace zezavedi
