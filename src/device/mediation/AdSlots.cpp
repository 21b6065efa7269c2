/*
 * Takes an ad slot through its cycle of requesting, loading, showing, paying and requesting again.
 * RequestAd posts FinishLoading to the phone's thread; that marks the ad as there and calls
 * OnAdChanged, through which a placed slot pays and draws. The slot's state changes under its
 * lock, while views are opened in tasks posted to the main thread. Tell posts the game's callbacks
 * instead of calling them under the lock.
 */
#include "device/mediation/AdSlots.h"

#include <algorithm>

#include <fmt/core.h>

#include "device/mediation/TestAds.h"
#include "engine/async/MainThread.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"

namespace zezavedi::device {
namespace {

constexpr float MicrosPerUnit = 1e6F;
constexpr double ShortestRefreshSeconds = 1;

}  // namespace

AdSlot::AdSlot(PhoneThread& thread, std::string format, AdSupply supply)
    : _thread(thread), _supply(std::move(supply)), _format(std::move(format)) {}

void AdSlot::SetCallback(const sdk::JavaObject& callback) {
    const auto lock = Lock();
    _callback = callback;
}

void AdSlot::Start(double refreshSeconds) {
    const auto lock = Lock();
    _isStarted = true;
    _refreshSeconds = refreshSeconds;
    RequestAd();
}

void AdSlot::SetAllowed(bool isAllowed) {
    const auto lock = Lock();
    // Only a change acts, so repeating the current value keeps a loaded ad. A slot that is allowed
    // again starts without an ad and has to load one.
    if (std::exchange(_isAllowed, isAllowed) != isAllowed) {
        _hasAd = false;
        OnAdChanged();
        RequestAd();
    }
}

bool AdSlot::IsLoaded() const {
    const auto lock = Lock();
    return _hasAd;
}

std::string AdSlot::Status() const {
    const auto lock = Lock();
    const char* withoutAd = _supply.Fills ? "loading" : "no fill";
    return fmt::format("{}: {}", _format, !_isAllowed ? "not allowed" : _hasAd ? "loaded" : withoutAd);
}

void AdSlot::RequestAd() {
    // The exchange stands last, so the flag is set only when a load really begins. A request made
    // during a load is dropped, which keeps at most one under way.
    if (_isStarted && _isAllowed && _supply.Fills && !std::exchange(_isLoading, true)) {
        _thread.Post([this] { FinishLoading(); }, _supply.LoadSeconds);
    }
}

void AdSlot::FinishLoading() {
    const auto lock = Lock();
    _isLoading = false;
    // Permission may have gone while the ad was loading; the ad is then dropped.
    if (_isAllowed) {
        _hasAd = true;
        // The revenue goes out in whole units here, 300 micros as 0.0003, but in micros from Pay.
        // The count must rise before OnAdChanged, or CountImpression would take the new ad for one
        // already paid.
        Tell("onAdLoaded", static_cast<float>(_supply.RevenueMicros) / MicrosPerUnit, _supply.AdapterName,
             fmt::format("test-{}-{}", _format, ++_adsLoaded));
        OnAdChanged();
    }
}

void AdSlot::Pay() {
    Tell("onPaidEvent", _supply.RevenueMicros, _supply.Currency, _supply.AdapterName);
}

PlacedAdSlot::PlacedAdSlot(PhoneThread& thread, std::string format, AdSupply supply, Vec2 sizeInPixels,
                           View open)
    : AdSlot(thread, std::move(format), std::move(supply)), _size(sizeInPixels), _open(open) {}

void PlacedAdSlot::PutOn(Vec2 edge) {
    const auto lock = Lock();
    // Replacing the whole placement also clears the corner, which Draw would otherwise prefer to
    // the edge.
    _placement = {.Edge = edge};
    OnAdChanged();
}

void PlacedAdSlot::SetPosition(int x, int y) {
    const auto lock = Lock();
    _placement = {.Corner = Vec2(x, y)};
    OnAdChanged();
}

void PlacedAdSlot::SetShown(bool isShown) {
    const auto lock = Lock();
    _isShown = isShown;
    OnAdChanged();
}

void PlacedAdSlot::OnAdChanged() {
    // Stays empty when nothing is to be on screen.
    std::optional<Placement> placement;
    if (_isShown && _hasAd) {
        placement = _placement;
        CountImpression();
    }
    // One test ad looks like the next, so a refresh draws nothing.
    if (std::exchange(_drawnAt, placement) != placement) {
        MainThread::Post(*this, [this, placement] { Draw(placement); });
    }
}

void PlacedAdSlot::CountImpression() {
    // Hiding and showing ad 3 again finds 3 on both sides and pays nothing; when ad 4 comes, 3
    // differs from 4 and it pays. Each paid ad thus also schedules one refresh at most.
    if (std::exchange(_lastAdPaid, _adsLoaded) == _adsLoaded) {
        return;
    }
    Pay();
    if (_refreshSeconds > 0) {
        ScheduleRefresh();
    }
}

void PlacedAdSlot::ScheduleRefresh() {
    const auto refresh = [this] {
        const auto lock = Lock();
        // While paused, it waits another whole interval instead of loading.
        Application::IsPaused() ? ScheduleRefresh() : RequestAd();
    };
    // By way of the main thread, which stands still while the window is minimised.
    _thread.Post([this, refresh] { MainThread::Post(*this, refresh); },
                 std::max(_refreshSeconds, ShortestRefreshSeconds));
}

void PlacedAdSlot::Draw(const std::optional<Placement>& placement) {
    if (_overlay) {
        _overlay->Destroy();
    }
    if (!placement) {
        return;
    }
    const Rect safeArea = Screen::SafeArea();
    // The corner counts down from the top, the rectangle up from the bottom: with a screen 2400
    // high, y 100 and a height of 250 give 2050. An edge is the share of the spare room left below
    // or beside the ad.
    const Vec2 bottomLeft =
        placement->Corner ? Vec2(placement->Corner->x, Screen::Size().y - placement->Corner->y - _size.y)
                          : glm::round(safeArea.Min() + (safeArea.Size() - _size) * placement->Edge);
    _overlay = _open(Rect::Between(bottomLeft, bottomLeft + _size));
}

FullscreenAdSlot::FullscreenAdSlot(PhoneThread& thread, std::string format, AdSupply supply, Kind kind)
    : AdSlot(thread, std::move(format), std::move(supply)), _kind(kind) {}

bool FullscreenAdSlot::Show(const Call& call) {
    const auto lock = Lock();
    if (!_hasAd || _supply.Show == ShowOutcome::Refused || call.Fails()) {
        return false;
    }
    // The ad is spent before Present runs, so a second Show in between returns false.
    _hasAd = false;
    call.Answer([this] { Present(); });
    return true;
}

void FullscreenAdSlot::Present() {
    const auto lock = Lock();
    if (_supply.Show == ShowOutcome::Opens) {
        Tell("onAdOpening");
        Pay();
        MainThread::Post(*this, [this] { OpenView(); });
        return;
    }
    if (_supply.Show == ShowOutcome::ClosesUnshown) {
        Tell("onAdClosed", false);
    }
    // NeverOpens comes here without a single callback. After Opens, the next ad is requested by
    // Close instead.
    RequestAd();
}

void FullscreenAdSlot::OpenView() {
    if (_kind == Kind::Rewarded) {
        OpenTestRewarded([this] { Close(true); }, [this] { Close(false); });
    } else {
        OpenTestInterstitial([this] { Close(false); });
    }
}

void FullscreenAdSlot::Close(bool isRewarded) {
    const auto lock = Lock();
    if (isRewarded) {
        Tell("onRewardUser");
    }
    // True says that the ad was on screen; Present passes false for one that closes unshown.
    Tell("onAdClosed", true);
    RequestAd();
}

}  // namespace zezavedi::device
