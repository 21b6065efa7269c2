// Components that fit the grid layout of their object to the room there is.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace zezavedi {

/// As many columns as fit, within limits, and at least one.
class FlexibleColumnsGridLayoutAdapter final : public Component {
public:
    FlexibleColumnsGridLayoutAdapter(int minColumnsCount, int maxColumnsCount)
        : _minColumnsCount(minColumnsCount), _maxColumnsCount(maxColumnsCount) {}

private:
    void Update() override;

    int _minColumnsCount;
    int _maxColumnsCount;
    int _lastColumnsCount = 0;
};

/// Other cells on a narrow screen.
class NarrowScreenGridLayoutAdapter final : public Component {
public:
    struct Config {
        Vec2 CellSize{};
        Vec2 Spacing{};
    };

    static constexpr float NarrowAspectEdge = 9.0F / 17;

    NarrowScreenGridLayoutAdapter(std::optional<Config> normal, std::optional<Config> narrow)
        : _normal(normal), _narrow(narrow) {}

    /// Width over height.
    static float Aspect();
    static bool IsScreenNarrow() { return Aspect() <= NarrowAspectEdge; }

    void ApplyConfig(const std::optional<Config>& config) const;

private:
    void Update() override;

    std::optional<Config> _normal;
    std::optional<Config> _narrow;
    float _lastAspect = 0;
};

}  // namespace zezavedi
