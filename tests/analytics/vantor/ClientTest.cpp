/*
 * Drives the singleton client against a loopback server and compares what arrives, what the files
 * hold and what is logged. Tests queue numbered events, let virtual time pass beyond the sending
 * interval and read the numbers back from the accepted packages or from the stored queue. The
 * numbering runs on across relaunches within a test, so a lost event shows as a gap and a repeated
 * one as a duplicate. A relaunched client has to be set up and started again before it sends. The
 * last test leaves the client aside and checks the metrics reporter against a server of its own.
 */
#include <numeric>
#include <ranges>
#include <thread>

#include <nlohmann/json.hpp>

#include "analytics/vantor/VantorFixtures.h"
#include "analytics/vantor/client/QueueFile.h"
#include "analytics/vantor/client/Vantor.h"
#include "analytics/vantor/metrics/VantorDatadogReporter.h"
#include "analytics/vantor/support/EventDispatcher.h"
#include "analytics/vantor/support/RequestNotifications.h"
#include "analytics/vantor/support/VantorLogger.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace zezavedi::test {
namespace {

using namespace corvanta;
using namespace testing;

// The server and the counter belong to the fixture and not to the client, so both carry on through
// every relaunch within a test.
class VantorClientTest : public EngineTest {
protected:
    static corvanta::Vantor& Client() { return corvanta::Vantor::Instance(); }

    // Setup has to come before Start, which refuses to run without keys. The call also replaces
    // the current endpoints, so a test that wants other network settings changes them afterwards.
    void StartClient(std::string userId = "user") {
        Endpoints::Current() = Server.Endpoints();
        Client().Setup(VantorKeys);
        Client().SetUserId(std::move(userId));
        Client().SetSessionId("session");
        Client().Start();
    }

    /// Queues events that are numbered from 0 on.
    void QueueEvents(int count, const std::string& type = "match") {
        for (int index = 0; index < count; ++index) {
            Client().Queue(type, fmt::format(R"({{"n":{}}})", _queued++));
        }
    }

    /// The number of the next event that `QueueEvents` queues.
    int NextNumber() const { return _queued; }

    /// The numbers of the events in each package that the server has accepted, from the first on.
    std::vector<std::vector<int>> Arrived(std::size_t first = 0) const {
        std::vector<std::vector<int>> packages;
        for (const std::string& body : Server.Accepted() | std::views::drop(first)) {
            const Json package = Json::parse(body);
            // The package is added before its events are read, so one without events would still
            // show up as an empty list.
            packages.emplace_back();
            // Events are grouped by type in the body, so with several types the numbers follow the
            // groups and not the order of queueing. An event without "n" makes the lookup throw.
            for (const auto& [type, events] : package.at("events").items()) {
                for (const Json& event : events) {
                    packages.back().push_back(event.at("n"));
                }
            }
        }
        return packages;
    }

    /// The numbers of the events in the file.
    std::vector<int> Stored() const {
        std::vector<int> numbers;
        // A file that cannot be read counts as an empty array, so an empty result does not tell a
        // missing file from an empty queue. The keys are passed in because the records themselves
        // carry none.
        const auto text = Files::Read(File("Vantor.data"), LargestTestFileBytes);
        for (const QueuedEvent& event : ReadEvents(text.value_or("[]"), VantorKeys)) {
            numbers.push_back(Json::parse(event.Json).at("n"));
        }
        return numbers;
    }

    static std::vector<int> Numbers(int first, int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }

    // The client sends every 5 seconds. The extra tenth per interval puts the clock just past the
    // moment of sending: Tick(3) advances 15.3 seconds and covers three sendings.
    void Tick(int count = 1) { Advance(5.1 * count); }

    // The orderly end of a launch, in which Stop and Close let the client write its files.
    // KillAndRelaunch stands for the end that gives it no such chance.
    void CloseAndRelaunch() {
        Client().Stop();
        Client().Close();
        Relaunch();
    }

