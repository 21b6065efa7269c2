// The rules of advertising that are in force for a launch.
#pragma once

#include <optional>
#include <string>

#include "contracts/ads/AdTypes.h"
#include "core/description/Containers.h"

namespace zezavedi::ads {

/// When an interstitial may be shown: by default, never. The field names are the server's.
struct InterstitialRules {
    int MinDaysSinceInstall = 0;
    int MinGamesStartedSinceInstall = 0;
    int MinAppLaunchesSinceInstall = 0;
    float MinSecondsBetweenInterstitials = 10;

    float NewGameInterstitialProbability = 0;
    float EndGameBeforeResultsInterstitialProbability = 0;
    float EndGameAfterResultsInterstitialProbability = 0;
    float EndRoundBeforeResultsInterstitialProbability = 0;
    float EndRoundAfterResultsInterstitialProbability = 0;
    float CloseMenuInterstitialProbability = 0;
    float BackToMainMenuInterstitialProbability = 0;
    float BackFromBackgroundInterstitialProbability = 0;

    /// By the name of an event: every how many occurrences it brings an ad.
    OrderedMap<std::string, int> InterstitialEvents;
    OrderedMap<std::string, float> InterstitialProbabilities;

    float GetInterstitialProbability(InterstitialShowEvent showEvent) const;
    std::optional<float> GetInterstitialProbability(const std::string& event) const;
};
ZZ_RECORD(InterstitialRules, (),
          (MinDaysSinceInstall, MinGamesStartedSinceInstall, MinAppLaunchesSinceInstall,
           MinSecondsBetweenInterstitials, NewGameInterstitialProbability,
           EndGameBeforeResultsInterstitialProbability, EndGameAfterResultsInterstitialProbability,
           EndRoundBeforeResultsInterstitialProbability, EndRoundAfterResultsInterstitialProbability,
           CloseMenuInterstitialProbability, BackToMainMenuInterstitialProbability,
           BackFromBackgroundInterstitialProbability, InterstitialEvents, InterstitialProbabilities));

struct AdsRuntimeData : InterstitialRules {
    bool ShowFooterOnInitialize = false;
    bool EnableInterstitialAsRewarded = false;
};

}  // namespace zezavedi::ads
