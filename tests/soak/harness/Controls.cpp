/*
 * Finds the controls that a finger could really touch, and names them for the tests. A widget
 * counts when it accepts input and the topmost blocking graphic at its middle belongs to it. The
 * search by pattern and the description of the screen build on that list, which is made anew at
 * each call, while captions use the same hit test directly.
 */
#include "soak/harness/Controls.h"

#include <fnmatch.h>

#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Selectable.h"

namespace zezavedi::test {
namespace {

const Selectable* WidgetAt(Vec2 point, const std::vector<PlacedGraphic>& graphics) {
    // The graphic drawn last lies on top, hence the search from the back.
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(), [point](const PlacedGraphic& placed) {
        return placed.Source->IsTouchable() && placed.BlocksTouches && placed.Contains(point);
    });
    return hit == graphics.rend() ? nullptr : hit->Source->Object().GetInParents<Selectable>();
}

}  // namespace

std::vector<Control> ControlsInReach() {
    const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder();
    std::vector<Control> controls;
    for (const Selectable* widget : Scenes::FindAll<Selectable>()) {
        const Vec2 middle = ScreenRectOf(widget->Object()).Center();
        if (widget->AcceptsInput() && WidgetAt(middle, graphics) == widget) {
            controls.push_back({widget->Object().Path(), middle});
        }
    }
    return controls;
}

std::optional<Control> FindControl(const std::vector<std::string>& patterns) {
    const std::vector<Control> controls = ControlsInReach();
    // An earlier pattern wins over a later one, wherever their controls stand in the list.
    for (const std::string& pattern : patterns) {
        for (const Control& control : controls) {
            // The added slashes let a pattern match at any depth: TabsButton finds Menu/TabsButton
            // and a root TabsButton, but not OldTabsButton.
            if (fnmatch(("*/" + pattern).c_str(), ("/" + control.Path).c_str(), 0) == 0) {
                return control;
            }
        }
    }
    return std::nullopt;
}

std::string CaptionAt(Vec2 point) {
    const Selectable* widget = WidgetAt(point, GraphicsInDrawOrder());
    const Label* label = widget ? widget->Object().GetInChildren<Label>() : nullptr;
    return label ? label->PlainText() : std::string();
}

std::string DescribeScreen() {
    std::string text = "In the scene " + Scenes::CurrentName() + " these controls are in reach:";
    for (const Control& control : ControlsInReach()) {
        text += "\n  " + control.Path;
    }
    return text;
}

}  // namespace zezavedi::test