    std::filesystem::path File(const char* name) const { return Settings.Application.DataFolder / name; }

    VantorServer Server;

private:
    int _queued = 0;
};

TEST_F(VantorClientTest, EachTickSendsOneSignedPackageOfOneSession) {
    StartClient();
    QueueEvents(25);
    Client().SetSessionId("next");
    QueueEvents(1);
    // At 4.9 seconds nothing may have left yet, and at 5.1 exactly one package has, although 26
    // events are waiting.
    Advance(4.9);
    EXPECT_THAT(Arrived(), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(Arrived(), SizeIs(1));
    Tick(3);
    // A package holds at most 20 events and a single session. Events 20 to 24 and event 25 would
    // fit together, but the session changed between them, so they travel apart.
    EXPECT_THAT(Arrived(), ElementsAre(Numbers(0, 20), Numbers(20, 5), Numbers(25, 1)));

    // The third request is the one with the event of the session "next".
    const HttpRequest request = Server.Requests().at(2);
    EXPECT_THAT(request.Body, HasSubstr(R"("next"},"events":{"match":[{"timestamp":63877204800000,)"));
    EXPECT_THAT(
        request.Headers,
        ElementsAre(Pair("Host", StartsWith(ApiKey + ".test.localhost")), Pair("Accept", "application/json"),
                    Pair("apikey", ApiKey), Pair("checksum", SizeIs(28)),
                    Pair("Content-Type", "text/plain; charset=utf-8"), Key("Content-Length")));
}

// Sends one event at once for each status and then lets an interval pass with the server accepting
// again. A kept package is sent a second time and makes two requests, a dropped one stays at one.
// The error alone does not decide this: 307 and 503 both give FailedToTransmit, but only 503 keeps
// the package.
TEST_F(VantorClientTest, OnlyAServerErrorKeepsThePackageAndNoKeyIsLogged) {
    StartClient();
    const struct {
        int Status;
        TransmitResponseError Error;
        bool IsKept;
    } cases[] = {{204, TransmitResponseError::None, false},
                 {307, TransmitResponseError::FailedToTransmit, false},
                 {403, TransmitResponseError::InvalidRequest, false},
                 {503, TransmitResponseError::FailedToTransmit, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Status);
        const std::size_t before = Server.Requests().size();
        // The answer's text contains the key on purpose, so that a client that logged the text as
        // it came would fail the check at the end.
        Server.Reply(expected.Status, expected.Status == 204 ? "" : "Not for " + ApiKey);
        std::vector<TransmitResponseError> errors;
        Client().TransmitWithResponse("match", "{}",
                                      [&](const auto& answer) { errors.push_back(answer.Error); });
        RunFrames(2);
        EXPECT_THAT(errors, ElementsAre(expected.Error));
        Server.Reply(200);
        Tick();
        EXPECT_EQ(Server.Requests().size() - before, expected.IsKept ? 2 : 1);
    }
    for (const LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        EXPECT_THAT(TakeLog(level), Each(Not(AnyOf(HasSubstr(ApiKey), HasSubstr(HmacKey)))));
    }
}

TEST_F(VantorClientTest, AWrongChecksumOrAnUntrustedServerGetsNothingThrough) {
    StartClient();
    // Without the server's certificate among the network settings, the connection cannot be
    // established.
    Endpoints::Current().Network = {};
    QueueEvents(1);
    Tick();
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre(EndsWith("secure connection could not be established.")));

    // The certificate is back, but the server now expects checksums made with a different key. The
    // event queued above is still waiting after the failed connection, which is why another tick
    // is enough to provoke the 401.
    Endpoints::Current() = Server.Endpoints();
    Server.RequireChecksum("another key");
    Tick();
    EXPECT_THAT(TakeLog(LogLevel::Error), Contains(HasSubstr("status code:401")));
    EXPECT_THAT(Arrived(), IsEmpty());
}

TEST_F(VantorClientTest, EventsWaitForTheRealUserIdAndThenCarryIt) {
    StartClient(std::string(PendingUserIdTag));
    Client().Queue("init", "{}");
    TransmitResponse answer;
    Client().TransmitWithResponse("match", "{}", [&](const TransmitResponse& given) { answer = given; });
    // The answer is given within the call, before any frame runs. The event is not lost by it: the
    // package accepted further down contains "match" as well as "init".
    EXPECT_EQ(answer.Error, TransmitResponseError::FailedToTransmitPendingUserId);
    Tick();
    EXPECT_THAT(Server.Requests(), IsEmpty());

    // The user id is filled in after queueing, so events from before this call go out with "real"
    // and share one package.
    Client().SetUserId("real");
    Tick();
    EXPECT_THAT(Server.Accepted(), ElementsAre(AllOf(HasSubstr(R"("user_id":"real","session_id":"session"})"),
                                                     HasSubstr(R"("init":[)"), HasSubstr(R"("match":[)"))));
}

// Three launches queue ten events each under a different kind of failure, and a fourth finds the
// server working. The 30 events then arrive as 0 to 19 and 20 to 29, each once.
TEST_F(VantorClientTest, EveryEventArrivesOnceAfterOutagesAndRelaunches) {
    const auto playALaunch = [&] {
        StartClient();
        QueueEvents(10);
        Tick(2);
        CloseAndRelaunch();
    };
    Server.SetCondition(ServerCondition::Down);
    playALaunch();
    // Each of the two ticks makes one attempt. An unreachable server is logged as information,
    // while an exchange that breaks off is logged as an error.
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains(HasSubstr("Unable to reach Vantor server")).Times(2));
    Server.SetCondition(ServerCondition::Cutting);
    playALaunch();
    EXPECT_THAT(TakeLog(LogLevel::Error),
                AllOf(SizeIs(2), Each(EndsWith("exchange with the server failed."))));
    Server.SetCondition(ServerCondition::Up);
    Server.Reply(503);
    playALaunch();

