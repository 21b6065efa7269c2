/*
 * Lists what the screen shows by walking the scene tree from its roots, parents before children.
 * `Survey` first groups the placed graphics by object, then carries a clip rectangle down the
 * tree, which starts as the whole screen and shrinks at each active mask. Each object that
 * overlaps its clip is described by its bounds, text, picture and readiness for input.
 */
#include "engine/ui/ScreenContents.h"

#include <unordered_map>

#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Selectable.h"

namespace zezavedi {
namespace {

void DescribeGraphic(const Graphic& graphic, VisibleObject& described) {
    if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
        // With several graphics on one object, the last to set a field wins.
        described.Text = label->PlainText();
    } else if (const auto* image = dynamic_cast<const Image*>(&graphic); image && image->GetSprite()) {
        described.Image = image->GetSprite().Name();
    } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&graphic);
               sprite && sprite->GetSprite()) {
        described.Image = sprite->GetSprite().Name();
    }
}

class Survey {
public:
    std::vector<VisibleObject> Found;

    Survey() {
        for (const PlacedGraphic& placed : GraphicsInDrawOrder()) {
            _graphics[&placed.Source->Object()].push_back(placed);
        }
    }

    void Visit(SceneObject& object, Rect clip) {
        const auto* group = object.Get<CanvasGroup>();
        // Returning here drops the whole subtree, as a group's fade covers its descendants too.
        if (!object.IsActiveInHierarchy() || (group && group->IsActive() && group->Alpha() <= 0)) {
            return;
        }
        Describe(object, clip);
        // Narrowed only after the object itself is described, so a mask clips its descendants but
        // not itself. `clip` is a copy, so siblings are unaffected.
        if (const auto* mask = object.Get<ClipMask>(); mask && mask->IsActive()) {
            clip = clip.Intersection(ScreenRectOf(object));
        }
        for (SceneObject* child : object.Children()) {
            Visit(*child, clip);
        }
    }

private:
    void Describe(SceneObject& object, const Rect& clip) {
        const std::vector<PlacedGraphic>& graphics = _graphics[&object];
        const Rect bounds = graphics.empty() ? ScreenRectOf(object) : graphics.front().ScreenRect;
        // Only this object is left out; `Visit` still goes on to its children, which may lie
        // outside its bounds.
        if (!bounds.Overlaps(clip)) {
            return;
        }
        VisibleObject described{
            .Object = object, .Path = object.Path(), .Bounds = bounds, .Shown = bounds.Intersection(clip)};
        for (const PlacedGraphic& placed : graphics) {
            if (placed.IsVisible()) {
                DescribeGraphic(*placed.Source, described);
            }
        }
        // Stays empty for an object that is no widget, which differs from a widget that refuses
        // input.
        if (const auto* widget = object.Get<Selectable>()) {
            described.Interactable = widget->AcceptsInput();
        }
        Found.push_back(std::move(described));
    }

    std::unordered_map<const SceneObject*, std::vector<PlacedGraphic>> _graphics;
};

}  // namespace

std::vector<VisibleObject> ListVisibleObjects() {
    Survey survey;
    for (SceneObject* root : Scenes::Roots()) {
        survey.Visit(*root, Rect::Between({}, Screen::Size()));
    }
    // A member is not moved implicitly on return, so without `std::move` the list would be copied.
    return std::move(survey.Found);
}

}  // namespace zezavedi
