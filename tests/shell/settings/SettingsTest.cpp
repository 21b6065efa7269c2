/*
 * Covers the settings screen and what is reached from it: options, themes, the legal page, and the
 * gradual reveal of the menu's pictures. Options and themes are changed by taps and then read back
 * after a relaunch or in another scene. The reveal tests compare the picture's cutoff with a count
 * of steps, first with a frame at every step and then in a still window that wakes only when
 * needed. The legal page is checked against a fake consent service whose regime changes between
 * visits.
 */
#include <functional>
#include <numeric>

#include <fmt/format.h>

#include "core/bus/Messages.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/graphics/rendering/SoftwarePainter.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"
#include "game/input/ClickerInput.h"
#include "shell/ShellTest.h"
#include "shell/menu/LayoutVessraMenu.h"
#include "shell/settings/Configurations.h"
#include "shell/settings/Settings.h"
#include "shell/themes/ThemePopup.h"
#include "support/FakeConsent.h"

namespace zezavedi::test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using ShellSettings = ShellTest;

TEST_F(ShellSettings, OptionsTakeEffectAtOnceAndSurviveARelaunch) {
    Launch();
    Tap("OpenSettings");
    std::vector<std::string> clips;
    // Listening starts after the settings are open, so the click that opened them is not counted.
    Audio::Started().Add(Scope, [&clips](const std::string& clip) { clips.push_back(clip); });
    const auto& announced = Collect<SoundStateChanged>();

    Tap("ScoreHint");
    // This tap turns the sound off, so neither it nor the two after it may click; the single clip
    // comes from ScoreHint.
    Tap("Sound");
    // Two taps bring the option back to where it was, which must also be what the relaunch finds.
    Tap("Matching");
    Tap("Matching");
    EXPECT_THAT(clips, ElementsAre("sounds/click.wav"));
    EXPECT_THAT(announced, ElementsAre(testing::Field(&SoundStateChanged::IsOn, false)));

    Relaunch();
    StartPreloader();
    // The collector has to be in place before the first frames run, as the stored sound state is
    // announced during them.
    const auto& atLaunch = Collect<SoundStateChanged>();
    Advance(0.2);
    const Configurations& options = *Configurations::Instance();
    EXPECT_FALSE(options.IsScoreHintEnabled());
    EXPECT_TRUE(options.IsHandMatchingTilesEnabled());
    EXPECT_THAT(atLaunch, ElementsAre(testing::Field(&SoundStateChanged::IsOn, false)));
}

TEST_F(ShellSettings, AChosenThemeShowsAtOnceAndInLaterScenes) {
    Launch();
    Tap("OpenSettings");
    Tap("Theme");
    // An open chooser bans the Mrec under its own name.
    EXPECT_THAT(Ads().ReasonsAgainst(AdType::Mrec), ElementsAre("ThemesPopup"));
    const std::vector<ThemeItemView*> items = Scenes::FindAll<ThemeItemView>();
    ASSERT_EQ(items.size(), ShippedThemes().size());

    // Relies on the items coming in the order of the shipped themes, so that item 2 stands for
    // theme 2.
    User.Tap(items[2]->Object());
    EXPECT_EQ(Ui::Find("Cloth").Image, "midnight");
    EXPECT_EQ(Ui::Find("Separator").Object->Get<Image>()->GetColor(),
              ShippedThemes()[2].SeparatorColorMainMenu);
    EXPECT_TRUE(Ui::Find("Badge").Object->IsWithin(items[2]->Object()));

    // The chooser goes with its scene, and must take its ban along.
    Scenes::Load("GameVessra");
    Advance(1);
    EXPECT_THAT(Ads().ReasonsAgainst(AdType::Mrec), IsEmpty());
    EXPECT_EQ(Ui::Find("Cloth").Image, "midnight");
    // A late asker gets the current theme from the bus without waiting for another change.
    EXPECT_EQ(Bus().TryRequest<ThemeUpdatedEvent>()->ThemeData, ShippedThemes()[2]);
}

