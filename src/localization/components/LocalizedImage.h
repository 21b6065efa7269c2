// Keeps the image of its object showing the picture for the current language.
#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "localization/Language.h"
#include "localization/components/ALocalizedComponent.h"

namespace zezavedi {

struct LocalizedSprite {
    Language language;
    Sprite sprite;
};

/// The current language's picture; else the English one, the fallback if it is set, or the first.
Sprite ChooseSprite(const std::vector<LocalizedSprite>& sprites, const Sprite& fallbackSprite = {});

class LocalizedImage final : public ALocalizedComponent {
public:
    explicit LocalizedImage(std::vector<LocalizedSprite> sprites, Sprite fallbackSprite = {})
        : _sprites(std::move(sprites)), _fallbackSprite(std::move(fallbackSprite)) {}

private:
    void OnLocalizationUpdate() override;

    std::vector<LocalizedSprite> _sprites;
    Sprite _fallbackSprite;
};

}  // namespace zezavedi
