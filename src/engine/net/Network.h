// What the HTTP client and the mail sender share: their settings and their failures.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace zezavedi {

/// The server's certificate and host name are always checked.
struct NetworkOptions {
    /// A PEM file of the authorities to trust in place of the system's.
    std::filesystem::path TrustedCa;
    /// For the whole exchange, on the engine's clock.
    double TimeoutSeconds = 30;
};

enum class NetworkFault {
    /// The request could not be sent safely, so it was not sent.
    BadRequest,
    NameResolution,
    Connection,
    /// The server offers no encryption, or its certificate is not trusted or names another host.
    Security,
    Login,
    Timeout,
    /// The server broke off, refused, or made no sense.
    Exchange,
};

/// Its message names the kind of fault and nothing else: a host name or a URL may hold a key.
class NetworkError : public std::runtime_error {
public:
    explicit NetworkError(NetworkFault fault);

    NetworkFault Fault() const { return _fault; }

private:
    NetworkFault _fault;
};

}  // namespace zezavedi
