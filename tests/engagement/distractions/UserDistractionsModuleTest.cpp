/*
 * Queues popups by priority and lets each turn offer them to the user from the highest down until
 * one shows. `Popup` builds actions that write their names to `Offers`, which gives the order in
 * which they were asked, while `LogOfDistractions` gives what is still queued. Actions are matched
 * by owner and name, and they leave the queue when shown, when dequeued or when their owner ends.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engagement/distractions/UserDistractionsModule.h"

namespace zezavedi::test {
namespace {

class UserDistractionsModuleTest : public testing::Test {
protected:
    /// An action that notes its name in `Offers` and gives a fixed answer.
    DistractionAction Popup(std::string name, bool shows) {
        return {Scope, name, [this, name, shows] {
                    Offers += name;
                    return shows;
                }};
    }

    Owner Scope;
    engagement::UserDistractionsModule Queue;
    std::string Offers;
};

TEST_F(UserDistractionsModuleTest, ATakenPriorityIsRaisedSoThatTheLaterRequestWins) {
    constexpr int Highest = std::numeric_limits<int>::max();
    // c asks for 0, finds 0 and 1 taken and ends at 2. e finds the highest int taken by d and gets
    // 2147483648, so the queue must keep priorities in a type wider than int.
    for (const auto& [name, priority] :
         {std::pair{"a", 0}, {"b", 1}, {"c", 0}, {"d", Highest}, {"e", Highest}}) {
        Queue.EnqueueDistraction(Popup(name, true), priority);
    }
    EXPECT_EQ(Queue.LogOfDistractions(),
              "Priority: 2147483648 Name: e\nPriority: 2147483647 Name: d\n"
              "Priority: 2 Name: c\nPriority: 1 Name: b\nPriority: 0 Name: a\n");
}

TEST_F(UserDistractionsModuleTest, EachTurnShowsOnePopupAndThoseThatDeclineStayQueued) {
    Queue.EnqueueDistraction(Popup("a", false), 3);
    Queue.EnqueueDistraction(Popup("b", true), 2);
    Queue.EnqueueDistraction(Popup("c", true), 1);
    // a declines in every turn and is asked again in the next, while b and c each leave once
    // shown. The third turn therefore asks a alone and shows nothing.
    for (int turn = 0; turn < 3; ++turn) {
        Queue.DistractUser();
        Offers += "|";
    }
    EXPECT_EQ(Offers, "ab|ac|a|");
}

TEST_F(UserDistractionsModuleTest, ARequestLeavesWithAnEqualActionOrWithItsOwner) {
    Owner other;
    Queue.EnqueueDistraction(Popup("a", true), 0);
    Queue.EnqueueDistraction(Popup("a", true), 0);
    Queue.EnqueueDistraction({other, "a", []() -> bool { throw std::logic_error("Its owner has ended."); }},
                             5);

    // This action answers differently from the queued ones, but its owner and name are the same,
    // so it removes both of them. The one of the same name that belongs to `other` stays.
    Queue.DequeueDistraction(Popup("a", false));
    EXPECT_EQ(Queue.LogOfDistractions(), "Priority: 5 Name: a\n");

    // Renewing the owner ends what was bound to it; if the action still ran, its exception would
    // fail the test.
    other.Renew();
    Queue.DistractUser();
    EXPECT_EQ(Queue.LogOfDistractions(), "");
}

TEST_F(UserDistractionsModuleTest, AnActionMayHandItsPlaceToAnotherRequest) {
    const auto handOver = [this] {
        // No function is needed to find a request. Since "first" leaves before "second" comes,
        // priority 0 is free and isn't raised to 1. The true returned afterwards must not remove
        // the newcomer, nor may it run in the same turn.
        Queue.DequeueDistraction({Scope, "first", {}});
        Queue.EnqueueDistraction(Popup("second", true), 0);
        return true;
    };
    Queue.EnqueueDistraction({Scope, "first", handOver}, 0);

    Queue.DistractUser();

    EXPECT_EQ(Offers, "");
    EXPECT_EQ(Queue.LogOfDistractions(), "Priority: 0 Name: second\n");
}

}  // namespace
}  // namespace zezavedi::test
