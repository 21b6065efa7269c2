/*
 * Sizes and places the children of rows, columns and grids, one axis at a time. Measuring reports
 * the room that a group needs, and arranging divides the room that its object has. A line builds a
 * temporary `LineAxis`, which adds its children up along the line and takes the largest across it,
 * while a grid derives its columns and rows from the number of children. Both place each child
 * through `PlaceAlong`. A flexible grid counts its columns from its present width, so its width
 * has to be settled before its height is measured or arranged.
 */
#include "engine/ui/LayoutGroups.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace zezavedi {
namespace {

/// Forgives the rounding that would otherwise cost a grid a column that fits exactly.
constexpr float FitTolerance = 0.001F;

// Distances along an axis run in reading order here: from the left, and from the top.

float LeadingPadding(const Insets& padding, Axis axis) {
    return axis == AxisX ? padding.Left : padding.Top;
}

float TotalPadding(const Insets& padding, Axis axis) {
    return axis == AxisX ? padding.Left + padding.Right : padding.Top + padding.Bottom;
}

// Points count upwards from the bottom, so the vertical share is flipped: a pivot with y = 1 lies
// 0 from the top.
float LeadingShare(Vec2 point, Axis axis) {
    return axis == AxisX ? point.x : 1 - point.y;
}

void PlaceAlong(SceneObject& child, Axis axis, float start, float size, float scale = 1) {
    // Read before the anchors change, then written back as the delta, so that the size on the
    // other axis is kept.
    Vec2 sizes = child.Size();
    sizes[axis] = size;
    child.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
    child.SetSizeDelta(sizes);

    // The position is that of the pivot: start 10, size 50, scale 2 and a centred pivot give 10 +
    // 50 * 2 * 0.5 = 60. Vertically it is negated, because positions grow upwards.
    const float toPivot = start + size * scale * LeadingShare(child.Pivot(), axis);
    Vec2 position = child.AnchoredPosition();
    position[axis] = axis == AxisX ? toPivot : -toPivot;
    child.SetAnchoredPosition(position);
}

/// A line's settings and children, as they bear on one axis.
class LineAxis {
public:
    LineAxis(const LineSettings& settings, Axis axis, const std::vector<SceneObject*>& children)
        : _settings(settings),
          _axis(axis),
          _controls(axis == AxisX ? settings.ControlWidth : settings.ControlHeight) {
        const bool expands = axis == AxisX ? settings.ForceExpandWidth : settings.ForceExpandHeight;
        const bool scales = axis == AxisX ? settings.ScaleWidth : settings.ScaleHeight;
        for (SceneObject* child : children) {
            const float size = child->Size()[axis];
            // A size that the group does not control is both the least and the preferred one, so
            // the child neither shrinks nor grows.
            const Extent own = _controls ? Layout::Measure(*child, axis) : Extent{size, size, 0};
            // A mirrored child has a negative scale but takes the same room.
            const float scale = scales ? std::abs(child->LocalScale()[axis]) : 1;
            const float flexible = expands ? std::max(own.Flexible, 1.0F) : own.Flexible;
            // The flexible part is a weight and not a length, so it is not scaled.
            _items.push_back({child, {own.Min * scale, own.Preferred * scale, flexible}, scale});
        }
    }

    Extent MeasureAlong() const {
        // With no children, the unsigned `size() - 1` would wrap round to a huge number of gaps.
        const float gaps = _items.empty() ? 0 : _settings.Spacing * static_cast<float>(_items.size() - 1);
        Extent total{Padding() + gaps, Padding() + gaps, 0};
        for (const Item& item : _items) {
            total.Min += item.Wanted.Min;
            total.Preferred += item.Wanted.Preferred;
            total.Flexible += item.Wanted.Flexible;
        }
        return total;
    }

    Extent MeasureAcross() const {
        Extent total{Padding(), Padding(), 0};
        for (const Item& item : _items) {
            total.Min = std::max(total.Min, item.Wanted.Min + Padding());
            total.Preferred = std::max(total.Preferred, item.Wanted.Preferred + Padding());
            total.Flexible = std::max(total.Flexible, item.Wanted.Flexible);
        }
        return total;
    }

    /// Every child gets its least size; then all grow alike towards what they prefer; then the flexible ones
    /// share the rest.
    void ArrangeAlong(float room) const {
        // Take two children with least size 50 and preferred size 100, the second with weight 1,
        // and no padding or spacing. A room of 150 grants half the wish, so both get 75. A room of
        // 300 grants all of it and leaves 100 for the second, so they get 100 and 200.
        const Extent total = MeasureAlong();
        const float wish = total.Preferred - total.Min;
        const float granted = wish > 0 ? std::clamp((room - total.Min) / wish, 0.0F, 1.0F) : 0;
        const float used = total.Min + wish * granted;
        const float perWeight = total.Flexible > 0 ? std::max(room - used, 0.0F) / total.Flexible : 0;

        // Flexible children use up spare room, so alignment counts only without them or when the
        // room is below the least total. The spare is then negative, and the alignment decides at
        // which end the line sticks out.
        float start = Start(room - used - perWeight * total.Flexible);
        for (const Item& item : _items) {
            const Extent& wanted = item.Wanted;
            const float cell = glm::mix(wanted.Min, wanted.Preferred, granted) + wanted.Flexible * perWeight;
            PlaceInCell(item, start, cell);
            start += cell + _settings.Spacing;
        }
    }

