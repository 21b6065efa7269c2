#include "engine/net/Http.h"

#include "engine/net/NetworkThread.h"

namespace zezavedi::Http {
namespace {

constexpr std::size_t LargestResponseBytes = 8 << 20;

class HttpTransfer final : public Transfer {
public:
    HttpTransfer(const HttpRequest& request, const NetworkOptions& options)
        : Transfer(request.Url, "http,https", options) {
        std::vector<std::string> headers;
        for (const auto& [name, value] : request.Headers) {
            RequireOneLine(name + value);
            headers.push_back(name + ": " + value);
        }
        // A header without a value takes away the one that libcurl adds by itself, and leaves one that the
        // request names. Without "Expect:" a large body would wait for the server's leave to be sent, and
        // without "Accept:" every request would carry an "Accept: */*" that it never asked for.
        headers.emplace_back("Expect:");
        headers.emplace_back("Accept:");
        SetList(CURLOPT_HTTPHEADER, headers);

        if (request.Method == HttpMethod::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.Body.data());
        }
        Set(CURLOPT_WRITEFUNCTION, &Collect);
        Set(CURLOPT_WRITEDATA, &_body);
    }

    Task<HttpResponse> Result() const { return _promise.GetTask(); }

private:
    static std::size_t Collect(const char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        body.append(bytes, count);
        return body.size() <= LargestResponseBytes ? count : 0;
    }

    void Succeed() override {
        long status = 0;
        Curl().EasyGetInfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        _promise.Resolve({static_cast<int>(status), std::move(_body)});
    }

    void Fail(const std::exception_ptr& error) override { _promise.Reject(error); }

    Promise<HttpResponse> _promise;
    std::string _body;
};

}  // namespace

Task<HttpResponse> Send(const HttpRequest& request, const NetworkOptions& options) {
    return NetworkThread::Start<HttpTransfer>(request, options);
}

}  // namespace zezavedi::Http
