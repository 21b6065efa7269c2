// How objects say what size they want, and the components that set sizes and positions from that. Layouts
// run late in a frame in which something in them has changed: all widths first, then all heights.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/Axis.h"

namespace zezavedi {

/// What an object wants along one axis.
struct Extent {
    float Min = 0;
    float Preferred = 0;
    /// Its weight when spare room is shared out.
    float Flexible = 0;
};

namespace Layout {

/// What the object's layout group or else its graphic wants, overridden by its `LayoutElement`.
Extent Measure(const SceneObject& object, Axis axis);

/// Lays the object and its descendants out now.
void Rebuild(SceneObject& object);

/// Runs every layout that is out of date. The engine does so in each frame's layout stage.
void Update();

}  // namespace Layout

/// A component whose presence and settings bear on layout.
class LayoutComponent : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    template <class Value>
    void Assign(Value& setting, const Value& value) {
        if (setting != value) {
            setting = value;
            MarkDirty();
        }
    }

private:
    void MarkDirty();
};

/// States an object's wishes outright. What is not set stays as measured.
class LayoutElement final : public LayoutComponent {
public:
    void SetMin(Axis axis, std::optional<float> size);
    void SetPreferred(Axis axis, std::optional<float> size);
    void SetFlexible(Axis axis, std::optional<float> weight);
    /// Sets the least and the preferred size, and takes no spare room.
    void SetFixed(Axis axis, float size);

    /// An ignored object is left alone by its parent's layout group.
    bool IsIgnored() const { return _ignored; }
    void SetIgnored(bool ignored);

    Extent Override(Extent measured, Axis axis) const;

private:
    struct Wishes {
        std::optional<float> Min;
        std::optional<float> Preferred;
        std::optional<float> Flexible;
    };

    std::array<Wishes, 2> _wishes;
    bool _ignored = false;
};

/// The base of whatever the layout stage runs. A disabled one leaves everything where it is.
class LayoutController : public LayoutComponent {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutRunner;

    virtual void SizeSelf(Axis /*axis*/) {}
    virtual void ArrangeChildren(Axis /*axis*/) {}

    std::uint64_t _doneRevision = 0;
    Vec2 _doneSize{};
};

enum class Fit { Unconstrained, Min, Preferred };

/// Gives its object the size that the object wants.
class ContentFitter final : public LayoutController {
public:
    explicit ContentFitter(Fit horizontal = Fit::Unconstrained, Fit vertical = Fit::Preferred)
        : _fits{horizontal, vertical} {}

private:
    void SizeSelf(Axis axis) override;

    std::array<Fit, 2> _fits;
};

}  // namespace zezavedi
