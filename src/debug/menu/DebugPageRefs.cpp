#include "debug/menu/DebugPageRefs.h"

#include <algorithm>
#include <cmath>

#include "debug/controls/Control.h"
#include "debug/look/DebugLook.h"
#include "engine/graphics/Image.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "style/Style.h"

namespace zezavedi {
namespace {

/// Each step wakes a still screen and draws a frame, so there are few of them: the bar shows its half, and
/// the icon goes at the same step. The refresh empties the bar, so it is never drawn full.
constexpr float BarStepSeconds = RefreshTimeBar::TimeToRefresh / 2;
constexpr float IconShownSeconds = BarStepSeconds;

float BarFill(float time) {
    const float steps = std::floor(time / BarStepSeconds);
    return std::min(steps * BarStepSeconds, RefreshTimeBar::TimeToRefresh - BarStepSeconds) /
           RefreshTimeBar::TimeToRefresh;
}
constexpr float BarHeight = 4;
/// What each of the header's two buttons takes of its width.
constexpr float HeaderButtonRoom = DebugLook::Margin + DebugLook::RowHeight + DebugLook::Gap;

/// It lies, unseen, over the title in the menu's header.
SceneObject& AddTitleArea(SceneObject& page) {
    SceneObject& area = page.AddChild("TitleArea");
    area.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    area.SetOffsets({HeaderButtonRoom, -DebugLook::HeaderHeight}, {-HeaderButtonRoom, 0});
    area.Add<Image>(Color::Clear());
    return area;
}

RefreshTimeBar& AddTimeBar(SceneObject& page, SceneObject& titleArea) {
    Image& icon = DebugLook::AddIcon(titleArea, style::Icons::Check, DebugLook::Accent);
    icon.Object().Place(Anchor::Right, {-DebugLook::Gap, 0}, Vec2(DebugLook::IconSize));

    SceneObject& bar = page.AddChild("RefreshTimeBar");
    bar.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    bar.SetOffsets({0, -DebugLook::HeaderHeight}, {0, BarHeight - DebugLook::HeaderHeight});
    return bar.Add<RefreshTimeBar>(bar.Add<Image>(DebugLook::Accent.WithAlpha(0.6F)), icon);
}

/// It hangs above the content, and so comes into view as that is pulled down.
Image& AddPullIndicator(SceneObject& content) {
    Image& indicator = DebugLook::AddIcon(content, style::Icons::Expand, DebugLook::Accent);
    SceneObject& object = indicator.Object();
    object.Get<LayoutElement>()->SetIgnored(true);
    object.Place(Anchor::Top, {0, PullToRefresh::RefreshThreshold / 2}, Vec2(DebugLook::IconSize));
    object.SetActive(false);
    return indicator;
}

}  // namespace

RefreshTimeBar::RefreshTimeBar(Image& loadingBar, Image& confirmationIcon)
    : _loadingBar(loadingBar), _confirmationIcon(confirmationIcon) {}

void RefreshTimeBar::ShowConfirmationIcon() {
    Image& icon = *_confirmationIcon;
    Tweens::Cancel(icon);
    // Not a fade, which would keep a frame coming each sixtieth of a second. It goes at the bar's step.
    icon.SetAlpha(1);
}

void RefreshTimeBar::OnEnable() {
    ResetTimer();
    _isPaused = false;
    _loadingBar->SetFillAmount(0);
    Tweens::Cancel(*_confirmationIcon);
    _confirmationIcon->SetAlpha(0);
}

void RefreshTimeBar::Update() {
    if (!_isPaused) {
        MoveTo(_time + Time::UnscaledDelta());
    }
}

void RefreshTimeBar::MoveTo(float time) {
    if (time < TimeToRefresh) {
        _time = time;
        _loadingBar->SetFillAmount(BarFill(_time));
        if (_time >= IconShownSeconds) {
            _confirmationIcon->SetAlpha(0);
        }
        WakeForNextStep();
        return;
    }
    // First, so that a refresh that throws is not repeated in every frame.
    ResetTimer();
    _loadingBar->SetFillAmount(0);
    ShowConfirmationIcon();
    OnTimerFinished.Raise();
    WakeForNextStep();
}

void RefreshTimeBar::WakeForNextStep() {
    if (_isPaused || _nextStep.IsRunning()) {
        return;
    }
    const float step = std::min((std::floor(_time / BarStepSeconds) + 1) * BarStepSeconds, TimeToRefresh);
    // The frames' times, added up, may fall just short of the step when its timer ends: the timer takes the
    // bar there, so that the frame that it wakes draws the step. A hidden bar counts no time.
    // A count that began again meanwhile, as it does when the frame's own update has reached the refresh,
    // has its steps still ahead. The timer sets the one after it itself: a still screen runs no frame after
    // it whose update would.
    _nextStep =
        Tweens::Shielded(Tweens::After(*this, std::max(step - _time, 0.0F), [this, step, count = _count] {
                             _nextStep = {};
                             if (!IsActive()) {
                                 return;
                             }
                             if (!_isPaused && count == _count && _time < step) {
                                 MoveTo(step);
                             } else {
                                 WakeForNextStep();
                             }
                         }).Unscaled());
}

PullToRefresh::PullToRefresh(SceneObject& content, Image& refreshIndicator)
    : _content(content), _refreshIndicator(refreshIndicator) {}

void PullToRefresh::OnDrag(const PointerEvent& /*event*/) {
    if (_isRefreshing) {
        return;
    }
    _isRefreshing = _content->AnchoredPosition().y < -RefreshThreshold;
    _refreshIndicator->Object().SetActive(true);
    _refreshIndicator->SetSprite(
        Sprite(std::string(_isRefreshing ? style::Icons::Restart : style::Icons::Expand)));
    if (_isRefreshing) {
        OnPull.Raise();
    }
}

void PullToRefresh::OnEndDrag(const PointerEvent& /*event*/) {
    _refreshIndicator->Object().SetActive(false);
    if (std::exchange(_isRefreshing, false)) {
        OnRelease.Raise();
    }
}

void ClickToRefresh::OnPointerDown(const PointerEvent& /*event*/) {
    _pointerDownTimer = 0;
    _isPointerDown = true;
}

void ClickToRefresh::OnPointerClick(const PointerEvent& /*event*/) {
    if (!Time::AtLeast(_pointerDownTimer, HoldTime)) {
        OnClick.Raise();
    }
}

void ClickToRefresh::Update() {
    if (!_isPointerDown) {
        return;
    }
    _pointerDownTimer += Time::UnscaledDelta();
    if (Time::AtLeast(_pointerDownTimer, HoldTime)) {
        _isPointerDown = false;
        OnLongPress.Raise();
    }
}

DebugPageRefs::DebugPageRefs(SceneObject& parent, const DebugPageRegistration& registration)
    : Registration(registration), RootObject(parent.AddChild("Page")) {
    RootObject->SetActive(false);
    RootObject->Stretch();

    ScrollView = DebugLook::AddScrollView(*RootObject, "ScrollView");
    PageContent = ScrollView->Content();
    DebugLook::MakeColumn(*PageContent, Insets::All(DebugLook::Margin), Control::Spacing);
    PageContent->Add<ContentFitter>();
    PullToRefresh =
        ScrollView->Object().Add<zezavedi::PullToRefresh>(*PageContent, AddPullIndicator(*PageContent));

    SceneObject& titleArea = AddTitleArea(*RootObject);
    ClickToRefresh = titleArea.Add<zezavedi::ClickToRefresh>();
    RefreshTimeBar = AddTimeBar(*RootObject, titleArea);
}

}  // namespace zezavedi
