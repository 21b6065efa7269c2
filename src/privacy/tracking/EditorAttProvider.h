// Imitates the iOS prompt in an editor that is set to iOS.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "privacy/tracking/IAttProvider.h"

namespace zezavedi::privacy {

/// Only that the prompt was shown is stored, not its answer, so every launch asks again.
class EditorAttProvider final : public IAttProvider, public Owner {
public:
    static constexpr std::string_view EditorAttPopupPath = "EditorAttPopupCanvas";

    bool IsAttAnswered() const override { return !DoesHandleAtt() || _wasAttShown; }
    bool DoesHandleAtt() const override;
    bool IsAttAccepted() const override { return _isAttAccepted; }
    std::string Version() const override { return "EditorAttProvider"; }

    void Initialize() override;
    bool ShowAttPopup() override;
    std::string_view ClassName() const override { return "EditorAttProvider"; }

private:
    void Answer(bool accepted);

    Ref<SceneObject> _popup;
    bool _wasAttShown = false;
    bool _isAttAccepted = false;
};

/// The template of the prompt.
SceneObject& BuildEditorAttPopup(SceneObject* parent);

}  // namespace zezavedi::privacy
