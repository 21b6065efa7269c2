// Tells the plug-in which mediations this build holds.
#pragma once

namespace zezavedi::ads::MediationInitializer {

/// Runs before the first scene loads. A failure is logged and leaves the later mediations unregistered.
void Initialize();

}  // namespace zezavedi::ads::MediationInitializer
