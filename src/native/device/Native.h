// Facts about the device that the engine does not give, and ways to hand things over to its other apps.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zezavedi {

class INativeUtilsSupplier {
public:
    virtual ~INativeUtilsSupplier() = default;

    virtual float AdDefaultHeightInDp() const = 0;
};

namespace Native {

bool IsAndroid();
bool IsIos();
bool IsEditor();

bool IsTablet();
bool IsPhone();
/// An ISO 3166 code in upper case, such as "US". The device is asked anew each time.
std::string CountryCode();
const std::string& DeviceModel();

/// In density-independent pixels.
float ScreenWidthInDp();
float ScreenHeightInDp();
/// Each takes its factor from the screen's width at its first use, and keeps it.
float ConvertDpToPixels(float valueInDp);
float ConvertPixelsToDp(float valueInPixels);

/// The footer banner's usual height: the supplier's answer, or else by the kind of device.
float AdDefaultHeightInDp();
float AdDefaultHeightInPx();
void InjectSupplier(std::unique_ptr<INativeUtilsSupplier> supplier);

void OpenUrl(std::string_view url, const std::optional<std::string>& title = std::nullopt);
/// Always true: nothing checks that there is a mail app.
bool OpenNativeEmailComposer(std::string_view recipient, std::string_view subject, std::string_view body);
/// Percent-encodes a value for a URL; a space becomes "%20".
std::string EscapeURL(std::string_view url);

}  // namespace Native

}  // namespace zezavedi
