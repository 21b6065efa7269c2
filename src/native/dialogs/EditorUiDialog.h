// What stands in for a native alert in the editor: a window of immediate boxes over a dimmed screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace zezavedi {

class EditorUiDialog : public Component {
public:
    static EditorUiDialog& Instance();
    static void Alert(std::string title, std::string message, std::vector<std::string> buttonList,
                      std::vector<Action> actionList);

    void Close();
    float GetWindowWidth() const { return _window.Width; }
    float GetWindowHeight() const { return _window.Height; }

    std::string Title;
    std::string Message;
    std::vector<std::string> ButtonList;
    /// A button without an action only closes the dialog.
    std::vector<Action> ActionList;

protected:
    /// Draws the window's content, in every frame. This class has none.
    virtual void OnGUIWindow() {}
    virtual void AdjustFontBasedOnScreen();
    virtual void AdjustWindowBasedOnScreen();

    /// Each goes under what was drawn before it, as wide as that share of the screen up to the limit.
    void DrawTitle(float widthFactor, float maxWidth);
    void DrawMessage(float widthFactor, float maxWidth);
    void DrawButtons(float widthFactor, float maxWidth);

private:
    void Update() override;
    Rect TakeRoom(float lines, float widthFactor, float maxWidth);
    bool DrawButton(const Rect& area, const std::string& text) const;

    Rect _window;
    float _fontSize = 0;
    float _usedHeight = 0;
};

}  // namespace zezavedi
