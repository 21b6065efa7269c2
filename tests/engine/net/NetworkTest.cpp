/*
 * Sends HTTPS requests and mails to servers on the loopback interface and checks what arrives
 * there and which NetworkFault a failed exchange ends in. A test starts a server, passes its
 * certificate as TrustedCa where the exchange is meant to get past encryption, and runs the
 * resulting Task through Await or FaultOf, which advance the engine's clock until it is done.
 * SlowGreeter speaks the mail protocol by hand over a plain socket, for timing that has to pass in
 * real time.
 */
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include "engine/net/Http.h"
#include "engine/net/Mail.h"
#include "engine/platform/Descriptor.h"
#include "support/EngineTest.h"
#include "support/LoopbackServers.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

class Network : public EngineTest {
protected:
    template <class T>
    T Await(Task<T> task) {
        // The limit of 60 has to stay above the longest timeout that a test waits out, which is
        // 20.
        EXPECT_TRUE(AdvanceUntil([&] { return task.IsDone(); }, 60));
        return task.Result();
    }

    template <class T>
    std::optional<NetworkFault> FaultOf(Task<T> task) {
        // Gives nullopt if the task succeeds, which equals no fault, so an exchange that should
        // have failed does not slip through. An exception of another type is not caught and fails
        // the test.
        try {
            Await(task);
            return std::nullopt;
        } catch (const NetworkError& error) {
            return error.Fault();
        }
    }

    static MailAccount AccountAt(const LoopbackServer& server, const std::string& password = "secret") {
        return {.Host = "localhost", .Port = server.Port(), .User = "bot", .Password = password};
    }

    const MailMessage Note{
        .From = "bot@example.com", .To = "help@example.com", .Subject = "Hi", .Body = "Hello"};
};

TEST_F(Network, ARequestArrivesAsItWasGivenAndARedirectionIsOnlyAResponse) {
    HttpsServer server;
    server.Reply(302, "moved");
    // The body is 8 bytes long: é takes two in UTF-8, and the zero byte before the closing brace
    // counts as one. Without the explicit length the string would end at that zero.
    const HttpRequest request{.Method = HttpMethod::Post,
                              .Url = fmt::format("https://key.test.localhost:{}/events", server.Port()),
                              .Headers = {{"Accept", "application/json"}, {"checksum", "a+b="}},
                              .Body = std::string("{\"é\":\0}", 8)};

    EXPECT_THAT(Await(Http::Send(request, {.TrustedCa = server.Certificate()})), FieldsAre(302, "moved"));
    // A superset, because the client may add headers of its own.
    const auto headers =
        testing::IsSupersetOf({Pair("Accept", "application/json"), Pair("checksum", "a+b=")});
    // Exactly one request: following the redirection would have made a second.
    EXPECT_THAT(server.Requests(),
                ElementsAre(FieldsAre(HttpMethod::Post, "/events", headers, request.Body)));
}

