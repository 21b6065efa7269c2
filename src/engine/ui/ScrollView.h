// Moves content that is larger than its viewport: by drag, with inertia and elastic ends, by wheel and by
// scrollbar. It needs a graphic that takes touches on its object or below it.
#pragma once

#include <array>
#include <optional>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/Axis.h"

namespace zezavedi {

class Scrollbar;

enum class Overscroll { Elastic, Clamped };

class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    /// The content's parent is the viewport; it is given a `ClipMask` if it has none. Content that is smaller
    /// than the viewport rests where its pivot says: at the top, for a pivot at the top.
    explicit ScrollView(SceneObject& content);

    /// The directions in which the player can scroll.
    bool Horizontal = false;
    bool Vertical = true;
    Overscroll Ends = Overscroll::Elastic;
    bool HasInertia = true;

    /// Gives the normalised position, in each frame in which the content has moved or either size changed.
    Event<Vec2> ValueChanged;

    SceneObject& Content() const { return *_content; }
    SceneObject& Viewport() const;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// Lays the content out first, and stops its movement along that axis.
    void SetNormalizedPosition(Axis axis, float position);
    void ScrollToTop() { SetNormalizedPosition(AxisY, 1); }
    void ScrollToBottom() { SetNormalizedPosition(AxisY, 0); }

    void StopMovement();

    /// The bar's object is active only while there is something to scroll to.
    void SetScrollbar(Axis axis, Scrollbar& bar);

    // A child that handles drags itself may pass them on.
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    /// The anchored positions between which the content may rest.
    struct Range {
        Vec2 Low{};
        Vec2 High{};

        bool operator==(const Range&) const = default;
    };

    struct Drag {
        Vec2 PointerStart{};
        Vec2 ContentStart{};
    };

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool Scrolls(Axis axis) const { return axis == AxisX ? Horizontal : Vertical; }
    Range RestingRange() const;
    float Coast(Axis axis, float position, const Range& range, float seconds);
    void UpdateScrollbars(const Range& range);

    Ref<SceneObject> _content;
    std::array<Ref<Scrollbar>, 2> _bars;
    std::optional<Drag> _drag;
    /// In the viewport's units a second.
    Vec2 _velocity{};
    /// What the wheel has asked for and the content has yet to travel.
    Vec2 _wheelTravel{};
    Vec2 _reportedPosition{};
    std::optional<Range> _reportedRange;
};

}  // namespace zezavedi
