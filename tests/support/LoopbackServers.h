// Real servers on the loopback interface, each with a certificate made on the spot. The certificate names
// "localhost" and "*.test.localhost", which need no name server, and not "127.0.0.1".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/net/Mail.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace zezavedi::test {

class LoopbackServer {
public:
    int Port() const { return _port; }
    /// The file that a client must trust.
    std::filesystem::path Certificate() const { return _folder.Path() / "certificate.pem"; }

protected:
    explicit LoopbackServer(const std::string& kind, const std::string& user = {},
                            const std::string& password = {});
    /// The server ends at the end of its input.
    ~LoopbackServer();

    const std::filesystem::path& Folder() const { return _folder.Path(); }
    /// Returns once the server has acted on it.
    void Command(const std::string& line);

private:
    TemporaryFolder _folder;
    Process _process;
    int _port;
};

/// Accepts connections and never says a word.
class SilentServer : public LoopbackServer {
public:
    SilentServer() : LoopbackServer("silent") {}
};

enum class ServerCondition {
    Up,
    /// It refuses connections.
    Down,
    /// It reads a request, and has no answer for as long as the client waits.
    Slow,
    /// It reads a request and hangs up.
    Cutting,
};

class HttpsServer : public LoopbackServer {
public:
    HttpsServer();

    std::string Url(std::string_view path = "/") const;
    /// How requests are answered from now on; at first with 200 and no body.
    void Reply(int status, const std::string& body = {});
    void SetCondition(ServerCondition condition);
    /// From now on a request gets 401 unless its "checksum" header is the HMAC-SHA1 of its body under this
    /// key, as the server computes it.
    void RequireChecksum(const std::string& key);

    /// Each with its path for a URL.
    std::vector<HttpRequest> Requests() const;
    /// The bodies of the requests that were answered with 2xx.
    std::vector<std::string> Accepted() const;
};

enum class Encryption { StartTls, None };

class MailServer : public LoopbackServer {
public:
    MailServer(const std::string& user, const std::string& password,
               Encryption encryption = Encryption::StartTls);

    /// Decoded, with the addresses of the envelope.
    std::vector<MailMessage> Mails() const;
};

}  // namespace zezavedi::test
