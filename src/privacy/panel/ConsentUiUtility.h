// What the targeted-ads switch of the settings does.
#pragma once

#include "contracts/privacy/IConsent.h"

namespace zezavedi::privacy::ConsentUiUtility {

/// Turns targeted ads on at once, or asks before it turns them off.
void PromptForConsentChange(IConsent& consent, Action onConsentKept = {});

}  // namespace zezavedi::privacy::ConsentUiUtility
