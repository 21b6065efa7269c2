/*
 * Answers questions about hierarchy and selection, changes the selection through `Input` or the
 * selectable itself, and places panels and images. The hierarchy checks all end in `IsParent`,
 * which also handles null.
 */
#include "core/util/scene/UiObjects.h"

#include <algorithm>

#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Selectable.h"

namespace zezavedi {

namespace UiUtilities {

bool IsChild(const SceneObject* parent, const SceneObject* child) {
    // The arguments swap places in the inner call.
    return child != parent && IsParent(child, parent);
}

bool IsParent(const SceneObject* child, const SceneObject* parent) {
    return child != nullptr && parent != nullptr && child->IsWithin(*parent);
}

void Focus(SceneObject& object) {
    Input::Select(&object);
}

bool IsFocused(const SceneObject& object) {
    return IsParent(Input::Selection(), &object);
}

bool IsSelected(const Selectable& selectable) {
    return selectable.IsSelected();
}

void Unselect(Selectable& selectable) {
    // Without this check, the selection of some other object would be cleared.
    if (selectable.IsSelected()) {
        Input::Select(nullptr);
    }
}

void ForceSelect(Selectable& selectable) {
    // Clearing first makes the next call a real change of selection.
    Input::Select(nullptr);
    selectable.Select();
}

void SetSelection(Selectable& selectable, bool select) {
    if (select) {
        selectable.Select();
    } else {
        Unselect(selectable);
    }
}

void ClampToScreen(SceneObject& panel, float scaleX) {
    const Vec2 position = panel.AnchoredPosition();
    const Vec2 size = panel.Size();
    // Brings the screen's width into the panel's units: 1920 pixels at scale 1.5 are 1280, so a
    // panel 300 wide at x 1100 moves to 980.
    const float rightEdge = static_cast<float>(Screen::Width()) / scaleX;
    // The panel reaches from y down to y minus its height, so y must be at least that height. The
    // left and top edges are not limited.
    panel.SetAnchoredPosition({std::min(position.x, rightEdge - size.x), std::max(position.y, size.y)});
}

void SetAndResize(Image& image, const Sprite& sprite) {
    // An unchanged sprite leaves alone a size that was set since.
    if (image.GetSprite() != sprite) {
        image.SetSprite(sprite);
        image.SetNativeSize();
    }
}

}  // namespace UiUtilities

void LayoutGroupExtensions::CopyLayoutData(const ColumnLayout& from, ColumnLayout& to) {
    to.SetSettings(from.Settings());
}

}  // namespace zezavedi
