/*
 * Gives each kind of network fault the fixed sentence that its exception carries, and keeps the
 * kind beside it for callers to read.
 */
#include "engine/net/Network.h"

namespace zezavedi {
namespace {

const char* Describe(NetworkFault fault) {
    // There is no default, so a compiler can warn of an enumerator left out; the last return also
    // serves `Exchange`.
    switch (fault) {
        case NetworkFault::BadRequest: return "The request is malformed.";
        case NetworkFault::NameResolution: return "The server's name could not be resolved.";
        case NetworkFault::Connection: return "The server could not be reached.";
        case NetworkFault::Security: return "A secure connection could not be established.";
        case NetworkFault::Login: return "The server refused the login.";
        case NetworkFault::Timeout: return "The server did not answer in time.";
        case NetworkFault::Exchange: break;
    }
    return "The exchange with the server failed.";
}

}  // namespace

NetworkError::NetworkError(NetworkFault fault) : std::runtime_error(Describe(fault)), _fault(fault) {}

}  // namespace zezavedi
