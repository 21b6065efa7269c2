// Plain objects that move one rectangle of a canvas clear of the notches and the footer banner, when asked.
#pragma once

#include "engine/base/Ref.h"

namespace zezavedi {

class Canvas;
class IMediator;
class SceneObject;

struct SafeAreaCompensation {
    bool Footer = true;
    bool TopNotch = true;
    bool BottomNotch = true;
};

class AQvRectSafeAreaBehavior {
public:
    AQvRectSafeAreaBehavior(const IMediator& mediator, Canvas& canvas, SceneObject& content,
                            SafeAreaCompensation compensateFor = {});
    virtual ~AQvRectSafeAreaBehavior() = default;

    /// Whether the rectangle is anchored to its parent's corners.
    static bool IsFullScreen(const SceneObject& rectTransform);

    /// The footer counts with its last reported height, also while it is hidden.
    void CompensateForNotches() const;

private:
    /// The offsets are pixels.
    virtual void AdjustContent(const Canvas& canvas, SceneObject& content, float topOffset,
                               float bottomOffset) const = 0;

    const IMediator& _mediator;
    Ref<Canvas> _canvas;
    Ref<SceneObject> _content;
    SafeAreaCompensation _compensateFor;
};

/// For a rectangle that fills its canvas. Repeating it is harmless.
class QvFullscreenRectSafeAreaBehavior final : public AQvRectSafeAreaBehavior {
public:
    using AQvRectSafeAreaBehavior::AQvRectSafeAreaBehavior;

private:
    void AdjustContent(const Canvas& canvas, SceneObject& content, float topOffset,
                       float bottomOffset) const override;
};

/// For a rectangle of its own size. Each call moves it again from where it stands.
class QvRectSafeAreaBehavior final : public AQvRectSafeAreaBehavior {
public:
    using AQvRectSafeAreaBehavior::AQvRectSafeAreaBehavior;

private:
    void AdjustContent(const Canvas& canvas, SceneObject& content, float topOffset,
                       float bottomOffset) const override;
};

}  // namespace zezavedi
