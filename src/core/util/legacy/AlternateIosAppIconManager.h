// The choice of the application's icon, as Android answers: there is none to make.
#pragma once

#include <string>
#include <string_view>

namespace zezavedi::AlternateIosAppIconManager {

inline bool SupportsAlternateIcons() {
    return false;
}

inline std::string AppIconName() {
    return {};
}

inline std::string AlternateIconName() {
    return {};
}

inline void SetAlternateIconName(std::string_view /*iconName*/) {}
inline void ResetToDefaultIcon() {}

}  // namespace zezavedi::AlternateIosAppIconManager
