// The parts of a screen that only show something. Each function adds a named child and returns its component.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "localization/StringIds.h"
#include "style/Placement.h"
#include "style/Style.h"

namespace zezavedi::style {

/// What a label says: a text as it stands, or a key, whose text follows the language.
struct Caption {
    Caption() = default;
    Caption(const char* text) : Text(text) {}
    Caption(std::string text) : Text(std::move(text)) {}
    Caption(StringIds id);
    static Caption Key(std::string key);

    std::string Text;
    bool IsKey = false;
};

enum class CanvasFit {
    /// The whole of `ReferenceSize` always fits; the canvas is taller or wider than it.
    Whole,
    /// Always as high as `ReferenceSize`, and so narrower on a tall phone.
    Height,
};

/// An overlay canvas.
Canvas& AddCanvas(std::string name, int sortingOrder, CanvasFit fit = CanvasFit::Whole,
                  SceneObject* parent = nullptr);

/// What the notch and the system's bars take from each edge, in the units of the object's canvas.
Insets UnsafeEdges(const SceneObject& onCanvas);

/// The pointer passes through these.
Image& AddShape(SceneObject& parent, std::string name, const Shape& shape, const Placement& placement = {},
                Color color = Color::White());
Image& AddPicture(SceneObject& parent, std::string name, std::string_view picture,
                  const Placement& placement = {}, Color color = Color::White());
Label& AddLabel(SceneObject& parent, std::string name, const Caption& caption, const Font& font,
                const Placement& placement = {});
/// A thin line across the parent, at a distance from its top.
Image& AddRule(SceneObject& parent, float distance, float margin = Sizes::Padding);
/// The tick on the top right corner of something chosen.
SceneObject& AddCheckBadge(SceneObject& parent);
/// Turns for as long as it is active.
Image& AddSpinner(SceneObject& parent, const Placement& placement);

/// Fills the parent, dims what lies beneath and blocks its input.
Image& AddBackdrop(SceneObject& parent);
/// The framed card of a dialog or a page.
SceneObject& AddPanel(SceneObject& parent, std::string name, const Placement& placement);
/// The top `Sizes::HeaderHeight` of a panel: a label named "Title", clear of a close button, over a rule.
Label& AddTitle(SceneObject& panel, const Caption& caption);

}  // namespace zezavedi::style
