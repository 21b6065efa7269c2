/*
 * Picks one sprite from a list by language and puts it on the image at each update.
 */
#include "localization/components/LocalizedImage.h"

#include <algorithm>

#include "engine/graphics/Image.h"
#include "engine/scene/SceneObject.h"
#include "localization/LocalizationController.h"

namespace zezavedi {

// The first entry of a language wins over later duplicates. With only French and German entries
// and Spanish current, the result is the fallback, or the French sprite if that is unset. An empty
// list returns the fallback even when unset, since front() needs an element.
Sprite ChooseSprite(const std::vector<LocalizedSprite>& sprites, const Sprite& fallbackSprite) {
    for (const Language language : {LocalizationController::CurrentLanguage(), Language::English}) {
        const auto found = std::ranges::find(sprites, language, &LocalizedSprite::language);
        if (found != sprites.end()) {
            return found->sprite;
        }
    }
    return fallbackSprite || sprites.empty() ? fallbackSprite : sprites.front().sprite;
}

void LocalizedImage::OnLocalizationUpdate() {
    Ref<Image>(Object().Get<Image>())->SetSprite(ChooseSprite(_sprites, _fallbackSprite));
}

}  // namespace zezavedi
