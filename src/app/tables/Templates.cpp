// The templates that the game finds by their resource path.
#include "ads/fullscreen/BlockerActivator.h"
#include "app/tables/Tables.h"
#include "engagement/rating/AppRatingView.h"
#include "engagement/support/SupportTemplate.h"
#include "engine/scene/Template.h"
#include "privacy/deletion/DeleteAccountPopup.h"
#include "privacy/reminder/DefaultPopupView.h"
#include "privacy/tracking/EditorAttProvider.h"
#include "style/LoadingScreen.h"

namespace zezavedi::app {

// Runs as a hook of the SubsystemRegistration phase, after the interrupted writes are cleared and
// before the scenes are registered. Only the build functions are handed over; no template is built
// here.
void RegisterTemplates() {
    // A lookup must use exactly the string registered here. Where the path is a named constant, as
    // for the support template below, it can be changed in one place; a literal has to be changed
    // wherever it is repeated.
    Templates::Register("AppRatingView", engagement::BuildAppRatingView);
    Templates::Register("FullscreenAdInteractionBlocker", ads::BuildInteractionBlocker);
    Templates::Register("LoadingScreen", style::BuildLoadingScreen);
    Templates::Register(std::string(engagement::SupportTemplatePath), engagement::BuildSupportUi);
    Templates::Register(std::string(privacy::DeleteAccountPopup::TemplatePath),
                        privacy::DeleteAccountPopup::Build);
    Templates::Register(std::string(privacy::EditorAttProvider::EditorAttPopupPath),
                        privacy::BuildEditorAttPopup);
    Templates::Register("PersonalizedAdsReminderPopup", privacy::DefaultPopupView::Build);
}

}  // namespace zezavedi::app
