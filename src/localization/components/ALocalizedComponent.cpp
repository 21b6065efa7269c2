/*
 * Enabling joins the update event and then refreshes at once, because changes of language while
 * the component was disabled did not reach it.
 */
#include "localization/components/ALocalizedComponent.h"

#include "localization/LocalizationController.h"

namespace zezavedi {

void ALocalizedComponent::OnEnable() {
    LocalizationController::OnLocalizationUpdateEvent().Add(_registration,
                                                            [this] { OnLocalizationUpdate(); });
    OnLocalizationUpdate();
}

}  // namespace zezavedi
