// The templates that the game finds by their resource path.
#include "ads/fullscreen/BlockerActivator.h"
#include "app/tables/Tables.h"
#include "engine/scene/Template.h"
#include "style/LoadingScreen.h"

namespace zezavedi::app {

void RegisterTemplates() {
    Templates::Register("FullscreenAdInteractionBlocker", ads::BuildInteractionBlocker);
    Templates::Register("LoadingScreen", style::BuildLoadingScreen);
}

}  // namespace zezavedi::app
