// A floating button that opens a small panel, in which a tester steps through the languages on any screen.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace zezavedi {

class Label;
enum class Language;

class TarvexDebugLanguage final : public Component {
public:
    static TarvexDebugLanguage& Create();

    /// Builds the button and the closed panel on the canvas.
    explicit TarvexDebugLanguage(SceneObject& canvas);

    void OpenClose();
    /// Steps forwards or backwards, and round at the ends. At a language that is not supported nothing
    /// changes but the position.
    void ChangeLanguage(int step);

private:
    void OnStart() override;
    void BuildPanel(SceneObject& panel);
    void SetupView();
    void ShowLanguage();

    Ref<SceneObject> _content;
    Ref<Label> _useOnlyEnglishText;
    Ref<Label> _supportAllLanguagesText;
    Ref<Label> _languageText;
    /// Those to step through: none, when the game is in English only.
    std::vector<Language> _languages;
    int _currentLanguageIndex = -1;
    bool _isOpen = false;
};

}  // namespace zezavedi
