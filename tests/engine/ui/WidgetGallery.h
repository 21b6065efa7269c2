// A screen with one of every widget.
#pragma once

#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Label.h"
#include "engine/input/Handlers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace zezavedi::test {

/// Keeps the links that are clicked in its object's label.
class LinkCatcher : public Component, public IClickHandler {
public:
    std::vector<std::string> Clicked;

private:
    void OnPointerClick(const PointerEvent& event) override;
};

struct WidgetGallery {
    static constexpr int OptionCount = 20;
    static constexpr int RowCount = 30;

    WidgetGallery();

    Ref<SceneObject> Page;
    Ref<CanvasGroup> Group;
    Ref<Button> Play;
    Ref<Toggle> Sound;
    Ref<ToggleGroup> Modes;
    Ref<TextField> Name;
    Ref<TextField> Message;
    Ref<Dropdown> Choice;
    Ref<ScrollView> List;
    Ref<Label> Terms;
    Ref<LinkCatcher> Links;
};

}  // namespace zezavedi::test
