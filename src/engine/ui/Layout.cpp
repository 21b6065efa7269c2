/*
 * Finds layouts that are out of date and runs them, and measures what objects want. Controllers
 * register with a per-launch runner while enabled, and each keeps the revision and size it was
 * last run for. When either differs, the runner starts at the outermost controller above and works
 * down the tree, first along X, then along Y. Measure feeds this with the wishes of a group or
 * graphic, after a LayoutElement has had its say.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/base/PerLaunch.h"
#include "engine/graphics/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroups.h"

namespace zezavedi {
namespace {

/// Null unless the component is enabled. Its object may still be waiting to wake.
template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Calls `visit` with the enabled controllers of the object, and then of each of its active descendants.
template <class Visit>
void ForEachHolder(SceneObject& object, const Visit& visit) {
    // Gathered first, so that the visitor can run one step on the object's controllers before the
    // next step begins.
    std::vector<LayoutController*> controllers;
    for (const auto& component : object.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (controller && controller->IsEnabled()) {
            controllers.push_back(controller);
        }
    }
    // Visiting before descending lets a parent give its children their sizes before they lay out
    // their own.
    visit(controllers);
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) {
            ForEachHolder(*child, visit);
        }
    }
}

// A change deep inside can alter what its ancestors want, so the run must start at the top. The
// climb goes on past objects without a controller, as another may lie above them.
SceneObject& OutermostLaidOut(SceneObject& object) {
    SceneObject* outermost = &object;
    for (SceneObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
        if (Enabled<LayoutController>(*above)) {
            outermost = above;
        }
    }
    return *outermost;
}

}  // namespace

/// Knows the active controllers, and what each was last run for.
class LayoutRunner {
public:
    std::vector<Ref<LayoutController>> Active;

    void Update() const {
        for (const Ref<LayoutController>& controller : Active) {
            // A rebuild also stamps the other controllers it reaches, so those later in the list
            // are found up to date and the tree is not laid out again.
            if (controller && IsOutOfDate(*controller)) {
                Rebuild(OutermostLaidOut(controller->Object()));
            }
        }
    }

    static void Rebuild(SceneObject& root) {
        // Widths must be final before heights, because the preferred height of a graphic is
        // measured for its current width.
        for (const Axis axis : BothAxes) {
            ForEachHolder(root, [axis](const std::vector<LayoutController*>& controllers) {
                // An object takes its own size first, so that its children are arranged within the
                // new one.
                for (LayoutController* controller : controllers) {
                    controller->SizeSelf(axis);
                }
                for (LayoutController* controller : controllers) {
                    controller->ArrangeChildren(axis);
                }
            });
        }
        // Only now, because laying out raises the revisions itself.
        ForEachHolder(root, [](const std::vector<LayoutController*>& controllers) {
            for (LayoutController* controller : controllers) {
                controller->_doneRevision = controller->Object().LayoutRevision();
                controller->_doneSize = controller->Object().Size();
            }
        });
    }

private:
    // The size is compared as well as the revision, so a controller whose object was resized from
    // outside runs again. The match must be exact.
    static bool IsOutOfDate(const LayoutController& controller) {
        const SceneObject& object = controller.Object();
        return controller._doneRevision != object.LayoutRevision() || controller._doneSize != object.Size();
    }
};

// A group wins over a graphic, and with neither the extent is zero. A graphic sets only the
// preferred size. Disabled components are passed over.
Extent Layout::Measure(const SceneObject& object, Axis axis) {
    Extent extent;
    if (const auto* group = Enabled<LayoutGroup>(object)) {
        extent = group->Measure(axis);
    } else if (const auto* graphic = Enabled<Graphic>(object)) {
        extent.Preferred =
            axis == AxisX ? graphic->PreferredWidth() : graphic->PreferredHeight(object.Size().x);
    }
    const auto* element = Enabled<LayoutElement>(object);
    return element ? element->Override(extent, axis) : extent;
}

// Starts at the object itself, so layouts enclosing it are not run here.
void Layout::Rebuild(SceneObject& object) {
    LayoutRunner::Rebuild(object);
}

void Layout::Update() {
    PerLaunch<LayoutRunner>().Update();
}

// Passing no value returns to the measured one. Like the other setters, it marks the layout dirty
// only if the setting changes.
void LayoutElement::SetMin(Axis axis, std::optional<float> size) {
    Assign(_wishes[axis].Min, size);
}

void LayoutElement::SetPreferred(Axis axis, std::optional<float> size) {
    Assign(_wishes[axis].Preferred, size);
}

void LayoutElement::SetFlexible(Axis axis, std::optional<float> weight) {
    Assign(_wishes[axis].Flexible, weight);
}

void LayoutElement::SetFixed(Axis axis, float size) {
    SetMin(axis, size);
    SetPreferred(axis, size);
    SetFlexible(axis, 0.0F);
}

void LayoutElement::SetIgnored(bool ignored) {
    Assign(_ignored, ignored);
}

// The preferred size never falls below the least. Measured as 20 and 100, with a wished minimum of
// 120, the result is 120 for both.
Extent LayoutElement::Override(Extent measured, Axis axis) const {
    const Wishes& wishes = _wishes[axis];
    const float least = wishes.Min.value_or(measured.Min);
    return {least, std::max(least, wishes.Preferred.value_or(measured.Preferred)),
            wishes.Flexible.value_or(measured.Flexible)};
}

void LayoutComponent::OnEnable() {
    MarkDirty();
}

// Disabling counts as a change too, since Measure ignores disabled components and the result may
// differ.
void LayoutComponent::OnDisable() {
    MarkDirty();
}

void LayoutComponent::MarkDirty() {
    Object().MarkLayoutDirty();
}

void LayoutController::OnEnable() {
    LayoutComponent::OnEnable();
    PerLaunch<LayoutRunner>().Active.emplace_back(this);
}

// Once off the list, it no longer triggers runs.
void LayoutController::OnDisable() {
    LayoutComponent::OnDisable();
    std::erase(PerLaunch<LayoutRunner>().Active, this);
}

void ContentFitter::SizeSelf(Axis axis) {
    if (_fits[axis] == Fit::Unconstrained) {
        return;
    }
    const Extent wanted = Layout::Measure(Object(), axis);
    // An object's size is the span of its anchors plus its size delta. With a size of 300 and a
    // delta of 100 the span is 200, so a wanted 250 needs a delta of 50. The other axis keeps its
    // delta.
    const Vec2 anchorSpan = Object().Size() - Object().SizeDelta();
    Vec2 delta = Object().SizeDelta();
    delta[axis] = (_fits[axis] == Fit::Min ? wanted.Min : wanted.Preferred) - anchorSpan[axis];
    Object().SetSizeDelta(delta);
}

}  // namespace zezavedi