TEST_F(Network, NothingIsSentThatCannotBeSentSafely) {
    HttpsServer server;
    const NetworkOptions trusting{.TrustedCa = server.Certificate()};
    const std::string otherHost = fmt::format("https://127.0.0.1:{}/", server.Port());

    // Fails for want of TrustedCa. The next request has it, but asks for the server by an address
    // instead of the name localhost, which fails as well.
    EXPECT_EQ(FaultOf(Http::Send({.Url = server.Url()})), NetworkFault::Security);
    EXPECT_EQ(FaultOf(Http::Send({.Url = otherHost}, trusting)), NetworkFault::Security);
    // The line break would start a second header, c, on the wire.
    EXPECT_EQ(FaultOf(Http::Send({.Url = server.Url(), .Headers = {{"a", "b\r\nc: d"}}}, trusting)),
              NetworkFault::BadRequest);
    EXPECT_EQ(FaultOf(Http::Send({.Url = "file:///etc/passwd"})), NetworkFault::BadRequest);
    EXPECT_EQ(FaultOf(Http::Send({.Url = "https://localhost:1/"})), NetworkFault::Connection);
    // Comes last, as the cases before it need the network to count as reachable. The request that
    // follows has the right address and certificate, so reachability alone stops it.
    Application::SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(FaultOf(Http::Send({.Url = server.Url()}, trusting)), NetworkFault::Connection);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Network, AServerThatHangsTimesOutOnTheClockAndDoesNotHoldUpTheExit) {
    const SilentServer server;
    // This request and the mail after it are under way before the short one starts, and their
    // timeouts of 1000 seconds keep them so until the Relaunch.
    const auto patient =
        Http::Send({.Url = fmt::format("https://localhost:{}/", server.Port())}, {.TimeoutSeconds = 1000});
    const Task<> patientMail = Mail::Send(AccountAt(server), Note, {.TimeoutSeconds = 1000});

    EXPECT_EQ(FaultOf(Mail::Send(AccountAt(server), Note, {.TimeoutSeconds = 20})), NetworkFault::Timeout);
    // The time is the engine's clock, which Await moves forward, so the test does not take 20 real
    // seconds.
    EXPECT_NEAR(Time::Now(), 20, 0.1);
    EXPECT_FALSE(patient.IsDone() || patientMail.IsDone());
    // Waiting for those two would run into the test's own time limit.
    Relaunch();
}

/// A mail server on a thread of the test that greets one client a byte at a time, for longer than the network
/// waits for a silent server, and then offers no encryption.
class SlowGreeter {
public:
    static constexpr std::string_view Greeting = "220 localhost slowly\r\n";
    // The greeting has 22 bytes, so it takes 5.5 seconds in all, with a quarter of a second of
    // silence before each byte.
    static constexpr auto BytesApart = std::chrono::milliseconds(250);
    static constexpr int LongestWaitMilliseconds = 20000;

    SlowGreeter() {
        // sin_port is left at zero, which lets the system choose a free port; getsockname then
        // writes the chosen one back into address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* const named = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        const bool isListening = _listener.IsOpen() && bind(_listener.Number(), named, size) == 0 &&
                                 listen(_listener.Number(), 1) == 0 &&
                                 getsockname(_listener.Number(), named, &size) == 0;
        EXPECT_TRUE(isListening) << std::strerror(errno);
        _port = ntohs(address.sin_port);
        // Started last, once the listener is ready and the port is known.
        _thread = std::jthread([this] { Serve(); });
    }

    int Port() const { return _port; }

private:
    void Serve() const {
        // accept alone would block for ever if no client came, and the destructor would then wait
        // for this thread without end.
        pollfd incoming{.fd = _listener.Number(), .events = POLLIN};
        if (poll(&incoming, 1, LongestWaitMilliseconds) != 1) {
            ADD_FAILURE() << "No client came";
            return;
        }
        const Descriptor client(accept(_listener.Number(), nullptr, nullptr));
        // Bounds each recv below to 20 seconds, after which it returns -1 and its loop ends.
        const timeval longestRead{.tv_sec = LongestWaitMilliseconds / 1000};
        setsockopt(client.Number(), SOL_SOCKET, SO_RCVTIMEO, &longestRead, sizeof longestRead);
        for (const char byte : Greeting) {
            std::this_thread::sleep_for(BytesApart);
            // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process
            // with SIGPIPE.
            send(client.Number(), &byte, 1, MSG_NOSIGNAL);
        }
        // The greeting of the client, then its goodbye once it finds no encryption.
        for (char byte = 0; recv(client.Number(), &byte, 1, 0) == 1 && byte != '\n';) {
        }
        // Answers the client's greeting with success but does not list STARTTLS, so the client
        // learns that it cannot encrypt.
        const std::string_view noEncryption = "250 localhost\r\n";
        send(client.Number(), noEncryption.data(), noEncryption.size(), MSG_NOSIGNAL);
        // Reads on until the client closes or falls silent, so that the server is not the first to
        // hang up.
        for (char byte = 0; recv(client.Number(), &byte, 1, 0) == 1;) {
        }
    }