    void ArrangeAcross(float room) const {
        const float inner = room - Padding();
        for (const Item& item : _items) {
            // A flexible child fills the line's breadth and another stops at its preferred size,
            // but neither goes below its least size, even if it then sticks out.
            const float most = item.Wanted.Flexible > 0 ? inner : std::min(inner, item.Wanted.Preferred);
            const float cell = std::max(item.Wanted.Min, most);
            PlaceInCell(item, Start(inner - cell), cell);
        }
    }

private:
    struct Item {
        SceneObject* Object;
        /// With the scale applied.
        Extent Wanted;
        float Scale;
    };

    float Padding() const { return TotalPadding(_settings.Padding, _axis); }
    float Aligned(float spare) const { return spare * LeadingShare(_settings.Alignment, _axis); }
    float Start(float spare) const { return LeadingPadding(_settings.Padding, _axis) + Aligned(spare); }

    void PlaceInCell(const Item& item, float start, float cell) const {
        // Cells include the scale and sizes do not, so a cell of 200 at scale 2 gives a size of
        // 100. A scale of 0 keeps the child's own size, which avoids a division by zero. A child
        // smaller than its cell is aligned within it.
        const float size = _controls && item.Scale > 0 ? cell / item.Scale : item.Object->Size()[_axis];
        PlaceAlong(*item.Object, _axis, start + Aligned(cell - size * item.Scale), size, item.Scale);
    }

    // Only referred to, so a `LineAxis` must not outlive the settings it was made from.
    const LineSettings& _settings;
    Axis _axis;
    bool _controls;
    std::vector<Item> _items;
};

int DivideRoundingUp(int dividend, int divisor) {
    // For example, 7 cells in rows of 3 give (7 + 2) / 3 = 3 rows. The divisor must be positive.
    return (dividend + divisor - 1) / divisor;
}

/// The length of so many cells in a line, with the padding.
float GridSpan(const GridSettings& grid, Axis axis, int cells) {
    const float step = grid.CellSize[axis] + grid.Spacing[axis];
    // There is one gap fewer than there are cells: three cells of 100 with gaps of 10 span 330 -
    // 10 = 320.
    const float inner = cells > 0 ? step * static_cast<float>(cells) - grid.Spacing[axis] : 0;
    return inner + TotalPadding(grid.Padding, axis);
}

}  // namespace

std::vector<SceneObject*> LayoutGroup::ArrangedChildren() const {
    std::vector<SceneObject*> children = Object().Children();
    std::erase_if(children, [](const SceneObject* child) {
        const auto* element = child->Get<LayoutElement>();
        // A child opts out only through an enabled `LayoutElement`; a disabled one leaves it in
        // the layout.
        return !child->IsActiveSelf() || (element && element->IsEnabled() && element->IsIgnored());
    });
    return children;
}

Extent LineLayout::Measure(Axis axis) const {
    const LineAxis line(_settings, axis, ArrangedChildren());
    return axis == _direction ? line.MeasureAlong() : line.MeasureAcross();
}

void LineLayout::ArrangeChildren(Axis axis) {
    const LineAxis line(_settings, axis, ArrangedChildren());
    if (axis == _direction) {
        line.ArrangeAlong(Object().Size()[axis]);
    } else {
        line.ArrangeAcross(Object().Size()[axis]);
    }
}

Extent GridLayout::Measure(Axis axis) const {
    const int cells = static_cast<int>(ArrangedChildren().size());
    if (axis == AxisX && _settings.Constraint == GridConstraint::Flexible) {
        const int square = static_cast<int>(std::ceil(std::sqrt(cells)));
        // At least one column, and by preference a roughly square grid: 5 cells ask for 3 columns.
        return {GridSpan(_settings, axis, std::min(cells, 1)), GridSpan(_settings, axis, square), 0};
    }
    const float span = GridSpan(_settings, axis, Shape(cells)[axis]);
    return {span, span, 0};
}

void GridLayout::ArrangeChildren(Axis axis) {
    const std::vector<SceneObject*> children = ArrangedChildren();
    const glm::ivec2 shape = Shape(static_cast<int>(children.size()));
    const float spare = Object().Size()[axis] - GridSpan(_settings, axis, shape[axis]);
    const float start =
        LeadingPadding(_settings.Padding, axis) + spare * LeadingShare(_settings.Alignment, axis);
    const float step = _settings.CellSize[axis] + _settings.Spacing[axis];

    int index = 0;
    for (SceneObject* child : children) {
        // With 3 columns, the child at index 4 goes to column 1 of row 1, both counted from 0.
        // `shape.x` is 0 only without children, and then the loop does not run.
        const int place = axis == AxisX ? index % shape.x : index / shape.x;
        PlaceAlong(*child, axis, start + step * static_cast<float>(place), _settings.CellSize[axis]);
        ++index;
    }
}

glm::ivec2 GridLayout::Shape(int cells) const {
    if (cells == 0) {
        return {0, 0};
    }
    // At least 1, because the count serves as a divisor.
    int columns = std::max(_settings.ConstraintCount, 1);
    if (_settings.Constraint == GridConstraint::FixedRowCount) {
        columns = DivideRoundingUp(cells, columns);
    } else if (_settings.Constraint == GridConstraint::Flexible) {
        columns = 1;
        // Adds columns while one more still fits, and keeps one even if that is too wide. A width
        // of 320 holds three cells of 100 with gaps of 10.
        while (columns < cells &&
               GridSpan(_settings, AxisX, columns + 1) <= Object().Size().x + FitTolerance) {
            ++columns;
        }
    }
    // Columns that no child reaches are dropped, so that the alignment acts on the cells in use: 3
    // cells in 5 fixed columns give 3 by 1.
    return {std::min(columns, cells), DivideRoundingUp(cells, columns)};
}

}  // namespace zezavedi
