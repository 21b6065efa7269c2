/*
 * Fills a label with the program's version and, where there is a button, makes it open the debug
 * menu.
 */
#include "shell/settings/ZezavediVersion.h"

#include "contracts/Services.h"
#include "contracts/debug/IDebugMenuController.h"
#include "engine/graphics/Label.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace zezavedi::game {

void ZezavediVersion::OnVersionClick() {
    Services::TestDevice()->Open();
}

void ZezavediVersion::OnCreate() {
    if (auto* button = Object().Get<Button>()) {
        button->Clicked.Add(*this, OnVersionClick);
    }
}

void ZezavediVersion::OnStart() {
    // Unlike the button, the label is not optional here.
    Ref(Object().Get<Label>())->SetText("Version " + Application::Info().Version);
}

}  // namespace zezavedi::game
