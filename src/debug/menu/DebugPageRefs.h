// What every debug page has around its controls: a scroll view, and three ways to a refresh.
#pragma once

#include "engine/base/Event.h"
#include "engine/input/Handlers.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace zezavedi {

class Image;
class ScrollView;
struct DebugPageRegistration;

/// Counts towards the next refresh, in unscaled time, while its page is visible. The bar and the icon move in
/// steps, and a still screen wakes only for each of them.
class RefreshTimeBar final : public Component {
public:
    static constexpr float TimeToRefresh = 3;

    RefreshTimeBar(Image& loadingBar, Image& confirmationIcon);

    Event<> OnTimerFinished;

    void Pause() { _isPaused = true; }
    void Resume() {
        _isPaused = false;
        WakeForNextStep();
    }
    void ResetTimer() {
        _time = 0;
        ++_count;
    }
    void ShowConfirmationIcon();

private:
    void OnEnable() override;
    void Update() override;
    /// Shows the bar at this time, and refreshes once it is up.
    void MoveTo(float time);
    void WakeForNextStep();

    Ref<Image> _loadingBar;
    Ref<Image> _confirmationIcon;
    Tween _nextStep;
    float _time = 0;
    /// Which count towards a refresh `_time` belongs to: each reset begins another.
    int _count = 0;
    bool _isPaused = false;
};

/// Beside a scroll view: reports when the content is pulled far down, and when it is then let go.
class PullToRefresh final : public Component, public IDragHandler {
public:
    static constexpr float RefreshThreshold = 150;

    PullToRefresh(SceneObject& content, Image& refreshIndicator);

    Event<> OnPull;
    Event<> OnRelease;

private:
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<SceneObject> _content;
    Ref<Image> _refreshIndicator;
    bool _isRefreshing = false;
};

/// On the page's title: tells a click from a long press.
class ClickToRefresh final : public Component,
                             public IPressHandler,
                             public IHoverHandler,
                             public IClickHandler {
public:
    static constexpr float HoldTime = 1;

    Event<> OnClick;
    Event<> OnLongPress;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { _isPointerDown = false; }
    void OnPointerExit(const PointerEvent& /*event*/) override { _isPointerDown = false; }
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;

    float _pointerDownTimer = 0;
    bool _isPointerDown = false;
};

struct DebugPageRefs {
    /// Builds a hidden page that fills `parent`.
    DebugPageRefs(SceneObject& parent, const DebugPageRegistration& registration);

    const DebugPageRegistration& Registration;
    Ref<SceneObject> RootObject;
    Ref<SceneObject> PageContent;
    Ref<zezavedi::ScrollView> ScrollView;
    Ref<zezavedi::PullToRefresh> PullToRefresh;
    Ref<zezavedi::ClickToRefresh> ClickToRefresh;
    Ref<zezavedi::RefreshTimeBar> RefreshTimeBar;
};

}  // namespace zezavedi