TEST_F(ShellSettings, AThemeIndexOutsideTheListMeansTheFirstTheme) {
    for (const int index : {-1, 99}) {
        Relaunch();
        // Written between the relaunch and the launch, so that the launch reads it. The two values
        // lie on either side of the valid range.
        Preferences::SetInt("CurrentLayoutVessra", index);
        Launch();
        EXPECT_EQ(Ui::Find("Cloth").Image, "felt");
        EXPECT_EQ(Bus().TryRequest<ThemeUpdatedEvent>()->ThemeData, ShippedThemes()[0]);
        // The same fallback must hold for a switch at run time, which has to leave 0 as the
        // current layout and not the index it was given.
        Scenes::Find<LayoutVessra>()->SwitchBackgroundTo(index);
        EXPECT_EQ(LayoutVessra::CurrentLayout(), 0);
    }
}

TEST_F(ShellSettings, TheThemeChooserKeepsTapsOffTheTable) {
    LaunchIntoMatch();
    Tap("OpenSettings");
    Tap("Theme");
    EXPECT_TRUE(ClickerInput::Instance()->DisableField());
    // Back raises a question over the chooser. Answering it must not free the table, because the
    // chooser below is still open.
    PressBack();
    Tap("Continue");
    EXPECT_TRUE(ClickerInput::Instance()->DisableField());
    Tap("Close");
    EXPECT_FALSE(ClickerInput::Instance()->DisableField());
    EXPECT_EQ(Navigation(), ScreensZezavedi::Game);
}

TEST_F(ShellSettings, APictureIsRevealedAtOneSpeedAndThenTheMenuIsStill) {
    Launch();
    Image& picture = *Scenes::Find<LayoutVessraMenu>()->Modes[0].Picture;
    // The launch has already begun this reveal, as the next test shows by never asking for it.
    // Asking again must not double the speed: 100 frames take off 0.1, not 0.2.
    CrayonMaterialAnimation::Instance()->AnimateMaterial(&picture);
    const float before = picture.Cutoff();
    RunFrames(100);
    EXPECT_NEAR(before - picture.Cutoff(), 0.1, 1e-4);

    // At about 0.001 a frame, these 11 seconds would go well below 0.34 if the reveal did not stop
    // there.
    Advance(11);
    EXPECT_NEAR(picture.Cutoff(), 0.34, 0.002);
    // Clears what the reveal left behind, so that the check after the five frames sees new
    // requests alone.
    Screen::TakeInvalidation();
    RunFrames(5);
    EXPECT_FALSE(Screen::TakeInvalidation());
}

// A still window sleeps through the steps that show nothing, and the frame that wakes it takes them all.
TEST_F(ShellSettings, ARevealThatTheWindowSleepsThroughEndsWhereAFrameEverySixtiethEndsIt) {
    Launch();
    const Image& picture = *Scenes::Find<LayoutVessraMenu>()->Modes[0].Picture;
    float last = picture.Cutoff();
    int steps = 0;
    // Subtracts step by step, as floats round at every subtraction; a single multiplication could
    // differ in the last bits and fail the exact comparison below. The last step may end slightly
    // under the minimum.
    for (; last > CrayonMaterialAnimation::min; ++steps) {
        last -= CrayonMaterialAnimation::speed;
    }
    // Its last steps show nothing, so no frame is due for them: the still run's last frame takes them.
    const int wakeUps = RunStill(15);
    EXPECT_EQ(picture.Cutoff(), last);
    // Waking at every step would reach the same cutoff, so the number of wake-ups is what shows
    // that the window slept.
    EXPECT_LT(wakeUps, steps / 2);
}