    Server.Reply(200);
    StartClient();
    // Two ticks would do for the two packages. The third would reveal a repetition.
    Tick(3);
    CloseAndRelaunch();
    EXPECT_THAT(Arrived(), ElementsAre(Numbers(0, 20), Numbers(20, 10)));
    // Once everything is accepted, the file holds an empty array and is not deleted.
    EXPECT_EQ(Files::Read(File("Vantor.data"), LargestTestFileBytes), "[]");
}

// The first launch is killed in the foreground and the second in the background, each while the server
// answers as the case says. The third finds it accepting everything.
TEST_F(VantorClientTest, AKillLosesNoEventOfAnEarlierIntervalAndRepeatsOnlyThoseAwaitingAnAnswer) {
    using enum ServerCondition;
    // In the failing and holding cases all three packages are sent again by the third launch,
    // though in different orders. In the other two cases each package has had its final answer
    // before a kill, so nothing is left to send.
    const struct {
        const char* Server;
        int Status;
        ServerCondition Condition;
        /// The first number and the count of each package that arrives, from the case's first event on.
        std::vector<std::pair<int, int>> Arrived;
        std::size_t RequestsAfterTheKills;
    } cases[] = {
        {"accepting", 200, Up, {{0, 20}, {20, 5}, {25, 1}}, 0},
        {"rejecting", 400, Up, {}, 0},
        {"failing", 503, Up, {{25, 1}, {0, 20}, {20, 5}}, 3},
        {"holding", 200, Slow, {{0, 20}, {25, 1}, {20, 5}}, 3},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Server);
        // Each case queues 26 events and the numbers run on, so the third case starts at 52 and
        // its event 25 is really number 77. The expected packages are shifted by this value.
        const int first = NextNumber();
        const std::size_t accepted = Server.Accepted().size();
        Server.Reply(expected.Status);
        Server.SetCondition(expected.Condition);
        StartClient();
        QueueEvents(25);
        // Seven seconds cover the sending at 5 but not the one at 10. Only events 0 to 19 have
        // been sent when the kill comes, and the second launch has to find the others in the file.
        Advance(7);
        KillAndRelaunch();

        StartClient();
        // A return from the background reads nothing again.
        Client().Stop();
        Client().Start();
        Advance(5.5);
        // Sent at once, it still awaits its answer as the game leaves the screen.
        Client().SetSessionId("next");
        QueueEvents(1, "init");
        Client().Stop();
        RunFrames(2);
        KillAndRelaunch();

        Server.SetCondition(Up);
        Server.Reply(200);
        // Counted before the client starts, so that the difference includes every request of the
        // third launch.
        const std::size_t requests = Server.Requests().size();
        StartClient();
        Tick(3);
        std::vector<std::vector<int>> packages;
        for (const auto& [from, count] : expected.Arrived) {
            packages.push_back(Numbers(first + from, count));
        }
        EXPECT_THAT(Arrived(accepted), ElementsAreArray(packages));
        EXPECT_EQ(Server.Requests().size() - requests, expected.RequestsAfterTheKills);
        EXPECT_THAT(Stored(), IsEmpty());
        // Each also holds for an empty log, so this permits the message about a rejection without
        // demanding it.
        EXPECT_THAT(TakeLog(LogLevel::Error), Each(HasSubstr("rejected by the server")));
        KillAndRelaunch();
        // Removed only after the kill, so the next case starts without stored events.
        std::filesystem::remove(File("Vantor.data"));
    }
}

