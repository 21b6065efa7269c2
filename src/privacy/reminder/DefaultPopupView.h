// The reminder's pop-up: a picture of the system's setting, whose switch turns itself on, and the way there.
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::privacy {

/// It moves in unscaled time. Whoever made it destroys it, at either event.
class DefaultPopupView final : public Component {
public:
    /// The template. Its top object is a canvas with this component.
    static SceneObject& Build(SceneObject* parent);

    Event<> OnGoToSettings;
    /// Raised when the outro has ended.
    Event<> OnExit;

    /// An empty icon leaves the game's own.
    void SetApp(const std::string& icon, const std::string& name);

private:
    void AddSettingsView(SceneObject& panel);

    void OnStart() override;
    void FitToScreen() const;
    Task<> PlayIntro();
    Task<> PlayOutro();
    /// Fades the pop-up and the exit button while they move in or out.
    Task<> Slide(bool isEntering) const;

    Ref<Canvas> _canvas;
    Ref<Image> _background;
    Ref<CanvasGroup> _content;
    Ref<SceneObject> _popup;
    Ref<SceneObject> _exitButton;
    Ref<Image> _appIcon;
    Ref<Label> _appName;
    Ref<Image> _toggleBackground;
    Ref<SceneObject> _toggleDot;
    Task<> _intro;
    bool _isLeaving = false;
};

}  // namespace zezavedi::privacy
