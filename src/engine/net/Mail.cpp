#include "engine/net/Mail.h"

#include <algorithm>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include "engine/net/MailText.h"
#include "engine/net/NetworkThread.h"
#include "engine/platform/Descriptor.h"

namespace zezavedi::Mail {
namespace {

bool IsBareAddress(std::string_view address) {
    return std::ranges::count(address, '@') == 1 &&
           address.find_first_of(" \t<>,;") == std::string_view::npos;
}

std::string UrlOf(const MailAccount& account) {
    if (account.Host.empty() || account.Host.find_first_of("/@?#") != std::string::npos) {
        throw NetworkError(NetworkFault::BadRequest);
    }
    // The path is the name that we greet the server with; left out, it would be this computer's.
    return fmt::format("smtp://{}:{}/localhost", account.Host, account.Port);
}

class MailTransfer final : public Transfer {
public:
    MailTransfer(const MailAccount& account, const MailMessage& message, const NetworkOptions& options)
        : Transfer(UrlOf(account), "smtp", options), _text(MailText(message, Clock::Now())), _unsent(_text) {
        RequireOneLine(message.From + message.FromName + message.To + message.Subject);
        RequireOneLine(account.User + account.Password);
        if (!IsBareAddress(message.From) || !IsBareAddress(message.To) || account.User.empty()) {
            throw NetworkError(NetworkFault::BadRequest);
        }
        Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        Set(CURLOPT_USERNAME, account.User.c_str());
        Set(CURLOPT_PASSWORD, account.Password.c_str());
        Set(CURLOPT_MAIL_FROM, message.From.c_str());
        SetList(CURLOPT_MAIL_RCPT, {message.To});
        Set(CURLOPT_UPLOAD, 1L);
        Set(CURLOPT_READFUNCTION, &Supply);
        Set(CURLOPT_READDATA, &_unsent);
        // A connection that was kept would say its goodbye at exit, and wait for the answer.
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_SOCKOPTFUNCTION, &KeepSocket);
        Set(CURLOPT_SOCKOPTDATA, &_sockets);
    }

    Task<> Result() const { return _promise.GetTask(); }

private:
    static std::size_t Supply(char* buffer, std::size_t size, std::size_t count, void* source) {
        auto& unsent = *static_cast<std::string_view*>(source);
        const std::size_t copied = unsent.copy(buffer, size * count);
        unsent.remove_prefix(copied);
        return copied;
    }

    static int KeepSocket(void* sockets, curl_socket_t socket, curlsocktype /*purpose*/) {
        static_cast<std::vector<Descriptor>*>(sockets)->emplace_back(fcntl(socket, F_DUPFD_CLOEXEC, 0));
        return CURL_SOCKOPT_OK;
    }

    // Or the library would take its leave of a server that hangs, and wait for the answer.
    void HangUp() override {
        for (const Descriptor& socket : _sockets) {
            shutdown(socket.Number(), SHUT_RDWR);
        }
    }

    void Succeed() override { _promise.Resolve(); }
    void Fail(const std::exception_ptr& error) override { _promise.Reject(error); }

    Promise<> _promise;
    const std::string _text;
    std::string_view _unsent;
    std::vector<Descriptor> _sockets;
};

}  // namespace

Task<> Send(const MailAccount& account, const MailMessage& message, const NetworkOptions& options) {
    return NetworkThread::Start<MailTransfer>(account, message, options);
}

}  // namespace zezavedi::Mail
