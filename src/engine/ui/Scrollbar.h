// A handle that slides along a track.
#pragma once

#include "engine/ui/Axis.h"
#include "engine/ui/Selectable.h"

namespace zezavedi {

class Scrollbar : public Selectable, public IDragHandler {
public:
    /// The handle's parent is the track.
    Scrollbar(Axis axis, SceneObject& handle);

    Event<float> ValueChanged;

    /// From 0, at the left or the bottom, to 1.
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    /// The handle's length as a share of the track's.
    float HandleShare() const { return _handleShare; }
    void SetHandleShare(float share);

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float ShareOfTrack(Vec2 screenPoint) const;
    void PlaceHandle();

    Axis _axis;
    Ref<SceneObject> _handle;
    float _value = 0;
    float _handleShare = 0.2F;
    /// Where the pointer holds the handle: the share of the track between the two's lower ends.
    float _grip = 0;
};

}  // namespace zezavedi