    const Descriptor _listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int _port = 0;
    // Declared last and so destroyed first: its destructor joins the thread while the listener
    // that Serve uses is still open.
    std::jthread _thread;
};

// On a virtual clock, time stands still while an exchange goes on, however long it takes in real time.
TEST_F(Network, AServerThatIsSlowButNeverSilentForLongIsNotTakenToHang) {
    const SlowGreeter server;
    // Written out because AccountAt takes a LoopbackServer, which SlowGreeter is not.
    const MailAccount account{
        .Host = "localhost", .Port = server.Port(), .User = "bot", .Password = "secret"};
    // The timeout of 1 is far below the 5.5 real seconds of the greeting. Security and not Timeout
    // shows that the client read the greeting to its end and went on to ask for encryption.
    EXPECT_EQ(FaultOf(Mail::Send(account, Note, {.TimeoutSeconds = 1})), NetworkFault::Security);
    EXPECT_LT(Time::Now(), 1);
}

TEST_F(Network, AMailSurvivesTheWire) {
    const MailServer server("bot", "secret");
    // Each part holds something that the mail format could change on the way. The subject ends
    // like an encoded word. The body has an equals sign, a space at a line's end, a lone dot,
    // which ends a mail in SMTP, and a line of 2000 characters where 998 are allowed. The
    // attachment has a byte that is not UTF-8 and a line that looks like a boundary between parts.
    const MailMessage mail{.From = "bot@example.com",
                           .FromName = "Zoë \"the\" Bot",
                           .To = "help@example.com",
                           .Subject = "Löschung: удалить учётную запись, 削除してください =?x?=",
                           .Body = "First = line \n.\n.dot\n" + std::string(2000, 'x') + "\nПока\n",
                           .Attachment = MailAttachment{"Übersicht.bin", "\xFF\r\n--=_part\n.\n "}};

    Await(Mail::Send(AccountAt(server), mail, {.TrustedCa = server.Certificate()}));
    EXPECT_THAT(server.Mails(),
                ElementsAre(FieldsAre(
                    mail.From, mail.FromName, mail.To, mail.Subject, mail.Body,
                    testing::Optional(FieldsAre(mail.Attachment->FileName, mail.Attachment->Bytes)))));
}

TEST_F(Network, AMailNeedsEncryptionTrustALoginAndCleanHeaders) {
    const MailServer server("bot", "secret");
    const MailServer plain("bot", "secret", Encryption::None);
    const NetworkOptions trusting{.TrustedCa = server.Certificate()};

    // The certificate is of no use here, since this server offers no encryption. The client must
    // give up before it sends the password or the mail.
    EXPECT_EQ(FaultOf(Mail::Send(AccountAt(plain), Note, trusting)), NetworkFault::Security);
    EXPECT_EQ(FaultOf(Mail::Send(AccountAt(server), Note)), NetworkFault::Security);
    EXPECT_EQ(FaultOf(Mail::Send(AccountAt(server, "wrong"), Note, trusting)), NetworkFault::Login);
    for (const auto field :
         {&MailMessage::From, &MailMessage::FromName, &MailMessage::To, &MailMessage::Subject}) {
        // A new copy for each field, so that one forged header at a time is the reason for the
        // refusal.
        MailMessage forged = Note;
        forged.*field += "\r\nBcc:thief";
        EXPECT_EQ(FaultOf(Mail::Send(AccountAt(server), forged, trusting)), NetworkFault::BadRequest);
    }
    // None of the refused mails may have arrived, not even without the forged header.
    EXPECT_THAT(server.Mails(), IsEmpty());
    EXPECT_THAT(plain.Mails(), IsEmpty());
}

}  // namespace
}  // namespace zezavedi::test
