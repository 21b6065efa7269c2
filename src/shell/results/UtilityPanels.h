// The panels that may be open while play goes on behind them, and that a result has to put away.
#pragma once

#include "engine/base/Ref.h"

namespace zezavedi::game {

class LegalUi;
class PopUpViewMenu;
class ScoresAndRulesScreen;
class Settings;
class StatisticsScreen;

struct UtilityPanels {
    Ref<Settings> settings;
    Ref<StatisticsScreen> statisticsScreen;
    Ref<LegalUi> privacyAndPolicyScreen;
    Ref<ScoresAndRulesScreen> scoresAndRulesScreen;
    Ref<PopUpViewMenu> popUpViewMenu;

    /// Hides whatever is open over the settings. True if anything was; the settings must then be closed too.
    bool HidePages() const;
    /// Closes the settings if they are in front.
    void CloseFirstPage() const;
};

}  // namespace zezavedi::game
