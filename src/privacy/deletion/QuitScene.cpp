/*
 * Builds a screen with a message and a single button that quits the application. QuitAppHelper
 * connects the button, and it is added last because its constructor needs the finished button.
 */
#include "privacy/deletion/QuitScene.h"

#include "engine/runtime/Application.h"
#include "style/Controls.h"

namespace zezavedi::privacy {

using namespace style;

namespace {

class QuitAppHelper final : public Component {
public:
    // The component is named as the handler's owner, and it sits on the canvas that also holds the
    // button.
    explicit QuitAppHelper(Button& quitAppButton) { quitAppButton.Clicked.Add(*this, Application::Quit); }
};

}  // namespace

void BuildQuitScene() {
    constexpr float EmblemSize = 88;
    constexpr float EmblemTop = 1.5F * Sizes::Padding;
    constexpr float MessageHeight = 180;
    // The terms follow the layout from top to bottom, so the message's 180 end exactly where the
    // button begins.
    constexpr float Height = EmblemTop + EmblemSize + MessageHeight + Sizes::ButtonHeight + Sizes::Padding;

    SceneObject& canvas = AddCanvas("CanvasQuit", Layers::Screen).Object();
    AddShape(canvas, "Background", {.Fill = Colors::Night});
    SceneObject& panel = AddPanel(canvas, "Panel", Centered({Sizes::DialogWidth, Height}));
    AddPicture(panel, "Emblem", Icons::Mail, At(Anchor::Top, {0, -EmblemTop}, Vec2(EmblemSize)),
               Colors::Gold);
    AddLabel(panel, "Message", Caption::Key("qv_delete_account_request_sent"), Fonts::Body,
             FromTop(EmblemTop + EmblemSize, MessageHeight, Sizes::Padding));
    Button& quit = AddButton(panel, "Quit", StringIds::ExitGame, Buttons::Primary,
                             FromBottom(Sizes::Padding, Sizes::ButtonHeight, Sizes::Padding));
    canvas.Add<QuitAppHelper>(quit);
}

}  // namespace zezavedi::privacy
