/*
 * Drives tweens with fixed steps of time and checks their values, the order of their callbacks and
 * the status of their tasks. Tweens belong either to a scene object, an image or a canvas group,
 * or to the fixture's Scope, and that owner decides what cancels them. Final values are mostly
 * compared exactly, because a finished tween must land on its target without rounding, while
 * values on the way get a tolerance.
 */
#include "engine/async/Wait.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using TweenTest = EngineTest;

// One frame of a second covers every due time. The delayed value tween ends at 0.25 + 0.25 = 0.5,
// level with c but created earlier, so b comes first. The cancelling callback is due at 0.6 and
// must take effect within the same frame, before x at 0.7.
TEST_F(TweenTest, ALongFrameCompletesThemInDueOrderWithTiesInCreationOrder) {
    std::string order;
    const auto note = [&order](char name) { return [&order, name] { order += name; }; };
    Tweens::After(Scope, 0.8F, note('d'));
    Tweens::Value(Scope, 0, 1, 0.25F, [](float) {}).Delayed(0.25F).Then(note('b'));
    Tweens::After(Scope, 0.5F, note('c'));
    Tweens::After(Scope, 0, note('a'));
    const Tween overtaken = Tweens::After(Scope, 0.7F, note('x'));
    Tweens::After(Scope, 0.6F, [overtaken] { overtaken.Cancel(); });
    TheEngine->RunFrame(1);
    EXPECT_EQ(order, "abcd");
}

TEST_F(TweenTest, AMoveStartsFromWhereTheObjectIsAfterTheDelayAndEndsExactlyEvenWhenInactive) {
    SceneObject& object = SceneObject::Create("tile");
    object.SetActive(false);
    const Task<> arrival = Tweens::MoveLocal(object, {1.3F, 0, 0}, 0.4F).Delayed(0.1F).Completion();
    // Moved after the tween was made but before its delay is over, so the start is 0.3. At 0.3
    // seconds, 0.2 of the 0.4 have run, which gives 0.3 + 0.5 * 1.0 = 0.8.
    object.SetLocalPosition({0.3F, 0, 0});
    Advance(0.3);
    EXPECT_NEAR(object.LocalPosition().x, 0.8, 1e-4);
    Advance(0.2);
    EXPECT_EQ(object.LocalPosition().x, 1.3F);
    EXPECT_EQ(arrival.Status(), TaskStatus::Succeeded);
}

TEST_F(TweenTest, ARotationTakesTheShorterWayAndAPingPongComesBack) {
    SceneObject& object = SceneObject::Create("tile");
    // From 0 to 270 the shorter way is 90 backwards, so three quarters of it lead to 360 - 67.5 =
    // 292.5.
    Tweens::RotateLocal(object, 270, 1);
    // The 2 counts single legs: 0.5 seconds up to 3 and 0.5 back to 1. At 0.75 the scale is
    // halfway back, at 2.
    Tweens::Scale(object, 3, 0.5F).Looped(LoopMode::PingPong, 2);
    Advance(0.75);
    EXPECT_NEAR(object.LocalRotation(), 292.5, 1e-2);
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-3);
    Advance(0.25);
    EXPECT_EQ(object.LocalRotation(), 270);
    EXPECT_EQ(object.LocalScale().x, 1);
}

TEST_F(TweenTest, EachKindEndsOnItsTargetAndAnUnscaledOneIgnoresTheTimeScale) {
    SceneObject& object = SceneObject::Create("panel");
    Image& image = object.Add<Image>();
    CanvasGroup& group = object.Add<CanvasGroup>();
    Tweens::MoveAnchored(object, {30, 40}, 1).Eased(Ease::OutBack);
    Tweens::Resize(object, {50, 60}, 1).Eased(Ease::InOutCubic);
    Tweens::Tint(image, Color::Black(), 1).Eased(Ease::OutQuart);
    Tweens::Fade(group, 0.25F, 1).Eased(Ease::InBack);
    float unscaled = 0;
    Tweens::Value(Scope, 0, 1, 1, [&unscaled](float now) { unscaled = now; }).Unscaled();

    Time::SetScale(0.5F);
    Advance(1);
    EXPECT_EQ(unscaled, 1);
    // At half scale these tweens are halfway through. OutBack has already passed its target there,
    // at about 1.09 of the way, so the position differs from the target without being short of it.
    EXPECT_NE(object.AnchoredPosition(), Vec2(30, 40));
    Advance(1);
    EXPECT_EQ(object.AnchoredPosition(), Vec2(30, 40));
    EXPECT_EQ(object.SizeDelta(), Vec2(50, 60));
    EXPECT_EQ(image.GetColor(), Color::Black());
    EXPECT_EQ(group.Alpha(), 0.25F);
}

TEST_F(TweenTest, CancellingReachesWhatItNamesAndNothingElse) {
    SceneObject& cancelled = SceneObject::Create("cancelled");
    SceneObject& destroyed = SceneObject::Create("destroyed");
    const Task<> first = Tweens::Scale(cancelled, 2, 1).Completion();
    const Task<> second = Tweens::Scale(destroyed, 2, 1).Completion();
    const Tween other = Tweens::After(Scope, 1, [] { FAIL(); });
    // Shielded tweens and plain waits must outlive CancelAll, while the tween above would fail the
    // test if its callback ran.
    const Task<> shielded = Tweens::Shielded(Tweens::After(Scope, 1, [] {})).Completion();
    const Task<> timer = Wait::Seconds(1);

    Tweens::Cancel(cancelled);
    destroyed.Destroy();
    RunFrames();
    EXPECT_EQ(first.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(second.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(other.IsRunning());

    Tweens::CancelAll();
    Advance(1);
    EXPECT_EQ(shielded.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(timer.Status(), TaskStatus::Succeeded);
}

TEST_F(TweenTest, APausedTweenLosesNoTime) {
    float value = 0;
    // Paused before any time has passed. If the five seconds counted, the value would stand at 10
    // instead of 5 after the last half second.
    Tweens::Value(Scope, 0, 10, 1, [&value](float now) { value = now; }).Pause();
    Advance(5);
    Tweens::ResumeAll();
    Advance(0.5);
    EXPECT_NEAR(value, 5, 1e-3);
}

TEST(EaseTest, EachCurveHasItsShape) {
    // The Back curves leave the range of 0 to 1 on purpose. Others follow by hand: OutCubic at 0.5
    // is 1 - 0.5^3 = 0.875, and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InBack, 0.5F, -0.0877F},     {Ease::OutBack, 0.5F, 1.0877F},
        {Ease::InOutBack, 0.25F, -0.0997F}, {Ease::InOutBack, 0.75F, 1.0997F},
        {Ease::OutCubic, 0.5F, 0.875F},     {Ease::InOutCubic, 0.25F, 0.0625F},
        {Ease::InOutCubic, 0.75F, 0.9375F}, {Ease::OutQuart, 0.5F, 0.9375F},
    };
    for (const auto& [ease, progress, expected] : cases) {
        EXPECT_NEAR(ApplyEase(ease, progress), expected, 1e-4)
            << static_cast<int>(ease) << " at " << progress;
    }
}

}  // namespace
}  // namespace zezavedi::test
