// A named reason why a format of ads must not be on the screen now.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace zezavedi {

/// A handle: copies are the same ban, and two that were made separately are two, whatever their reasons.
class AdVisibilityBan {
public:
    explicit AdVisibilityBan(std::string reason)
        : _reason(std::make_shared<std::string>(std::move(reason))) {}

    const std::string& BanReason() const { return *_reason; }
    std::string ToString() const { return "Ban: " + BanReason(); }

    bool operator==(const AdVisibilityBan&) const = default;

private:
    std::shared_ptr<const std::string> _reason;
};

/// The standard bans, which are the same for a whole launch.
namespace VisibilityBanExtensions {

const AdVisibilityBan& MrecVisibleBan();
const AdVisibilityBan& FullscreenAdVisibilityBan();
const AdVisibilityBan& AppLostFocusBan();
const AdVisibilityBan& SettingsAdVisibilityBan();

}  // namespace VisibilityBanExtensions

}  // namespace zezavedi
