#include "engagement/sharing/NativeSharing.h"

#include "core/startup/Module.h"
#include "engagement/Modules.h"
#include "engagement/sharing/NativeSharingAndroid.h"
#include "engagement/sharing/NativeSharingIos.h"
#include "native/device/Native.h"

namespace zezavedi::engagement {

namespace {

PlatformSharers CreateImplementation() {
    if (Native::IsEditor()) {
        return {};
    }
    if (Native::IsAndroid()) {
        return NativeSharingAndroid();
    }
    return Native::IsIos() ? NativeSharingIos() : PlatformSharers();
}

}  // namespace

NativeSharing::NativeSharing() : _implementation(CreateImplementation()) {}

ModuleDeclaration DeclareNativeSharing() {
    return Module<NativeSharing>();
}

}  // namespace zezavedi::engagement
