// The mediation plug-in's inventory: one slot for each format, which loads its ads, shows them and pays for
// them. Safe from any thread; every callback comes from the phone's.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "device/phone/Call.h"
#include "device/phone/PhoneThread.h"
#include "engine/scene/SceneObject.h"
#include "sdk/java/JavaValue.h"

namespace zezavedi::device {

/// What a fullscreen ad does when it is to be shown.
enum class ShowOutcome { Opens, Refused, NeverOpens, ClosesUnshown };

struct AdSupply {
    bool Fills = true;
    double LoadSeconds = 0;
    std::int64_t RevenueMicros = 0;
    std::string Currency;
    std::string AdapterName;
    ShowOutcome Show = ShowOutcome::Opens;
};

class AdSlot : public Owner {
public:
    AdSlot(PhoneThread& thread, std::string format, AdSupply supply);
    virtual ~AdSlot() = default;

    void SetCallback(const sdk::JavaObject& callback);
    /// Ads load once the slot has been started, and for as long as it is allowed.
    void Start(double refreshSeconds);
    void SetAllowed(bool isAllowed);

    bool IsLoaded() const;
    /// One line for people.
    std::string Status() const;

protected:
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock(_mutex); }

    // The rest is for use under the lock.

    /// An ad has arrived or has been withdrawn.
    virtual void OnAdChanged() {}
    void RequestAd();
    void Pay();

    template <class... Arguments>
    void Tell(const char* method, Arguments... arguments) {
        if (_callback) {
            _thread.Post([=, callback = _callback] { callback.Call(method, arguments...); });
        }
    }

    PhoneThread& _thread;
    const AdSupply _supply;
    double _refreshSeconds = 0;
    bool _hasAd = false;
    int _adsLoaded = 0;

private:
    void FinishLoading();

    const std::string _format;
    mutable std::mutex _mutex;
    sdk::JavaObject _callback;
    bool _isStarted = false;
    bool _isAllowed = true;
    bool _isLoading = false;
};

/// A banner or a rectangle. An ad pays when it first comes on screen, and is replaced after the refresh time,
/// but not while the game is in the background.
class PlacedAdSlot final : public AdSlot {
public:
    using View = SceneObject& (*)(const Rect& area);

    PlacedAdSlot(PhoneThread& thread, std::string format, AdSupply supply, Vec2 sizeInPixels, View open);

    Vec2 SizeInPixels() const { return _size; }
    /// `edge` is `Anchor::Top` or `Anchor::Bottom`, of the safe area.
    void PutOn(Vec2 edge);
    /// Of the top left corner, in pixels from the top left of the screen.
    void SetPosition(int x, int y);
    void SetShown(bool isShown);

private:
    struct Placement {
        Vec2 Edge = Anchor::Bottom;
        /// Goes before the edge.
        std::optional<Vec2> Corner;

        bool operator==(const Placement&) const = default;
    };

    void OnAdChanged() override;
    void CountImpression();
    void ScheduleRefresh();
    void Draw(const std::optional<Placement>& placement);

    const Vec2 _size;
    const View _open;
    Placement _placement;
    std::optional<Placement> _drawnAt;
    bool _isShown = false;
    int _lastAdPaid = 0;
    /// The main thread's.
    Ref<SceneObject> _overlay;
};

/// Calls back in the order opening, paid, reward, closed, and then loads the next ad.
class FullscreenAdSlot final : public AdSlot {
public:
    enum class Kind { Interstitial, Rewarded };

    FullscreenAdSlot(PhoneThread& thread, std::string format, AdSupply supply, Kind kind);

    bool Show(const Call& call);

private:
    void Present();
    void OpenView();
    void Close(bool isRewarded);

    const Kind _kind;
};

}  // namespace zezavedi::device
