// A screen with one of every widget.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace zezavedi::test {

struct WidgetGallery {
    static constexpr int OptionCount = 20;
    static constexpr int RowCount = 30;

    WidgetGallery();

    Ref<SceneObject> Page;
    Ref<Button> Play;
    Ref<Toggle> Sound;
    Ref<ToggleGroup> Modes;
    Ref<TextField> Name;
    Ref<TextField> Message;
    Ref<Dropdown> Choice;
    Ref<ScrollView> List;
};

}  // namespace zezavedi::test
