/*
 * Walks the active part of the scene tree, handing transform, clip, group state and canvas key
 * from parent to child, and returns the graphics it finds sorted from back to front. Each object
 * works on its own copy of what it inherits, so siblings do not affect one another; only the
 * canvas count and the list of finds are shared. With a point, branches that cannot be hit there
 * are left out early. The free functions at the end place a single object without a walk, through
 * its outermost canvas.
 */
#include "engine/graphics/DrawOrder.h"

#include <algorithm>
#include <compare>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/rendering/Affine.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Scenes.h"

namespace zezavedi {
namespace {

/// Lower keys are drawn first; equal ones in the order of the tree.
struct SortKey {
    bool Overlay = false;
    int Order = 0;
    /// Counts the canvases as they are met; 0 in the world.
    int CanvasNumber = 0;
    // Minus the z of a world graphic: z 3 and z 1 give -3 and -1, so the one at 1 is drawn later.
    // On a canvas it stays 0.
    float Nearness = 0;

    // Compares the fields in the order of their declaration, so moving one changes what is drawn
    // over what.
    auto operator<=>(const SortKey&) const = default;
};

/// Goes by the canvas's own place rather than the camera's, so it holds before the canvas has caught up.
glm::mat3 WorldToScreen(const Canvas* root) {
    if (!root) {
        return Camera::Main() ? Camera::Main()->WorldToScreenMatrix() : glm::mat3(1);
    }
    // The inverse takes a world position into the canvas's own units; these are then scaled to
    // pixels and counted from the screen's centre, where the canvas has its pivot.
    return Affine::ScaleAndMove(Vec2(root->ScaleFactor()), Screen::Size() / 2.0F) *
           glm::inverse(root->Object().LocalToWorld());
}

enum class GraphicFilter { All, Touchable };

class Collector {
public:
    /// With a point, only the graphics that take a touch there, which the walk need not look for where the
    /// masks above have cut the point away, or where the groups above let touches through.
    explicit Collector(GraphicFilter filter, std::optional<Vec2> point = std::nullopt)
        : _filter(filter), _point(point) {}

    std::vector<PlacedGraphic> Collect() {
        const Inherited top{.WorldToScreen = WorldToScreen(nullptr),
                            .State = {.Clip = Rect::Between({0, 0}, Screen::Size())}};
        for (const SceneObject* root : Scenes::Roots()) {
            Visit(*root, top);
        }
        // Must be stable: graphics of one canvas share a key, and only the order in which the walk
        // found them tells them apart.
        std::stable_sort(_found.begin(), _found.end(),
                         [](const Found& first, const Found& second) { return first.Key < second.Key; });
        std::vector<PlacedGraphic> ordered;
        ordered.reserve(_found.size());
        for (const Found& found : _found) {
            ordered.push_back(found.Placed);
        }
        return ordered;
    }

private:
    /// What an object hands down to its children.
    struct Inherited {
        glm::mat3 WorldToScreen;
        std::optional<SortKey> CanvasKey;
        PlacedGraphic State;
    };

    struct Found {
        SortKey Key;
        PlacedGraphic Placed;
    };

    /// The first of each kind on an object.
    struct Parts {
        const Canvas* OwnCanvas = nullptr;
        const CanvasGroup* Group = nullptr;
        const ClipMask* Mask = nullptr;
        bool HasWantedGraphic = false;
    };

    Parts PartsOf(const SceneObject& object) {
        Parts parts;
        // The casts rely on the role alone, so a component must only report the role of the class
        // it is.
        const auto keepFirst = []<class Kind>(const Kind*& part, const Component& component) {
            part = part ? part : &static_cast<const Kind&>(component);
        };
        for (const auto& component : object.Components()) {
            switch (component->RoleInDrawing()) {
                case DrawingRole::Canvas: keepFirst(parts.OwnCanvas, *component); break;
                case DrawingRole::Group: keepFirst(parts.Group, *component); break;
                case DrawingRole::Mask: keepFirst(parts.Mask, *component); break;
                case DrawingRole::Graphic:
                    parts.HasWantedGraphic |= IsWanted(static_cast<Graphic&>(*component));
                    break;
                case DrawingRole::None: break;
            }
        }
        return parts;
    }

    bool IsWanted(const Graphic& graphic) const {
        return graphic.IsActive() && (_filter == GraphicFilter::All || graphic.IsTouchable());
    }

