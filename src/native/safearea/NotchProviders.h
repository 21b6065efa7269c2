// Where the notch sizes come from: the live screen or, off the device, a file.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"

namespace zezavedi {

class INotchProvider {
public:
    virtual ~INotchProvider() = default;

    /// In pixels, as the screen is turned now.
    virtual Insets Notches() const = 0;
};

namespace NotchProviderFactory {

/// In the editor, "notches.json" in the data folder stands in for the screen if it is there.
std::unique_ptr<INotchProvider> CreateNotchProvider();

}  // namespace NotchProviderFactory

}  // namespace zezavedi
