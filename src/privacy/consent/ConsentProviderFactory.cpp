/*
 * Maps the device's country to one of three providers, handing ownership of a new object to the
 * caller.
 */
#include "privacy/consent/ConsentProviderFactory.h"

#include "contracts/privacy/ConsentUtilities.h"
#include "native/device/Native.h"
#include "privacy/consent/ConsentProviders.h"
#include "privacy/ump/UmpConsentProvider.h"

namespace zezavedi::privacy::ConsentProviderFactory {

std::unique_ptr<IWithdrawableConsentProvider> CreateConsentProvider() {
    const std::string country = Native::CountryCode();
    // The order matters: a country that passes both checks gets the UMP provider. One that passes
    // neither gets the opt-out provider.
    if (ConsentUtilities::IsEuropeanUser(country)) {
        return std::make_unique<UmpConsentProvider>();
    }
    if (ConsentUtilities::IsOptInUser(country)) {
        return std::make_unique<OptInWithRequestConsentProvider>();
    }
    return std::make_unique<OptOutWithRequestConsentProvider>();
}

}  // namespace zezavedi::privacy::ConsentProviderFactory