TEST_F(ShellSettings, ARevealThatATimerStartsInAStillWindowIsDrawnAtEveryStepThatShows) {
    Launch();
    // Lets the launch's own reveal finish, so that the window is still when the timer fires.
    Advance(12);
    Image& picture = *Scenes::Find<LayoutVessraMenu>()->Modes[0].Picture;
    picture.SetCutoff(1);
    Tweens::After(picture, 1, [&picture] { CrayonMaterialAnimation::Instance()->AnimateMaterial(&picture); });
    int drawn = 0;
    RunStill(2, [&drawn](bool hasChanged) { drawn += hasChanged ? 1 : 0; });
    // The timer takes one of the two seconds, which leaves about 60 steps; two steps of slack
    // allow for the frame in which it starts.
    EXPECT_NEAR(picture.Cutoff(), 1 - 60 * CrayonMaterialAnimation::speed,
                2 * CrayonMaterialAnimation::speed);
    EXPECT_GT(drawn, 30);
}

// A still window goes on showing the last picture that it drew, which must be that of the reveal's last step.
TEST_F(ShellSettings, ARevealThatEndsInAStillWindowShowsTheLookOfItsLastStep) {
    for (const float windowShare : {0.5F, 0.75F}) {
        SCOPED_TRACE(fmt::format("in a window of {} of the screen", windowShare));
        Relaunch();
        Launch();
        const glm::ivec2 size(Screen::Size() * windowShare);
        SoftwarePainter painter;
        Renderer renderer(painter);
        renderer.DrawFrame(size);
        RunStill(15, [&](bool hasChanged) {
            // Draws as a real window would, only on a change or when the renderer asks for more. A
            // skipped last step would therefore stay visible.
            if (hasChanged || renderer.NeedsAnotherFrame()) {
                renderer.DrawFrame(size);
            }
        });
        for (const LayoutVessraMenu::ModeEntry& mode : Scenes::Find<LayoutVessraMenu>()->Modes) {
            // A reveal that is still running would make the comparison say nothing about its last
            // step.
            ASSERT_LE(mode.Picture->Cutoff(), CrayonMaterialAnimation::min);
        }
        SoftwarePainter freshPainter;
        Renderer(freshPainter).DrawFrame(size);
        const std::vector<Texel>& shown = painter.Surface().Texels;
        const std::vector<Texel>& fresh = freshPainter.Surface().Texels;
        // Must hold before the sum below, which walks the second range by the length of the first.
        ASSERT_EQ(shown.size(), fresh.size());
        // Counts the pixels that differ: each unequal pair adds 1.
        EXPECT_EQ(std::inner_product(shown.begin(), shown.end(), fresh.begin(), 0, std::plus<>(),
                                     std::not_equal_to<>()),
                  0)
            << "pixels differ from a fresh drawing";
    }
}

TEST_F(ShellSettings, TheLegalPageOffersTheEntryOfTheConsentRegime) {
    Launch();
    auto& consent = PerLaunch<FakeConsent>();
    consent.IsGiven = true;
    // Replaces the consent service after the launch, so the page has to look it up when it opens.
    Services::Assign<IConsent>(&consent);
    Tap("OpenSettings");

    consent.Regime = ConsentType::TargetedAds;
    Tap("Legal");
    EXPECT_FALSE(Ui::Sees("ConsentForm"));
    const Toggle& shown = *Ui::Find("TargetedAds/Switch").Object->Get<Toggle>();
    EXPECT_TRUE(shown.IsOn());
    // The page is still open here, so its switch has to follow the change without being opened
    // again.
    consent.WithdrawConsent();
    EXPECT_FALSE(shown.IsOn());
    Tap("Close");

    consent.Regime = ConsentType::Ump;
    Tap("Legal");
    EXPECT_FALSE(Ui::Sees("TargetedAds"));
    Tap("ConsentForm");
    EXPECT_EQ(consent.FormsShown, 1);
}

TEST_F(ShellSettings, TheLegalPageOpensTheConfiguredLinks) {
    Launch();
    Tap("OpenSettings");
    Tap("Legal");
    // Without a regime set by the test, neither consent entry is offered.
    EXPECT_FALSE(Ui::Sees("ConsentForm") || Ui::Sees("TargetedAds"));
    Tap("Terms");
    Tap("Privacy");
    EXPECT_THAT(Calls.To("Application"),
                ElementsAre(testing::HasSubstr("/terms"), testing::HasSubstr("/privacy")));
}

}  // namespace
}  // namespace zezavedi::test
