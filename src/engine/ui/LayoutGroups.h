// Components that arrange their object's active children: in a row, a column or a grid.
#pragma once

#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"

namespace zezavedi {

class LayoutGroup : public LayoutController {
public:
    /// The room that the children and the padding need.
    virtual Extent Measure(Axis axis) const = 0;

protected:
    std::vector<SceneObject*> ArrangedChildren() const;
};

struct LineSettings {
    Insets Padding{};
    float Spacing = 0;
    /// Where the children go when there is room to spare: a point from `Anchor`.
    Vec2 Alignment = Anchor::TopLeft;
    /// Whether the group sets the children's sizes from their wishes, or takes the sizes they have.
    bool ControlWidth = false;
    bool ControlHeight = false;
    /// Whether every child gets a share of the spare room.
    bool ForceExpandWidth = false;
    bool ForceExpandHeight = false;
    /// Whether a child's scale counts towards the room it takes.
    bool ScaleWidth = false;
    bool ScaleHeight = false;

    bool operator==(const LineSettings&) const = default;
};

/// What rows and columns have in common.
class LineLayout : public LayoutGroup {
public:
    const LineSettings& Settings() const { return _settings; }
    void SetSettings(const LineSettings& settings) { Assign(_settings, settings); }

    Extent Measure(Axis axis) const override;

protected:
    LineLayout(Axis direction, const LineSettings& settings) : _direction(direction), _settings(settings) {}

private:
    void ArrangeChildren(Axis axis) override;

    Axis _direction;
    LineSettings _settings;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    explicit RowLayout(const LineSettings& settings = {}) : LineLayout(AxisX, settings) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    explicit ColumnLayout(const LineSettings& settings = {}) : LineLayout(AxisY, settings) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridSettings {
    Insets Padding{};
    Vec2 CellSize{100};
    Vec2 Spacing{};
    Vec2 Alignment = Anchor::TopLeft;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    bool operator==(const GridSettings&) const = default;
};

/// Cells of one size, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(const GridSettings& settings = {}) : _settings(settings) {}

    const GridSettings& Settings() const { return _settings; }
    void SetSettings(const GridSettings& settings) { Assign(_settings, settings); }

    Extent Measure(Axis axis) const override;

private:
    void ArrangeChildren(Axis axis) override;

    /// Columns and rows.
    glm::ivec2 Shape(int cells) const;

    GridSettings _settings;
};

}  // namespace zezavedi
