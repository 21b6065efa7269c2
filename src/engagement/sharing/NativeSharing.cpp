/*
 * Picks the sharers of the running platform once, while the module is constructed, and declares
 * that module; elsewhere the set stays empty.
 */
#include "engagement/sharing/NativeSharing.h"

#include "core/startup/Module.h"
#include "engagement/Modules.h"
#include "engagement/sharing/NativeSharingAndroid.h"
#include "engagement/sharing/NativeSharingIos.h"
#include "native/device/Native.h"

namespace zezavedi::engagement {

PlatformSharers NativeSharingFactory::CreateImplementation() {
    // Tested first, so the editor gets no sharers whatever the platform tests would answer.
    if (Native::IsEditor()) {
        return {};
    }
    if (Native::IsAndroid()) {
        return NativeSharingAndroid();
    }
    return Native::IsIos() ? NativeSharingIos() : PlatformSharers();
}

NativeSharing::NativeSharing() : _implementation(NativeSharingFactory::CreateImplementation()) {}

ModuleDeclaration DeclareNativeSharing() {
    return Module<NativeSharing>({.ShowInInfoDebugPage = false});
}

}  // namespace zezavedi::engagement