    void Visit(const SceneObject& object, const Inherited& fromParent) {
        if (!object.IsActiveSelf()) {
            return;
        }
        const Parts parts = PartsOf(object);
        Inherited inherited = fromParent;
        if (parts.OwnCanvas) {
            // A disabled canvas hides all that is under it, whereas a disabled group or mask
            // merely has no effect.
            if (!parts.OwnCanvas->IsEnabled()) {
                return;
            }
            Enter(*parts.OwnCanvas, inherited);
        }
        PlacedGraphic& state = inherited.State;
        if (parts.Group && parts.Group->IsEnabled()) {
            // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
            state.GroupAlpha *= std::clamp(parts.Group->Alpha(), 0.0F, 1.0F);
            state.Interactable = state.Interactable && parts.Group->IsInteractable();
            state.BlocksTouches = state.BlocksTouches && parts.Group->BlocksTouches();
        }
        // No group further down can turn this back on, so the whole branch is left out.
        if (_point && !state.BlocksTouches) {
            return;
        }
        // A mask needs the matrix too, for its box below. Otherwise the state keeps an ancestor's
        // matrix, which is replaced before it is next read.
        if (parts.HasWantedGraphic || parts.Mask) {
            state.LocalToScreen = inherited.WorldToScreen * object.LocalToWorld();
            // Comes before the clip is narrowed, so a mask does not cut its own object's graphics.
            AddGraphicsOf(object, inherited);
        }
        if (parts.Mask && parts.Mask->IsEnabled()) {
            state.Clip = state.Clip.Intersection(Affine::BoundsOf(state.LocalToScreen, object.LocalRect()));
            if (_point && !state.Clip.Contains(*_point)) {
                return;
            }
        }
        for (const SceneObject* child : object.Children()) {
            Visit(*child, inherited);
        }
    }

    void Enter(const Canvas& canvas, Inherited& inherited) {
        // Only the outermost canvas decides the transform and the overlay flag. One inside it
        // takes its own order and a higher number, so at equal order it is drawn after the outer
        // canvas's own graphics, even those later in the tree.
        if (!inherited.CanvasKey) {
            inherited.WorldToScreen = WorldToScreen(&canvas);
            inherited.CanvasKey = SortKey{.Overlay = canvas.Mode() == CanvasMode::Overlay};
        }
        inherited.CanvasKey->Order = canvas.SortingOrder();
        inherited.CanvasKey->CanvasNumber = ++_canvasCount;
    }

    void AddGraphicsOf(const SceneObject& object, const Inherited& inherited) {
        for (const auto& component : object.Components()) {
            auto* graphic = component->RoleInDrawing() == DrawingRole::Graphic
                                ? static_cast<Graphic*>(component.get())
                                : nullptr;
            if (!graphic || !IsWanted(*graphic)) {
                continue;
            }
            PlacedGraphic placed = inherited.State;
            placed.Source = graphic;
            placed.ScreenRect = Affine::BoundsOf(placed.LocalToScreen, graphic->LocalBounds());
            // The upright box of a turned graphic has corners that the graphic does not reach, so
            // the exact test decides.
            if (_point && !placed.Contains(*_point)) {
                continue;
            }
            const SortKey inWorld{.Order = graphic->SortingOrder(), .Nearness = -object.Position().z};
            // Under a canvas the graphic's own sorting order and z are ignored.
            _found.push_back({inherited.CanvasKey.value_or(inWorld), placed});
        }
    }

    const GraphicFilter _filter;
    const std::optional<Vec2> _point;
    std::vector<Found> _found;
    int _canvasCount = 0;
};

}  // namespace

bool PlacedGraphic::Contains(Vec2 screenPoint) const {
    return Clip.Contains(screenPoint) && Affine::IsInvertible(LocalToScreen) &&
           Source->LocalBounds().Contains(Affine::Apply(glm::inverse(LocalToScreen), screenPoint));
}

// The collector does not ask this, so a transparent graphic is listed too and, if touchable, can
// still be hit.
bool PlacedGraphic::IsVisible() const {
    return GroupAlpha * Source->Alpha() * Source->StateTint().A > 0 && ScreenRect.Overlaps(Clip);
}

std::vector<PlacedGraphic> GraphicsInDrawOrder() {
    return Collector(GraphicFilter::All).Collect();
}

std::vector<PlacedGraphic> TouchableGraphicsInDrawOrder() {
    return Collector(GraphicFilter::Touchable).Collect();
}

std::vector<PlacedGraphic> GraphicsTouchedAt(Vec2 screenPoint) {
    return Collector(GraphicFilter::Touchable, screenPoint).Collect();
}

glm::mat3 LocalToScreen(const SceneObject& object) {
    return WorldToScreen(Canvas::RootOf(object)) * object.LocalToWorld();
}

Vec2 LocalToScreen(const SceneObject& object, Vec2 local) {
    return Affine::Apply(LocalToScreen(object), local);
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screen) {
    const glm::mat3 matrix = LocalToScreen(object);
    // An object scaled to nothing has no inverse; the origin is returned for it.
    return Affine::IsInvertible(matrix) ? Affine::Apply(glm::inverse(matrix), screen) : Vec2();
}

Rect ScreenRectOf(const SceneObject& object) {
    return Affine::BoundsOf(LocalToScreen(object), object.LocalRect());
}

}  // namespace zezavedi
