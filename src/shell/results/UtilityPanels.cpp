/*
 * Clears away what the player had open when a result arrives. HidePages deals with whatever lies
 * over the settings, and its answer tells the caller whether to close the settings outright or to
 * leave that to CloseFirstPage, which looks at the back key's state first.
 */
#include "shell/results/UtilityPanels.h"

#include "shell/flow/ButtonBackController.h"
#include "shell/legal/LegalUi.h"
#include "shell/panels/InformationPages.h"
#include "shell/settings/Settings.h"
#include "shell/setup/PopUpViewMenu.h"

namespace zezavedi::game {
namespace {

template <class Page>
bool HideIfActive(Page& page) {
    const bool isActive = page.GetIfActive();
    if (isActive) {
        page.Hide();
    }
    return isActive;
}

}  // namespace

bool UtilityPanels::HidePages() const {
    ButtonBackController& navigation = *ButtonBackController::Instance();
    bool hidAny = false;
    if (ButtonBackScreens::isPage2(navigation.currentScreen)) {
        // The chain stops at the first page that was active, so at most one page is hidden here.
        hidAny = HideIfActive(*statisticsScreen) || HideIfActive(*privacyAndPolicyScreen) ||
                 HideIfActive(*scoresAndRulesScreen);
    }
    // Checked whatever the back key's state is, and even if a page was hidden above.
    if (HideIfActive(*popUpViewMenu)) {
        // Unlike the pages, the pop-up does not step back by itself, and the settings take only one step.
        navigation.GoSettingsPage1();
        hidAny = true;
    }
    return hidAny;
}

void UtilityPanels::CloseFirstPage() const {
    if (ButtonBackScreens::isPage1(ButtonBackController::Instance()->currentScreen)) {
        settings->Close();
    }
}

}  // namespace zezavedi::game
