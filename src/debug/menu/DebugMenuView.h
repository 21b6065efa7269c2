// The objects that the debug menu is made of.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

class Button;
class Canvas;
class Label;
class Toggle;

struct DebugMenuView {
    /// Builds them, with the menu closed.
    DebugMenuView();

    Toggle& AddTab(const std::string& title, std::optional<Color> color) const;

    Ref<Canvas> ParentCanvas;
    /// Active while the menu is open.
    Ref<SceneObject> Content;
    Ref<Button> TabsButton;
    Ref<Label> Title;
    Ref<Button> CloseButton;
    Ref<SceneObject> Pages;
    /// It covers the page while it is active.
    Ref<SceneObject> TabList;
    Ref<SceneObject> TabsContent;
};

}  // namespace zezavedi
