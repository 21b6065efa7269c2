// The rules and the statistics: pages that open over the settings, or straight from the menu.
#pragma once

#include <array>

#include "game/model/GameModes.h"
#include "shell/panels/AdFreePanel.h"

namespace zezavedi {
class Label;
}

namespace zezavedi::game {

class InformationPage : public AdFreePanel {
public:
    Ref<SceneObject> panelView;

    virtual void Appear();
    void Hide();
    /// For the page's own close button.
    void HideWithBackEvent();
    bool GetIfActive() const;

protected:
    explicit InformationPage(std::string reason) : AdFreePanel(std::move(reason), BannedAds::FooterAndMrec) {}
};

class ScoresAndRulesScreen : public InformationPage {
public:
    ScoresAndRulesScreen() : InformationPage("Scores On Screen") {}
};

class TargetScoreScreen final : public ScoresAndRulesScreen {};

class StatisticsScreen final : public InformationPage {
public:
    struct Lines {
        Ref<Label> t_games_played;
        Ref<Label> t_games_won;
        Ref<Label> t_games_lost;
        Ref<Label> t_high_score;
    };

    StatisticsScreen() : InformationPage("Game Statistics On Screen") {}

    /// In the order of the modes.
    std::array<Lines, 3> LinesOfMode;

    void Appear() override;
    void LoadAndSetValues();
    bool GetIfEnabled() const { return GetIfActive(); }

private:
    void OnStart() override { LoadAndSetValues(); }
    void SetValues(GameModes mode);
};

}  // namespace zezavedi::game