TEST_F(VantorClientTest, WhileRunningTheFileFollowsTheQueueOnceAnInterval) {
    constexpr int Seconds = 12;
    constexpr int IntervalSeconds = 5;
    // Nothing is sent for a pending user, so no answer writes the file.
    StartClient(std::string(PendingUserIdTag));
    for (int second = 0; second < Seconds; ++second) {
        QueueEvents(1);
        Advance(1);
    }
    // With 12 seconds and an interval of 5, at most 12 / 5 + 1 = 3 writes are allowed, although 12
    // events were queued one by one.
    EXPECT_THAT(TakeLog(LogLevel::Info),
                Contains(EndsWith("events serialized")).Times(Le(Seconds / IntervalSeconds + 1)));
    const std::vector<int> stored = Stored();
    // The stored numbers must run from 0 without a gap. Only the newest may be missing, at most
    // one interval's worth, so at least 12 - 5 = 7 are there.
    EXPECT_THAT(stored, ElementsAreArray(Numbers(0, static_cast<int>(stored.size()))));
    EXPECT_GE(stored.size(), Seconds - IntervalSeconds);
}

// On the real clock, since a virtual one lets the network come to rest between frames. Frames or a close that
// waited for the server would last until the exchanges time out, which none can before its time-out has
// passed since the sending began. The time-out is long enough for the slowest machine to do all the rest.
TEST_F(VantorClientTest, ASlowServerHoldsUpNeitherFramesNorClosingAndLosesNothing) {
    constexpr double TimeoutSeconds = 60;
    // The setting is changed before the relaunch because the new launch is the one that has to run
    // on the real clock.
    const auto virtualStart = std::exchange(Settings.VirtualClockStart, std::nullopt);
    Relaunch();
    Server.SetCondition(ServerCondition::Slow);
    StartClient();
    // Set after StartClient, which would otherwise overwrite it with the server's default
    // endpoints.
    Endpoints::Current().Network.TimeoutSeconds = TimeoutSeconds;
    QueueEvents(45);
    const auto sending = std::chrono::steady_clock::now();
    Tick(2);
    const Stopwatch waiting;
    // Both packages must have reached the server before the close, or the test would not show that
    // closing leaves open exchanges behind. The limit of 20 seconds keeps a failure from hanging
    // and stays well below the time-out.
    while (Server.Requests().size() < 2) {
        ASSERT_LT(waiting.ElapsedMilliseconds(), 20'000) << "The server never saw both packages.";
        // Leaves the processor to the server.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // The launch that follows runs on virtual time again, so its ticks cost no real waiting.
    Settings.VirtualClockStart = virtualStart;
    CloseAndRelaunch();
    EXPECT_LT(std::chrono::steady_clock::now() - sending, std::chrono::duration<double>(TimeoutSeconds));

    Server.SetCondition(ServerCondition::Up);
    StartClient();
    Tick(4);
    // The 40 events that were under way when the client closed got no answer and are sent again,
    // together with the five that had not been sent.
    EXPECT_THAT(Arrived(), ElementsAre(Numbers(0, 20), Numbers(20, 20), Numbers(40, 5)));
}

TEST_F(VantorClientTest, AFailedWriteKeepsTheOldFileAndNeitherLosesNorRepeatsAnEvent) {
    StartClient();
    QueueEvents(1);
    Client().Stop();
    // Stop writes the queue, so this is the file with the first event alone. The failed write
    // below must leave exactly this text.
    const auto stored = Files::Read(File("Vantor.data"), LargestTestFileBytes);
    Client().Start();
    QueueEvents(1);
    {
        // The disk is full only within this block, so just the one Stop fails.
        const FullDisk disk(4);
        Client().Stop();
    }
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Wasn't able to serialize the events")));
    EXPECT_EQ(Files::Read(File("Vantor.data"), LargestTestFileBytes), stored);

    Client().Start();
    Tick(2);
    // Both events are still in memory and go out in one package. The second tick would show a
    // repetition.
    EXPECT_THAT(Arrived(), ElementsAre(Numbers(0, 2)));
}

TEST_F(VantorClientTest, NothingIsWrittenAfterAWipeAndOnlyALaterLaunchMissesTheFile) {
    const auto missing = Contains(HasSubstr("File not found"));
    StartClient();
    EXPECT_THAT(TakeLog(LogLevel::Warning), Not(missing));
    // Ends the first launch without Stop or Close, so no file is there for the second one. The
    // very first launch does not warn about that, a later one does.
    Relaunch();
    StartClient();
    EXPECT_THAT(TakeLog(LogLevel::Warning), missing);

    QueueEvents(1);
    Preferences::WipeAndSeal();
    // Stop and Close would normally write the waiting event. After the wipe they must not bring
    // the file back.
    CloseAndRelaunch();
    EXPECT_FALSE(exists(File("Vantor.data")));
}

TEST_F(VantorClientTest, RefusesWhatItCannotSend) {
    // Nothing has been set up yet, so both this call and the Start below are refused.
    EXPECT_FALSE(Client().Queue("match", "{}"));
    Client().Start();
    StartClient();
    // The text is valid JSON but a number, and an event has to be an object because its members
    // are merged with the client's own.
    EXPECT_FALSE(Client().Queue("match", "75"));
    EXPECT_THAT(TakeLog(LogLevel::Error),
                IsSupersetOf({EndsWith("Api key was not set"), EndsWith("not initialized, cannot start"),
                              EndsWith("does not contain a JSON object")}));
}

TEST_F(VantorClientTest, AnEventPublishedByNameIsQueuedUnlessSomethingIsMissing) {
    std::vector<std::string> errors;
    Client().Logger().OnLogErrorReceived = [&](const std::string& message) { errors.push_back(message); };
    StartClient();
    // The first three texts each lack one thing, in the order of the expected errors: an object at
    // all, a type, and contents. Only the last is complete.
    for (const char* text : {"7", R"({"event_name":"","payload":{}})", R"({"event_name":"match"})",
                             R"({"event_name":"match","payload":{"n":4}})"}) {
        EventDispatcher::GlobalInstance().Publish("analytics_event", {Json::parse(text)});
    }
    Tick();
    // The 4 comes from the published payload and not from the fixture's counter.
    EXPECT_THAT(Arrived(), ElementsAre(Numbers(4, 1)));
    EXPECT_THAT(errors, ElementsAre("The analytics payload is null!", "The event type is null or empty!",
                                    "The event contents are null or empty!"));
    EXPECT_THAT(TakeLog(LogLevel::Error), SizeIs(3));
}

TEST_F(VantorClientTest, RequestsAreAnnouncedOnlyWhenThatIsAskedFor) {
    std::vector<std::string> heard;
    EventDispatcher& dispatcher = EventDispatcher::GlobalInstance();
    dispatcher.Subscribe("NetworkRequestStart", Scope, [&](const auto& arguments) {
        heard.push_back(*ArgumentAs<std::string>(arguments));
    });
    dispatcher.Subscribe("NetworkRequestEnd", Scope, [&](const auto& arguments) {
        const HttpRequestResponse& outcome = *ArgumentAs<HttpRequestResponse>(arguments);
        // The response is read only if there is no exception, since a failed request has none to
        // offer.
        heard.push_back(*ArgumentAs<std::string>(arguments, 1) + " " +
                        (outcome.Exception ? "failed" : std::to_string(outcome.ResponseMessage->Status)));
    });
    StartClient();
    QueueEvents(1);
    Tick();
    // Until here nothing is announced, so the first event's request leaves no trace in the list.
    Client().SetShouldPublishHttpRequestInfo(true);
    Server.SetCondition(ServerCondition::Down);
    QueueEvents(1);
    Tick();
    Server.SetCondition(ServerCondition::Up);
    Tick();
    // The second event is sent twice, first in vain and then with success. The retry counts as a
    // request of its own and gets the next higher id.
    EXPECT_THAT(heard, ElementsAre("-9223372036854775807", "-9223372036854775807 failed",
                                   "-9223372036854775806", "-9223372036854775806 200"));
    EXPECT_THAT(Arrived(), ElementsAre(Numbers(0, 1), Numbers(1, 1)));
}

TEST_F(VantorClientTest, AnswersUpdateTheUsersPropertiesAndThatToClientInitReplacesThem) {
    std::vector<std::string> announced;
    const auto listen = [&] {
        EventDispatcher::GlobalInstance().Subscribe("user_property", Scope, [&](const auto& arguments) {
            const auto& property =
                dynamic_cast<const corvanta::UserProperty&>(**ArgumentAs<const ServerContent*>(arguments));
            announced.push_back(property.Name() + "=" + (property.Active() ? *property.Value() : "gone"));
        });
    };
    // Both types used here are sent without waiting for the interval, so two frames suffice. The
    // list is emptied with each call and shows only what this answer has changed.
    const auto answer = [&](const char* type, const std::string& contents) {
        Server.Reply(200, R"({"content":[)" + contents + "]}");
        Client().Queue(type, "{}");
        RunFrames(2);
        return std::exchange(announced, {});
    };
    listen();
    StartClient();
    // The "cms" entry is announced as a property too, with its model as the name and its segment
    // as the value. None of the other four entries is announced, and three of them log an error.
    EXPECT_THAT(answer("client_init", R"({"type":"user_property","name":"A","value":"1"},)"
                                      R"({"type":"cms","model":"B","segment":"2"},)"
                                      R"(7,{"name":"C"},{"type":"user_property","name":"C"},{"type":"x"})"),
                ElementsAre("A=1", "B=2"));
    EXPECT_THAT(TakeLog(LogLevel::Error), SizeIs(3));
    EXPECT_THAT(answer("init", R"({"type":"user_property","name":"B","value":"3"})"), ElementsAre("B=3"));
    // The answer to "init" left A alone, but this one replaces the whole set. B is not in it and
    // is therefore announced once more as inactive.
    EXPECT_THAT(answer("client_init", R"({"type":"user_property","name":"A","value":"5"})"),
                ElementsAre("A=5", "B=gone"));

    CloseAndRelaunch();
    EXPECT_EQ(Files::Read(File("SCP.data"), LargestTestFileBytes),
              R"({"user":[{"type":"user_property","name":"A","value":"5"}]})");
    // The earlier subscription did not outlive the relaunch; if it had, A=5 would be heard twice
    // below.
    listen();
    StartClient("another");
    EXPECT_THAT(announced, IsEmpty());
    // Contents are stored by user id, so "another" gets nothing and the switch back to "user"
    // announces the stored property without any request.
    Client().SetUserId("user");
    EXPECT_THAT(announced, ElementsAre("A=5"));
}

TEST_F(VantorClientTest, WhatIsSoundInADamagedStoreOfContentsIsKept) {
    const std::string sound = R"({"type":"user_property","name":"A","value":"1"})";
    // Text that cannot be parsed leaves an empty store. In the second case "a" is dropped because
    // it is no array, and "b" loses its two bad entries but keeps the sound one.
    const std::pair<std::string, std::string> cases[] = {
        {"[{\xff", "{}"},
        {R"({"a":7,"b":[null,{"type":4},)" + sound + "]}", R"({"b":[)" + sound + "]}"},
    };
    for (const auto& [stored, kept] : cases) {
        Files::WriteDurably(File("SCP.data"), stored);
        StartClient();
        CloseAndRelaunch();
        // One error per damaged file, however many of its entries are bad.
        EXPECT_THAT(TakeLog(LogLevel::Error), SizeIs(1)) << stored;
        EXPECT_EQ(Files::Read(File("SCP.data"), LargestTestFileBytes), kept);
    }
}

TEST_F(VantorClientTest, MetricsAreSampledAndScaledBackUp) {
    HttpsServer metrics;
    Endpoints::Current() = {.MetricsHost = fmt::format("localhost:{}", metrics.Port()),
                            .Network = {.TrustedCa = metrics.Certificate()}};
    VantorDatadogReporter& reporter = VantorDatadogReporter::Instance();
    // At a hundred percent the value stays 3. The tag of 120 characters is cut to 99 in the body.
    reporter.SendCounterMetric("exception", SampleRate::HundredPercent, {{"DeviceId", std::string(120, 'x')}},
                               3);
    RunFrames();
    EXPECT_EQ(metrics.Requests().at(0).Url, "/client_metrics");
    std::vector<std::pair<std::string, std::string>> named;
    std::ranges::copy_if(metrics.Requests().at(0).Headers, std::back_inserter(named), [](const auto& header) {
        return header.first != "Host" && header.first != "Content-Length";
    });
    EXPECT_THAT(named, ElementsAre(Pair("Content-Type", "text/plain; charset=utf-8")));
    EXPECT_EQ(metrics.Requests().at(0).Body,
              R"({"global":{"appId":"kxvantor","appVersion":"6.5.0","environment":"production",)"
              R"("platform":"android","extraTags":[{"tagVal":"com.example.zezavedi","tagName":"bundleId"},)"
              R"({"tagVal":"6","tagName":"major"},{"tagVal":"5","tagName":"minor"},)"
              R"({"tagVal":"0","tagName":"patch"}]},"events":[{"name":"kxvantor.exception","type":"counter",)"
              R"("instances":[{"value":3,"tags":[{"tagVal":")" +
                  std::string(99, 'x') + R"(","tagName":"DeviceId"}]}]}]})");

    for (int count = 0; count < 200; ++count) {
        reporter.SendCounterMetric("tech_init", SampleRate::TenPercent);
        RunFrames();
    }
    // About 20 of the 200 calls should pass at ten percent, plus the counter sent above. The
    // bounds of 9 to 39 are wide enough for chance to break them very rarely.
    EXPECT_THAT(metrics.Accepted(), SizeIs(AllOf(Gt(8), Lt(40))));
    // One occurrence at ten percent is reported as 10, so that the sum over the sampled calls
    // estimates the true count.
    EXPECT_THAT(metrics.Accepted().back(), EndsWith(R"("instances":[{"value":10}]}]})"));
}

}  // namespace
}  // namespace zezavedi::test
