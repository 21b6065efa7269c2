/*
 * Registers the listed plug-in classes one by one through the Java bridge, in the order of the
 * array, and does nothing off Android.
 */
#include "ads/mediation/MediationInitializer.h"

#include "engine/base/Log.h"
#include "native/device/Native.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::ads::MediationInitializer {
namespace {

constexpr std::string_view Package = "com.tarvex.android.mediation.implementation.mediation";
constexpr std::string_view Mediations[] = {
    "admob.QVADSAdmobMediation",
    "max.QVADSMaxMediation",
    "pbmax.QVADSPBMaxMediation",
    "pbmaxfloor.QVADSPBMaxFloorMediation",
};

}  // namespace

void Initialize() {
    if (!Native::IsAndroid()) {
        return;
    }
    try {
        for (const std::string_view mediation : Mediations) {
            // The class is looked up by name at run time: the package, a dot and an entry such as
            // `max.QVADSMaxMediation`. An entry must therefore match the Java class exactly.
            sdk::JavaClass(fmt::format("{}.{}", Package, mediation)).CallStatic("Register");
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to initialize mediation: {}", error.what());
    }
}

}  // namespace zezavedi::ads::MediationInitializer
