// How much of the screen the footer banner takes.
#pragma once

#include "core/description/Declarations.h"
#include "engine/base/Event.h"

namespace zezavedi {

class Camera;
class Canvas;

class IBannerHeightProvider {
public:
    virtual ~IBannerHeightProvider() = default;

    virtual Event<int>& OnFooterHeightChanged() = 0;
    /// In pixels.
    virtual int FooterHeight() const = 0;

    float FooterHeightInWorldUnits(const Camera& camera) const;
    float FooterHeightInRectUnits(const Canvas& canvas) const;
};
ZZ_NAMED(IBannerHeightProvider);

}  // namespace zezavedi
