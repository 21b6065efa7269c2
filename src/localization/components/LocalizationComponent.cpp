/*
 * Refreshes a label or an image on start, on enabling and on each change of language, registering
 * with the component itself as owner.
 */
#include "localization/components/LocalizationComponent.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

void LocalizationComponent::OnStart() {
    LocalizationController::OnLocalizationUpdateEvent().Add(*this, [this] { OnLocalizationUpdate(); });
    OnLocalizationUpdate();
}

void LocalizationText::OnLocalizationUpdate() {
    // A text equal to its key counts as missing, so an entry that merely repeats its key is not
    // shown either.
    if (const std::string& text = GetLocalizedValue(); text != _localizedString.LocalizationId) {
        Ref<Label>(Object().Get<Label>())->SetText(text);
    }
}

void LocalizationImage::OnLocalizationUpdate() {
    Ref<Image>(Object().Get<Image>())->SetSprite(ChooseSprite(_sprites));
}

}  // namespace zezavedi
