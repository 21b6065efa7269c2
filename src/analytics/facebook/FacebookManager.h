// Starts the Facebook SDK, and keeps its advertiser switches in step with the consent to targeted ads.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "analytics/facebook/FacebookProvider.h"
#include "contracts/analytics/Facebook.h"

namespace zezavedi {
class IConsent;
class IDebugMenuController;
}  // namespace zezavedi

namespace zezavedi::analytics {

class FacebookInitFailureException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FacebookLoadDataFailureException : public std::runtime_error {
public:
    FacebookLoadDataFailureException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), InnerException(std::move(innerException)) {}

    std::exception_ptr InnerException;
};

class FacebookManager : public IFacebookManager, public Owner {
public:
    FacebookManager(IConsent& consent, IMediator& mediator, IDebugMenuController& testDevice,
                    GroupAndSampleFilter& filter);

    /// Whether the SDK's start has ended, well or not.
    bool IsReady() const { return _isReady; }

private:
    Task<> Initialize(bool logging);
    void Finalize();
    void UpdateConsent();

    sdk::IFacebook& _facebook;
    IConsent& _consent;
    IMediator& _mediator;
    FacebookProvider _facebookProvider;
    bool _isReady = false;
};
ZZ_MODULE(FacebookManager);

}  // namespace zezavedi::analytics
