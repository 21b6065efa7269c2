/*
 * Chooses, by platform, the supplier that Native asks for the footer banner's height, and hands
 * over its ownership. In the editor it injects nothing, so Native goes on deriving the height from
 * the kind of device.
 */
#include "native/device/QvFooterAdHeightInitializer.h"

#include <stdexcept>

#include "native/device/Native.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::QvFooterAdHeightInitializer {
namespace {

class AndroidFooterAdHeightSupplier final : public INativeUtilsSupplier {
    float AdDefaultHeightInDp() const override {
        // Java is asked at each reading and not when the supplier is injected, so the load hook
        // itself makes no Java call. The whole number of dp is widened to the interface's float.
        const sdk::JavaClass heights("com.hollin.FooterAdDefaultHeight");
        return static_cast<float>(heights.CallStatic<int>("GetFooterAdDefaultHeightInDp"));
    }
};

class IosFooterAdHeightSupplier final : public INativeUtilsSupplier {
    float AdDefaultHeightInDp() const override {
        throw std::runtime_error("This build lacks the iOS function that gives the footer's height.");
    }
};

}  // namespace

void BeforeSceneLoad() {
    if (Native::IsEditor()) {
        return;
    }
    if (Native::IsAndroid()) {
        Native::InjectSupplier(std::make_unique<AndroidFooterAdHeightSupplier>());
    } else if (Native::IsIos()) {
        Native::InjectSupplier(std::make_unique<IosFooterAdHeightSupplier>());
    }
}

}  // namespace zezavedi::QvFooterAdHeightInitializer
