/*
 * Schedules the whole entrance at start and leaves the rest to delayed calls and tweens. Each
 * picture stays hidden and fully cut off until its delay ends, and then joins the list of the
 * shared crayon animation. That animation lowers the cut-off in its updates, drops a picture at
 * the minimum, and after each update plans the next frame that will show a change. The names and
 * the foot buttons run on timers of their own and share no state with it.
 */
#include "shell/menu/LayoutVessraMenu.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/util/text/Unicode.h"
#include "engine/async/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/notch/ScreenShape.h"

namespace zezavedi::game {
namespace {

// In seconds, matched by index to Modes, so a further mode needs a further delay here.
constexpr std::array ModeDelays{0.0F, 0.5F, 0.9F};
constexpr float SecondsPerCharacter = 0.06F;
constexpr float FirstButtonDelay = 0.5F;
constexpr float ButtonInterval = 0.1F;
constexpr float ButtonSeconds = 0.75F;

}  // namespace

void CrayonMaterialAnimation::AnimateMaterial(Image* image) {
    if (image == nullptr) {
        return;
    }
    image->SetEnabled(true);
    // A picture listed twice would be stepped twice in every frame and appear at double speed.
    if (std::ranges::none_of(_revealing, [image](const Ref<Image>& listed) { return listed == image; })) {
        _revealing.emplace_back(image);
    }
    // A timer calls this after the update, and a window that the timer woke would otherwise sleep again.
    KeepFramesComing();
}

void CrayonMaterialAnimation::Update() {
    // Runs before the loop below, which dereferences each entry without a check.
    std::erase_if(_revealing, [](const Ref<Image>& image) { return !image || image->Cutoff() <= min; });
    // A frame that ends a sleep stands for all the frames that a phone would have run meanwhile.
    const int steps =
        Time::SleptDelta() > 0
            ? std::max(1, static_cast<int>(std::lround(Time::UnscaledDelta() * Time::TargetFrameRate())))
            : 1;
    for (const Ref<Image>& image : _revealing) {
        // After a sleep of 0.2 s at a target of 60 frames a second, steps is 12. The test before
        // each step lets the cut-off pass the minimum by less than one step, however long the
        // sleep was.
        for (int step = 0; step < steps && image->Cutoff() > min; ++step) {
            image->SetCutoff(image->Cutoff() - speed);
        }
    }
    KeepFramesComing();
}

std::optional<int> CrayonMaterialAnimation::FramesUntilSeen() const {
    constexpr int Unseen = INT_MAX;
    std::optional<int> soonest;
    for (const Ref<Image>& image : _revealing) {
        if (!image || image->Cutoff() <= min) {
            continue;
        }
        int frames = 1;
        // Walks through the coming steps until one looks different from the step before it. If
        // three steps look alike and the fourth does not, frames ends at 4. The walk also stops on
        // reaching the soonest count found so far, since this picture can no longer beat it.
        for (float cutoff = image->Cutoff(), next = cutoff - speed;
             image->CutsAlike(cutoff, next) && frames < soonest.value_or(Unseen);
             cutoff = next, next -= speed, ++frames) {
            // The picture reaches its minimum without another visible change, so it asks for no
            // wake-up.
            if (next <= min) {
                frames = Unseen;
                break;
            }
        }
        if (frames != Unseen) {
            soonest = std::min(frames, soonest.value_or(frames));
        }
    }
    return soonest;
}

void CrayonMaterialAnimation::KeepFramesComing() {
    const std::optional<int> frames = FramesUntilSeen();
    // The pending wake-up was counted from an earlier state, so it goes before a new one is set.
    _wake.Cancel();
    if (frames == 1) {
        MainThread::RequestFrame();
    } else if (frames) {
        const float seconds = static_cast<float>(*frames) / static_cast<float>(Time::TargetFrameRate());
        // The callback is empty because the timer is there to bring a frame, in which Update takes
        // the steps.
        _wake = Tweens::After(*this, seconds, [] {}).Unscaled();
    }
}

void LayoutVessraMenu::OnStart() {
    LayoutVessra::OnStart();
    for (std::size_t index = 0; index < Modes.size(); ++index) {
        Reveal(*Modes[index].Picture, ModeDelays[index]);
        Type(*Modes[index].Name, ModeDelays[index]);
    }
    PopUpFootButtons();
    BridgeGameLib::Instance()->EnableBottomBanner();
}

void LayoutVessraMenu::Reveal(Image& picture, float delay) {
    picture.SetEnabled(false);
    picture.SetCutoff(1);
    Tweens::After(picture, delay,
                  [&picture] { CrayonMaterialAnimation::Instance()->AnimateMaterial(&picture); });
}

void LayoutVessraMenu::Type(Label& label, float delay) {
    const std::string text = label.Text();
    label.SetText({});
    for (std::string_view rest = text; !rest.empty(); delay += SecondsPerCharacter) {
        TakeCodePoint(rest);
        // Each timer holds its whole prefix, cut after a complete code point, so a character of
        // several bytes is not split. With a delay of 0.5, three characters appear at 0.5, 0.56
        // and 0.62 s.
        Tweens::After(label, delay,
                      [&label, typed = text.substr(0, text.size() - rest.size())] { label.SetText(typed); });
    }
}

void LayoutVessraMenu::PopUpFootButtons() {
    const Vec2 scale = IsTallScreen() ? TallFootButtonScale : Vec2(1);
    float delay = FirstButtonDelay;
    for (const Ref<Image>& button : buttons_foot) {
        button->Object().SetLocalScale(0);
        button->SetAlpha(0);
        // OutBack overshoots the target before it settles, which gives the pop. The first three
        // buttons start at 0.5, 0.6 and 0.7 s.
        Tweens::Scale(button->Object(), scale, ButtonSeconds).Delayed(delay).Eased(Ease::OutBack);
        Tweens::Fade(*button, 1, ButtonSeconds).Delayed(delay).Eased(Ease::OutBack);
        delay += ButtonInterval;
    }
}

}  // namespace zezavedi::game
