// Chooses how the consent to targeted ads is gathered, by the device's country.
#pragma once

#include <memory>

#include "contracts/privacy/IConsent.h"

namespace zezavedi::privacy::ConsentProviderFactory {

std::unique_ptr<IWithdrawableConsentProvider> CreateConsentProvider();

}  // namespace zezavedi::privacy::ConsentProviderFactory
