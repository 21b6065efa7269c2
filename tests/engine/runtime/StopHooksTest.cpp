#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"

namespace zezavedi::test {
namespace {

// What starts later may use what was there before it, as a signal handler may use the threads that it hands
// its signals on to: each is stopped before what it uses.
TEST(StopHooks, RunInTheReverseOfTheOrderTheyWereAddedIn) {
    std::vector<int> stopped;
    {
        const Engine engine({});
        for (int hook = 1; hook <= 3; ++hook) {
            Engine::AddStopHook([&stopped, hook] { stopped.push_back(hook); });
        }
    }
    EXPECT_THAT(stopped, testing::ElementsAre(3, 2, 1));
}

}  // namespace
}  // namespace zezavedi::test
