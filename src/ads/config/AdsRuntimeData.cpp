/*
 * Looks up how likely an interstitial is for an event, either one of the built-in events, each
 * with its own field, or one named by a string.
 */
#include "ads/config/AdsRuntimeData.h"

namespace zezavedi::ads {

float InterstitialRules::GetInterstitialProbability(InterstitialShowEvent showEvent) const {
    using enum InterstitialShowEvent;
    switch (showEvent) {
        case NewGame: return NewGameInterstitialProbability;
        case EndGameBeforeResults: return EndGameBeforeResultsInterstitialProbability;
        case EndGameAfterResults: return EndGameAfterResultsInterstitialProbability;
        case EndRoundBeforeResults: return EndRoundBeforeResultsInterstitialProbability;
        case EndRoundAfterResults: return EndRoundAfterResultsInterstitialProbability;
        case CloseMenu: return CloseMenuInterstitialProbability;
        case BackFromBackground: return BackFromBackgroundInterstitialProbability;
        case BackToMainMenu: return BackToMainMenuInterstitialProbability;
    }
    // Reached for a value that no case names; zero is also the default of the fields above.
    return 0;
}

// An empty result means that the event is not configured, which a caller can tell apart from a
// configured probability of 0.
std::optional<float> InterstitialRules::GetInterstitialProbability(const std::string& event) const {
    const auto found = InterstitialProbabilities.find(event);
    return found == InterstitialProbabilities.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace zezavedi::ads
