// On a canvas: keeps one of its rectangles fitted to the safe area.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

class SafeAreaRectTransformResizer final : public Component {
public:
    /// Without a rectangle it fits the child named "SafeArea", if there is one.
    explicit SafeAreaRectTransformResizer(SceneObject* safeAreaTransform = nullptr)
        : _safeAreaTransform(safeAreaTransform) {}

    /// Raised only while a resizer exists.
    static Event<>& OnResolutionOrOrientationChanged();

    void ApplySafeArea() const;

private:
    void OnCreate() override;
    void Update() override;

    Ref<SceneObject> _safeAreaTransform;
};

}  // namespace zezavedi
