/*
 * Creates one `BlockerActivator` from the configured template and forwards show, hide and tint
 * calls to it. Each method tests the reference first, so without an activator the commands do
 * nothing and the queries return false.
 */
#include "ads/fullscreen/AdsBlocker.h"

#include <stdexcept>

#include "ads/fullscreen/BlockerActivator.h"
#include "contracts/ads/AdsConfiguration.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace zezavedi::ads {

AdsBlocker::AdsBlocker(const AdsConfiguration& configuration) {
    // A template that is not found skips this block and is logged below like one without the
    // component.
    if (const Template source = Templates::Find(configuration.FullscreenAdInteractionBlockerTemplate)) {
        _activator = Instantiate(source).Get<BlockerActivator>();
    }
    if (!_activator) {
        Log::Exception(
            std::runtime_error("The InteractionBlocker needs to have a BlockerActivator component"));
        return;
    }
    // Hidden at once, so the new object blocks no input before the first `ShowBlocker`.
    HideBlocker();
    _activator->Object().KeepAcrossScenes();
}

void AdsBlocker::ShowBlocker(Action onTap) {
    if (_activator) {
        _activator->Show(std::move(onTap));
    }
}

void AdsBlocker::HideBlocker() {
    if (_activator) {
        _activator->Hide(false);
    }
}

bool AdsBlocker::IsShown() const {
    return _activator && _activator->IsActive();
}

bool AdsBlocker::IsVisible() const {
    return _activator && _activator->IsVisible;
}

void AdsBlocker::SetVisible(bool isVisible) {
    if (_activator) {
        _activator->IsVisible = isVisible;
    }
}

}  // namespace zezavedi::ads
