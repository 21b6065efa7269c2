/*
 * Validates alternate app icons and supplies the platform test and icon paths of the iOS settings.
 */
#include "core/config/IosConfiguration.h"

#include <fmt/format.h>

#include "engine/graphics/Sprite.h"
#include "engine/runtime/Application.h"

namespace zezavedi {

bool AlternateIosAppIcon::IsValid(std::string& error) const {
    // Must come first: the result is read from this text, so an old message would make a valid
    // icon fail.
    error.clear();
    if (Name.empty()) {
        error = "Name is null or empty";
    } else if (Image.empty()) {
        error = "Image is null";
    } else if (const Vec2 size = Sprite(Image).NativeSize(); size != Vec2(Dimension)) {
        // Height comes first: a picture 512 wide and 256 high gives "current: 256x512,expected:
        // 1024x1024".
        error =
            fmt::format("Wrong image size, current: {0}x{1},expected: {2}x{2}", size.y, size.x, Dimension);
    }
    return error.empty();
}

bool IosConfiguration::IsEnabled() const {
    return Application::Info().Platform == RuntimePlatform::Ios;
}

std::vector<std::string> IosConfiguration::Icons() const {
    // Paths that are not set stay in as empty strings.
    return {Icon180, Icon167, Icon152, Icon144, Icon120, Icon114, Icon76, Icon72, Icon57};
}

}  // namespace zezavedi
