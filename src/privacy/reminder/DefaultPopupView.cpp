/*
 * Builds the reminder's pop-up in code and plays its entrance and exit as chains of tweens. Build
 * makes the objects and leaves them transparent and away from their resting places; OnStart then
 * fits the canvas and starts the intro. The exit button and the captured input both lead to
 * PlayOutro, which cancels the intro, reverses the movement and raises OnExit at the end. The
 * settings button raises its event at once, without an outro. Slide serves both directions, so
 * entrance and exit share their tracks and timing.
 */
#include "privacy/reminder/DefaultPopupView.h"

#include "contracts/Services.h"
#include "core/bus/ApplicationEvents.h"
#include "core/bus/IMediator.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "native/device/Native.h"
#include "privacy/MatchCanvas.h"
#include "style/Controls.h"

namespace zezavedi::privacy {

using namespace style;

namespace {

constexpr float FadeSeconds = 0.5F;
constexpr float MoveSeconds = 1;
constexpr float BackgroundAlpha = 0.6F;

constexpr float MessageHeight = 140;
// One gap lies above the first row and one below the second. The rows themselves meet in the
// middle, so a third row needs more height here.
constexpr float SettingsHeight = 2 * Sizes::RowHeight + 2 * Sizes::Gap;
// The two paddings are the room above and below the button. A part that grows must grow here too,
// or the settings and the button overlap.
constexpr float PanelHeight =
    Sizes::HeaderHeight + MessageHeight + SettingsHeight + Sizes::ButtonHeight + 2 * Sizes::Padding;
constexpr float ExitSize = 72;
// Measured from the middle of the toggle. The toggle is 80 wide and the dot 36, so the dot could
// go (80 - 36) / 2 = 22 to each side; 18 leaves a rim of 4, the same as above and below it, (44 -
// 36) / 2.
constexpr float DotTravel = 18;

/// Where something starts and leaves to, and where it rests.
struct Track {
    Vec2 Away;
    Vec2 Home;
};

constexpr Track PopupTrack{{0, -120}, {0, 40}};
// Follows PanelHeight, so the button keeps its distance when the panel grows. At rest the centres
// are PanelHeight / 2 + Padding + 40 apart; less half the panel and half the button, 36, that
// leaves a gap of Padding + 4.
constexpr Track ExitTrack{{0, -PanelHeight}, {0, -PanelHeight / 2 - Sizes::Padding}};

Task<> Played(const Tween& tween) {
    return Tweens::Shielded(tween.Unscaled()).Completion();
}

}  // namespace

SceneObject& DefaultPopupView::Build(SceneObject* parent) {
    Canvas& canvas = AddCanvas("PersonalizedAdsReminder", Layers::Services, CanvasFit::Whole, parent);
    auto& self = canvas.Object().Add<DefaultPopupView>();
    self._canvas = canvas;
    self._background = AddBackdrop(canvas.Object());
    self._background->SetAlpha(0);
    SceneObject& content = AddBox(canvas.Object(), "Content");
    self._content = content.Add<CanvasGroup>(0.0F);
    // The exit button and the pop-up are both inside the content, so neither can be pressed until
    // PlayIntro has dimmed the background.
    self._content->SetInteractable(false);

    SceneObject& panel =
        AddPanel(content, "Popup", Centered({Sizes::DialogWidth, PanelHeight}, PopupTrack.Away));
    AddTitle(panel, StringIds::AllowTracking);
    AddLabel(panel, "Message", StringIds::AllowTrackingMessage, Fonts::Body,
             FromTop(Sizes::HeaderHeight, MessageHeight, Sizes::Padding));
    self.AddSettingsView(panel);
    AddButton(panel, "GoToSettings", StringIds::OpenSettings, Buttons::Primary,
              FromBottom(Sizes::Padding, Sizes::ButtonHeight, Sizes::Padding))
        .Clicked.Add(self, [&self] { self.OnGoToSettings.Raise(); });
    self._popup = panel;

    Button& exit = AddIconButton(content, "Exit", Icons::Close, Centered(Vec2(ExitSize), ExitTrack.Away));
    exit.Clicked.Add(self, [&self] { self.PlayOutro(); });
    self._exitButton = exit.Object();
    return canvas.Object();
}

void DefaultPopupView::SetApp(const std::string& icon, const std::string& name) {
    if (!icon.empty()) {
        _appIcon->SetSprite(Sprite(icon));
    }
    _appName->SetText(name);
}

void DefaultPopupView::AddSettingsView(SceneObject& panel) {
    constexpr float Margin = 22;
    constexpr float IconSize = 64;
    constexpr Vec2 ToggleSize{80, 44};
    constexpr float DotSize = 36;

    SceneObject& well = AddShape(panel, "Settings", Shapes::Well,
                                 FromTop(Sizes::HeaderHeight + MessageHeight, SettingsHeight, Sizes::Padding))
                            .Object();
    SceneObject& app = AddBox(well, "App", FromTop(Sizes::Gap, Sizes::RowHeight, Margin));
    _appIcon = AddPicture(app, "Icon", "icon", At(Anchor::Left, {}, Vec2(IconSize)));
    _appName =
        AddLabel(app, "Name", {}, Fonts::Heading.Aligned(Anchor::Left), Fill({.Left = IconSize + Margin}));

    SceneObject& setting = AddBox(well, "Setting", FromBottom(Sizes::Gap, Sizes::RowHeight, Margin));
    // The right inset keeps the label clear of the toggle: 80 + 22 = 102.
    AddLabel(setting, "Label", StringIds::AllowTracking, Fonts::Line.Aligned(Anchor::Left),
             Fill({.Right = ToggleSize.x + Margin}));
    _toggleBackground =
        AddShape(setting, "Toggle", Shapes::Pill, At(Anchor::Right, {}, ToggleSize), Colors::Night);
    _toggleDot = AddShape(_toggleBackground->Object(), "Dot", Shapes::Pill,
                          Centered(Vec2(DotSize), {-DotTravel, 0}), Colors::Ivory)
                     .Object();
}

void DefaultPopupView::OnStart() {
    Input::Capture(Object(), [this] { PlayOutro(); });
    Services::Mediator()->Listen<OnOrientationChanged>(*this, [this] { FitToScreen(); });
    FitToScreen();
    _intro = PlayIntro();
}

void DefaultPopupView::FitToScreen() const {
    // Only an upright phone matches the width. A phone of 1080 x 1920 does; the same phone on its
    // side, a square screen or a tablet matches the height.
    const bool isUprightPhone = Native::IsPhone() && Screen::Size().y > Screen::Size().x;
    MatchCanvas(*_canvas, isUprightPhone ? Side::Width : Side::Height);
}

// Each step waits for the one before: 0.5 s of dimming, 1 s of sliding, 0.5 s for the dot and then
// 0.5 s for the colour, 2.5 s in all. The buttons work from the start of the slide.
Task<> DefaultPopupView::PlayIntro() {
    const Task<> dimming = Played(Tweens::Fade(*_background, BackgroundAlpha, FadeSeconds));
    co_await dimming;
    _content->SetInteractable(true);
    const Task<> entrance = Slide(true);
    co_await entrance;
    const Task<> switching = Played(Tweens::MoveAnchored(*_toggleDot, {DotTravel, 0}, FadeSeconds));
    co_await switching;
    Tweens::Tint(*_toggleBackground, Colors::Positive, FadeSeconds).Unscaled();
}

Task<> DefaultPopupView::PlayOutro() {
    // The exit button and the captured input can both ask to leave. Only the first call goes on,
    // so OnExit is raised once.
    if (std::exchange(_isLeaving, true)) {
        co_return;
    }
    // Without this, an intro that is still waiting would go on to its next step and bring the
    // pop-up back in during the exit.
    _intro.Cancel();
    _content->SetInteractable(false);
    const Task<> departure = Slide(false);
    co_await departure;
    const Task<> clearing = Played(Tweens::Fade(*_background, 0, FadeSeconds));
    co_await clearing;
    OnExit.Raise();
}

Task<> DefaultPopupView::Slide(bool isEntering) const {
    const auto move = [isEntering](SceneObject& object, const Track& track) {
        // An exit may begin halfway through the entrance. The old movement has to end first, or
        // two tweens would pull the object to different places.
        Tweens::Cancel(object);
        return Played(Tweens::MoveAnchored(object, isEntering ? track.Home : track.Away, MoveSeconds)
                          .Eased(Ease::OutCubic));
    };
    Tweens::Cancel(*_content);
    Tweens::Fade(*_content, isEntering ? 1 : 0, FadeSeconds).Unscaled();
    move(*_exitButton, ExitTrack);
    // The pop-up's task stands for both movements, since they start together and last equally
    // long. The fade takes half that time.
    return move(*_popup, PopupTrack);
}

}  // namespace zezavedi::privacy
