/*
 * Exercises a message bus through a fixture whose listeners append to one shared string, so the
 * order and number of calls can be read off as text. Messages go out through Score or straight
 * through the bus, and History reads back what the bus has kept. Listeners and responders are
 * registered under an Owner, and renewing that owner ends its listeners. The tests cover changes
 * made during a send, the age limit of the history, sends from another thread, and requests with
 * one or several responders.
 */
#include <thread>

#include "core/bus/Mediator.h"
#include "core/bus/Messages.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct IScoring : IHistoryTracked {};
ZZ_RECORD(IScoring, (IHistoryTracked), ());

struct Scored : IScoring, ICustomNameable {
    int Points = 0;
    std::string CustomName() const { return std::to_string(Points) + " points"; }
};
ZZ_RECORD(Scored, (IScoring, ICustomNameable), (Points));

// Unlike Scored, this has no IHistoryTracked base, so the bus keeps no history of it.
struct Knocked {
    int Times = 0;
};
ZZ_RECORD(Knocked, (), (Times));

struct IWatcher {
    virtual ~IWatcher() = default;
    virtual void OnScored(const Scored& scored) = 0;
    virtual void OnKnocked(Knocked knocked) = 0;
};

class MediatorTest : public EngineTest, public IWatcher {
protected:
    void OnScored(const Scored& scored) override { Heard += std::to_string(scored.Points); }
    // Writes one mark for each time: Knocked{2} adds "!!", and a default Knocked adds nothing.
    void OnKnocked(Knocked knocked) override { Heard += std::string(knocked.Times, '!'); }

    // The callback keeps the bare pointer, so the text must outlive the listener; string literals
    // do.
    auto Note(const char* text) {
        return [this, text] { Heard += text; };
    }

    auto NotePoints() {
        return [this](const Scored& scored) { OnScored(scored); };
    }

    void Score(int points) { Bus.Send(Scored{.Points = points}); }

    // With the default order the oldest message comes first: scores 1, 2, 3 give {1, 2, 3}, while
    // Ascending gives {3, 2, 1}.
    std::vector<int> History(CallOrder order = CallOrder::Descending) {
        std::vector<int> points;
        for (const Scored& scored : Bus.TryGetHistoryOf<Scored>(order)) {
            points.push_back(scored.Points);
        }
        return points;
    }

    Mediator Bus;
    std::string Heard;
};

// The exception reaches the sender, "c" is never called, and the message leaves no trace in the
// history.
TEST_F(MediatorTest, AListenerThatThrowsStopsTheSendAndTheRecording) {
    Bus.Listen<Scored>(Scope, Note("a"));
    Bus.Listen<Scored>(Scope, [] { throw std::runtime_error("b"); });
    Bus.Listen<Scored>(Scope, Note("c"));

    EXPECT_THROW(Score(5), std::runtime_error);
    EXPECT_EQ(Heard, "a");
    EXPECT_THAT(History(), IsEmpty());
}

TEST_F(MediatorTest, ListenersEndOneByOneOrWithTheirOwner) {
    Owner other;
    Bus.Listen<Knocked>(Scope, Note("a"));
    Bus.Listen<Knocked>(other, Note("b"));
    Bus.Listen<Knocked>(Scope, Note("c"));
    Bus.Send(Knocked{});
    // Takes away just the latest listener of that owner, here "c". The three sends therefore add
    // "abc", "ab" and, once the other owner is renewed, "a".
    Bus.Unlisten<Knocked>(Scope);
    Bus.Send(Knocked{});
    other.Renew();
    Bus.Send(Knocked{});

    EXPECT_EQ(Heard, "abcaba");
    // A type is listed once however many listeners it has, and leaves the list with its last one.
    EXPECT_THAT(Bus.Listeners(), ElementsAre(&MessageTypeOf<Knocked>));
    Scope.Renew();
    EXPECT_THAT(Bus.Listeners(), IsEmpty());
}

TEST_F(MediatorTest, ChangesDuringASendCountFromTheNext) {
    Owner second;
    Bus.Listen<Knocked>(Scope, [&] {
        // This must come before the new Listen: Unlisten takes the owner's latest listener, so in
        // the other order it would remove "c" and leave this one in place.
        Bus.Unlisten<Knocked>(Scope);
        Bus.Unlisten<Knocked>(second);
        Bus.Listen<Knocked>(Scope, Note("c"));
        Heard += "a";
    });
    // Still called in the first send although it was removed just before its turn, so that send
    // gives "ab" and the second gives "c".
    Bus.Listen<Knocked>(second, Note("b"));
    Bus.Send(Knocked{});
    Bus.Send(Knocked{});

    EXPECT_EQ(Heard, "abc");
}

TEST_F(MediatorTest, ListenFromSubscribesTheMethodsOfAnInterface) {
    // The calls go through pointers to the interface's virtual methods, so they land in the
    // fixture's overrides.
    Bus.ListenFrom<IWatcher>(Scope, *this, &IWatcher::OnScored, &IWatcher::OnKnocked);
    Score(5);
    Bus.Send(Knocked{2});

    EXPECT_EQ(Heard, "5!!");
}

TEST_F(MediatorTest, NewcomersPickUpWhatWasSentBefore) {
    // Runs one scenario from a clean state: two scores before the subscription and one after it.
    // Renewing Scope matters, as the listener of the previous run would otherwise be heard too.
    const auto heardAfter = [this](const Action& subscribe) {
        Scope.Renew();
        Heard.clear();
        Bus.ClearData();
        Score(1);
        Score(2);
        subscribe();
        Score(3);
        return Heard;
    };
    // A remembered message is used up at once in place of subscribing, so the 3 is not heard.
    // InvokeAndListen takes the last message and stays subscribed; ReadHistoryAndListen replays
    // both first.
    EXPECT_EQ(heardAfter([&] { Bus.InvokeOrListen<Scored>(Scope, NotePoints()); }), "2");
    EXPECT_EQ(heardAfter([&] { Bus.InvokeAndListen<Scored>(Scope, NotePoints()); }), "23");
    EXPECT_EQ(heardAfter([&] { Bus.ReadHistoryAndListen<Scored>(Scope, NotePoints()); }), "123");
    EXPECT_THAT(History(CallOrder::Ascending), ElementsAre(3, 2, 1));
}

