// Small operations on the objects of a user interface: their hierarchy, the selection and their placement.
#pragma once

namespace zezavedi {

class ColumnLayout;
class Image;
class SceneObject;
class Selectable;
class Sprite;

namespace UiUtilities {

/// Whether `child` is below `parent`. Either may be null.
bool IsChild(const SceneObject* parent, const SceneObject* child);
/// The same, but also true for the object itself.
bool IsParent(const SceneObject* child, const SceneObject* parent);

void Focus(SceneObject& object);
/// Whether the selection is the object or lies below it.
bool IsFocused(const SceneObject& object);

bool IsSelected(const Selectable& selectable);
void Unselect(Selectable& selectable);
/// Enters the selected state anew, even if it was in it.
void ForceSelect(Selectable& selectable);
void SetSelection(Selectable& selectable, bool select);

/// Pulls a panel that hangs down from its top-left corner back over the screen's right and bottom edges.
void ClampToScreen(SceneObject& panel, float scaleX);
/// A new sprite also gives the image its size.
void SetAndResize(Image& image, const Sprite& sprite);

}  // namespace UiUtilities

namespace LayoutGroupExtensions {

void CopyLayoutData(const ColumnLayout& from, ColumnLayout& to);

}  // namespace LayoutGroupExtensions

}  // namespace zezavedi
