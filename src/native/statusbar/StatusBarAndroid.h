// Shows, hides and colours the status bar. The window itself is changed later, on the UI thread.
#pragma once

#include <optional>

namespace zezavedi {

namespace StatusBarAndroid {

/// Collects wishes and applies those that differ from what was applied last. The bar starts hidden, with
/// light text.
class Applier {
public:
    Applier& SetStatusBarVisibility(bool visible);
    Applier& SetStatusBarTextColorBlack(bool black);
    void Apply() const;

private:
    std::optional<bool> _isStatusBarVisible;
    std::optional<bool> _isStatusBarTextColorBlack;
};

/// What was last asked for or read back, on systems older than API level 30.
int LastSetUiVisibilityValue();
int LastWindowSetFlags();

}  // namespace StatusBarAndroid

/// The iOS counterpart, which does nothing in this build.
namespace StatusBarIos {

enum class StatusBarStyles {
    UIStatusBarStyleDefault = 0,
    UIStatusBarStyleLightContent = 1,
    UIStatusBarStyleDarkContent = 3
};
enum class StatusBarAnimations {
    UIStatusBarAnimationNone,
    UIStatusBarAnimationFade,
    UIStatusBarAnimationSlide
};

inline void ShowStatusBar(bool /*show*/) {}
inline void SetStatusBarStyle(StatusBarStyles /*style*/) {}
inline void SetStatusBarAnimation(StatusBarAnimations /*animation*/) {}

}  // namespace StatusBarIos

}  // namespace zezavedi
