/*
 * Checks what Engine::SecondsUntilDue answers for timers, tweens, tasks and input: infinity when
 * nothing is waiting, 0 when a frame is needed at once, and otherwise the unscaled seconds left.
 * Each case has to begin with an idle engine, so frames are run between cases to use up what the
 * last one left.
 */
#include <limits>

#include "engine/async/MainThread.h"
#include "engine/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using SecondsUntilDueTest = EngineTest;

constexpr double Never = std::numeric_limits<double>::infinity();

TEST_F(SecondsUntilDueTest, TimersAreDueWhenTheyEndOnTheUnscaledClockAndMovingTweensAtOnce) {
    struct Case {
        std::string_view What;
        std::function<void(const Owner&)> Start;
        double Expected;
    };
    // Expected values count from half a second after the start. A timer of 2 has 1.5 left; at half
    // speed only 0.25 of it has passed, and the other 1.75 take 1.75 / 0.5 = 3.5 real seconds.
    const std::vector<Case> cases = {
        {"nothing", [](const Owner&) {}, Never},
        {"a timer", [](const Owner& owner) { Tweens::After(owner, 2, [] {}); }, 1.5},
        {"a timer at half speed",
         [](const Owner& owner) {
             Tweens::After(owner, 2, [] {});
             Time::SetScale(0.5F);
         },
         3.5},
        {"an unscaled timer at half speed",
         [](const Owner& owner) {
             Tweens::After(owner, 2, [] {}).Unscaled();
             Time::SetScale(0.5F);
         },
         1.5},
        {"a timer with time stopped",
         [](const Owner& owner) {
             Tweens::After(owner, 2, [] {});
             Time::SetScale(0);
         },
         Never},
        {"a paused timer", [](const Owner& owner) { Tweens::After(owner, 2, [] {}).Pause(); }, Never},
        {"a delayed tween",
         [](const Owner& owner) { Tweens::Value(owner, 0, 1, 5, [](float) {}).Delayed(1); }, 0.5},
        {"a moving tween", [](const Owner& owner) { Tweens::Value(owner, 0, 1, 5, [](float) {}); }, 0},
        {"a task's wait", [](const Owner&) { (void)Wait::UnscaledSeconds(3); }, 2.5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        const Owner owner;
        test.Start(owner);
        Advance(0.5);
        // Infinity is compared for equality, because EXPECT_NEAR would subtract infinity from
        // infinity, which gives no number.
        if (test.Expected == Never) {
            EXPECT_EQ(Engine::SecondsUntilDue(), Never);
        } else {
            EXPECT_NEAR(Engine::SecondsUntilDue(), test.Expected, 1e-4);
        }
        Time::SetScale(1);
        Tweens::Cancel(owner);
        // A cancelled timer makes a frame due, as the test below shows, so frames have to run
        // before the next case.
        RunFrames(2);
    }
}

TEST_F(SecondsUntilDueTest, WorkThatWaitsForTheNextFrameMakesItDueAtOnce) {
    const std::vector<std::pair<std::string_view, Action>> cases = {
        {"posted work", [] { MainThread::Post([] {}); }},
        {"a task awaiting the next frame", [] { (void)Wait::NextFrame(); }},
        {"input", [] { InputFeed::Back(); }},
        {"a timer that was cancelled", [] { Tweens::After(LaunchOwner(), 2, [] {}).Cancel(); }},
    };
    for (const auto& [what, start] : cases) {
        SCOPED_TRACE(what);
        RunFrames(2);
        ASSERT_EQ(Engine::SecondsUntilDue(), Never);
        start();
        EXPECT_EQ(Engine::SecondsUntilDue(), 0);
        RunFrames(1);
        // One frame has to use up the work, or an idle game would go on drawing frames.
        EXPECT_EQ(Engine::SecondsUntilDue(), Never);
    }
}

}  // namespace
}  // namespace zezavedi::test
