// The pop-up of account deletion: the question, the progress, and the report of a failure.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::privacy {

class DeleteAccountPopup final : public Component {
public:
    static constexpr std::string_view TemplatePath = "DeleteAccountPopup";

    /// The template. Its top object is a canvas with this component.
    static SceneObject& Build(SceneObject* parent);

    Event<> OnConfirmButtonClicked;
    std::string ReadMoreUrl;

    void Show();
    void Hide();
    void ToggleLoadingScreen(bool status, std::string_view localizedText, std::string_view fallbackText);
    void ShowProcessFailed();
    void ReadMore() const;

private:
    void AddConfirmationScreen();
    void AddLoadingScreen();
    void AddFailureScreen();
    void OutlastDoubleTap();
    void OnBack();

    Ref<Canvas> _scaler;
    Ref<SceneObject> _popup;
    Ref<SceneObject> _confirmationScreen;
    Ref<CanvasGroup> _confirmationInput;
    Ref<SceneObject> _loadingScreen;
    Ref<Label> _loadingStatus;
    Ref<SceneObject> _processFailed;
};

}  // namespace zezavedi::privacy
