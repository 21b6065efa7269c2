/*
 * Turns changes to a graphic into requests for a redraw or a new layout. An inactive graphic asks
 * for neither, as OnEnable makes both requests when it returns.
 */
#include "engine/graphics/Graphic.h"

#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

Rect Graphic::LocalBounds() const {
    return Object().LocalRect();
}

void Graphic::OnEnable() {
    Screen::Invalidate();
    Object().MarkLayoutDirty();
}

void Graphic::OnDisable() {
    Screen::Invalidate();
    Object().MarkLayoutDirty();
}

void Graphic::RequestRedraw() const {
    if (IsActive()) {
        Screen::Invalidate();
    }
}

void Graphic::RequestLayout() const {
    if (IsActive()) {
        Object().MarkLayoutDirty();
    }
}

}  // namespace zezavedi
