// The base of every component that is drawn. Under a canvas it is part of that canvas; anywhere else it
// lies in the world and is seen through the main camera.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace zezavedi {

class Brush;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Restyle(_color, color); }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Multiplied with the colour. It belongs to the widget that shows its state through this graphic.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { Restyle(_stateTint, tint); }

    /// Whether the pointer hits it, visible or not. At first it hits images and nothing else.
    bool IsTouchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }

    /// In the world, a higher order is drawn later; within one order, a smaller z; then a later object of the
    /// tree. On a canvas only the tree counts.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { Restyle(_sortingOrder, order); }

    /// The size that a layout should give it.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

    /// Where it lies in its object's own space.
    virtual Rect LocalBounds() const;

    /// For the renderer.
    virtual void Draw(Brush& brush) const = 0;

protected:
    Graphic() : Component(DrawingRole::Graphic) {}

    void OnEnable() override;
    void OnDisable() override;

    /// Sets a field that affects only the look. True if that changed it.
    template <class Value>
    bool Restyle(Value& field, const Value& value) {
        if (field == value) {
            return false;
        }
        field = value;
        RequestRedraw();
        return true;
    }

    void RequestRedraw() const;
    void RequestLayout() const;

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    int _sortingOrder = 0;
    bool _touchable = false;
};

}  // namespace zezavedi
