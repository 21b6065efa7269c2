/*
 * Checks how the history of the bus is turned into text for the debug pages. The fixture sends
 * three messages at set-up, and each test then changes the options of the formatter and reads the
 * whole history or just the IMove family. Messages come in order of time, or under one heading per
 * type when grouped. A search narrows the messages, while the listing of listened types is a
 * separate addition.
 */
#include "core/bus/Mediator.h"
#include "core/description/Secret.h"
#include "debug/history/MediatorDataFormatter.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

// Marks a family: AppendData picks out the messages whose types derive from it.
struct IMove {};
ZZ_RECORD(IMove, (), ());

struct DrawEvent : IHistoryTracked, IMove {
    int Count = 0;
    Secret Token;
};
ZZ_RECORD(DrawEvent, (IHistoryTracked, IMove), (Count, Token));

struct NamedEvent : IHistoryTracked, ICustomNameable, ICustomDataExposing {
    static std::string CustomName() { return "draw_offered"; }
    static std::string Data() { return "by the computer"; }
};
ZZ_RECORD(NamedEvent, (IHistoryTracked, ICustomNameable, ICustomDataExposing), ());

// Not tracked and never sent, so it can show up only as a type that is listened to.
struct PassEvent : IMove {};
ZZ_RECORD(PassEvent, (IMove), ());

class MediatorDataFormatterTest : public EngineTest {
protected:
    MediatorDataFormatterTest() {
        // The messages go out at 0, 1.5 and 2.5 seconds. The times are cut to whole seconds and so
        // read 00, 01 and 02.
        Bus.Send(DrawEvent{.Count = 1, .Token = Secret("key")});
        Advance(1.5);
        Bus.Send(NamedEvent{});
        Advance(1);
        Bus.Send(DrawEvent{.Count = 2});
    }

    std::string All() const {
        // The leftover word is missing from the expected texts, which shows that the formatter
        // replaces the content instead of adding to it.
        std::string text = "stale";
        Formatter.AppendAllMediatorData(text);
        return text;
    }

    std::string Moves() const {
        std::string text = "stale";
        Formatter.AppendData<IMove>(text);
        return text;
    }

    Mediator Bus;
    // The word given here is cut from the names shown, so DrawEvent reads Draw.
    MediatorDataFormatter Formatter{Bus, {"Event"}};
};

TEST_F(MediatorDataFormatterTest, GoesByTimeOrByNameWithOrWithoutData) {
    EXPECT_EQ(All(),
              "<b>Draw</b>\n-12:00:00\n\n<b>draw_offered</b>\n-12:00:01\n\n<b>Draw</b>\n-12:00:02\n\n");
    Formatter.ShouldGroupByType = true;
    Formatter.ShouldLogEventData = true;
    EXPECT_EQ(All(),
              "<b>Draw</b>\n-12:00:00\n--Count: 1\n--Token: ********\n-12:00:02\n--Count: 2\n--Token: \n\n"
              "<b>draw_offered</b>\n-12:00:01\n--<i>by the computer</i>\n\n");
}

TEST_F(MediatorDataFormatterTest, TheSearchNeedsEveryPartInTheUnfilteredName) {
    // Case is ignored, and a space after a comma is dropped but one at the start counts. Event
    // still matches although it is cut from the display, while a custom name replaces the class
    // name in the search too.
    const std::pair<const char*, int> messagesFound[] = {{"DRAW", 3},     {"draw, event", 2}, {",", 3},
                                                         {"offered,", 1}, {" draw", 0},       {"Named", 0}};
    for (const auto& [search, expected] : messagesFound) {
        Formatter.SearchFilter = search;
        const std::string text = All();
        // With data switched off, each message found adds exactly one dash, the one before its
        // time.
        EXPECT_EQ(std::count(text.begin(), text.end(), '-'), expected) << search;
    }
}

TEST_F(MediatorDataFormatterTest, AFamilyListsItsOwnMessagesAndListenedTypes) {
    Bus.Listen<DrawEvent>(Scope, [] {});
    Bus.Listen<NamedEvent>(Scope, [] {});
    Bus.Listen<PassEvent>(Scope, [] {});
    Formatter.SearchFilter = "offered";
    EXPECT_EQ(Moves(), "No events of type IMove found.\n");

    Formatter.ShowAllExistingEvents = true;
    // The search fits neither type, yet both are listed, so it does not apply to this listing.
    // NamedEvent is listened to as well but is no IMove.
    EXPECT_EQ(Moves(), "<color=red>[+]Draw</color>\n<color=red>[-]Pass</color>\n");
    Formatter.SearchFilter = "";
    Formatter.ShouldGroupByType = true;
    // Draw now has messages to show and gets a green heading, so it is not repeated in red.
    EXPECT_EQ(Moves(),
              "<b><color=green>Draw</color></b>\n-12:00:00\n-12:00:02\n\n<color=red>[-]Pass</color>\n");
}

}  // namespace
}  // namespace zezavedi::test
