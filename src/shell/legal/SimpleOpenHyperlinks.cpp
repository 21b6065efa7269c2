/*
 * Turns a click into the label's own coordinates and opens the link found there. A click on plain
 * text finds none and does nothing.
 */
#include "shell/legal/SimpleOpenHyperlinks.h"

#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Label.h"
#include "engine/platform/Links.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

void SimpleOpenHyperlinks::OnPointerClick(const PointerEvent& event) {
    const Ref text = Object().Get<Label>();
    if (const std::optional<std::string> link = text->LinkAt(ScreenToLocal(Object(), event.Position))) {
        Links::Open(*link);
    }
}

}  // namespace zezavedi::game