TEST_F(MediatorTest, AnUntrackedTypeHasNoHistoryAndSaysSo) {
    Bus.Send(Knocked{});
    // Nothing is remembered of the first send, so this falls back to listening and hears the
    // second one.
    Bus.InvokeOrListen<Knocked>(Scope, Note("a"));
    EXPECT_EQ(Heard, "");
    Bus.Send(Knocked{});

    EXPECT_EQ(Heard, "a");
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Type Knocked does not implement IHistoryTracked"));
}

TEST_F(MediatorTest, RecordingDropsWhatIsOverTwoMinutesOldInItsOwnTypeEvenAcrossMidnight) {
    // The test clock starts at noon, so this makes it 23:59:30. The first score is then exactly
    // 120 s old at 00:01:30 and is kept; a second later it is 121 s old and recording the 3 drops
    // it.
    Clock::AdvanceVirtual(12h - 30s);
    Bus.LogCrashlytics("old");
    Score(1);
    Clock::AdvanceVirtual(120s);
    Score(2);
    EXPECT_THAT(History(), ElementsAre(1, 2));
    EXPECT_EQ(Bus.TryGetFirstMessage<Scored>()->Points, 1);

    Clock::AdvanceVirtual(1s);
    Score(3);
    EXPECT_THAT(History(), ElementsAre(2, 3));
    // Recording scores prunes scores alone, so this older message can still be had as the last of
    // its type, though not as the first.
    EXPECT_EQ(Bus.TryGetLastMessage<LogCrashlytics>()->Message, "old");
    EXPECT_FALSE(Bus.TryGetFirstMessage<LogCrashlytics>());
}

TEST_F(MediatorTest, TheHistoryDescribesItsMessages) {
    Score(5);
    const MessageHistory& history = Bus.GetCompleteHistory().front();

    EXPECT_EQ(history.Type->Description().Name, "Scored");
    EXPECT_EQ(history.Type->CustomName(history.Entries[0].Message.get()), "5 points");
    EXPECT_EQ(history.Entries[0].Time, TimeOnly(12, 0, 0));
    EXPECT_TRUE(history.Type->BelongsTo(TypeOf<IScoring>()));
    EXPECT_FALSE(MessageTypeOf<LogException>.BelongsTo(TypeOf<IScoring>()));
}

TEST_F(MediatorTest, SendFromMainThreadWaitsForTheFrame) {
    Bus.Listen<Scored>(Scope, NotePoints());
    // Joining at once fixes the order of the two sends. The second shows that a send from the main
    // thread waits for the frame as well.
    std::thread([this] { Bus.SendFromMainThread(Scored{.Points = 1}); }).join();
    Bus.SendFromMainThread(Scored{.Points = 2});
    EXPECT_EQ(Heard, "");
    RunFrames();
    EXPECT_EQ(Heard, "12");
}

TEST_F(MediatorTest, ARequestWaitsForAResponder) {
    // Asked before there is a responder, this request stays pending, while TryRequest gives up at
    // once.
    const Task<Knocked> early = Bus.Request<Knocked>();
    Advance(1);
    EXPECT_FALSE(early.IsDone());
    EXPECT_FALSE(Bus.TryRequest<Knocked>());

    EXPECT_TRUE(Bus.TryRegisterResponse<Knocked>(Scope, [] { return Knocked{1}; }));
    // Replaces the responder, whereas TryRegisterResponse refuses when there is one already. No
    // time passes between the two registrations, so the early request gets 2, never 1.
    Bus.RegisterResponse<Knocked>(Scope, [] { return Knocked{2}; });
    EXPECT_FALSE(Bus.TryRegisterResponse<Knocked>(Scope, [] { return Knocked{3}; }));
    EXPECT_EQ(Bus.Request<Knocked>().Result().Times, 2);
    Advance(0.05);
    EXPECT_EQ(early.Result().Times, 2);
}

TEST_F(MediatorTest, RequestAllAsksEachLivingMultiResponderWhenTheWalkReachesIt) {
    // The range is empty now but looks up its responders when walked, so those registered later
    // still count. A single responder is not among them.
    const Answers<Knocked> answers = Bus.RequestAll<Knocked>();
    Bus.RegisterResponse<Knocked>(Scope, [] { return Knocked{9}; });
    EXPECT_TRUE(answers.begin() == answers.end());

    std::string steps;
    Owner passing;
    const auto answering = [&steps](int times) {
        return [&steps, times] {
            // Marks the moment of asking. "?1?3" shows that a responder is asked only when the
            // loop gets to it; asking them up front would put the question marks together.
            steps += '?';
            return Knocked{times};
        };
    };
    Bus.RegisterForMultiResponse<Knocked>(Scope, answering(1));
    Bus.RegisterForMultiResponse<Knocked>(passing, answering(2));
    Bus.RegisterForMultiResponse<Knocked>(Scope, answering(3));
    for (const Knocked& answer : answers) {
        steps += std::to_string(answer.Times);
        // Ends the second responder before the walk reaches it, so it is skipped.
        passing.Renew();
    }
    EXPECT_EQ(steps, "?1?3");
}

}  // namespace
}  // namespace zezavedi::test
