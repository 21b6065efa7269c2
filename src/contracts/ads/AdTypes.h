// The formats of ads, the mediations that serve them, and how a fullscreen ad can end.
#pragma once

#include "core/description/Description.h"

namespace zezavedi {

/// The footer is the banner at an edge of the screen; the MREC is the medium rectangle, 300 by 250 dp.
enum class AdType { Footer, Mrec, Interstitial, Rewarded };
ZZ_ENUM(AdType, Footer, Mrec, Interstitial, Rewarded);

enum class AdsMediationType { None, Admob, Max, PBMax, PBMaxFloor };
ZZ_ENUM(AdsMediationType, None, Admob, Max, PBMax, PBMaxFloor);

/// The moments at which an interstitial may be asked for. Each has a remote probability of its own.
enum class InterstitialShowEvent {
    NewGame,
    EndGameBeforeResults,
    EndGameAfterResults,
    EndRoundBeforeResults,
    EndRoundAfterResults,
    CloseMenu,
    BackFromBackground,
    BackToMainMenu,
};
ZZ_ENUM(InterstitialShowEvent, NewGame, EndGameBeforeResults, EndGameAfterResults, EndRoundBeforeResults,
        EndRoundAfterResults, CloseMenu, BackFromBackground, BackToMainMenu);

enum class InterstitialAdState { NotShown, Shown };
ZZ_ENUM(InterstitialAdState, NotShown, Shown);

enum class RewardedAdState { NotShown, Cancelled, Rewarded };
ZZ_ENUM(RewardedAdState, NotShown, Cancelled, Rewarded);

}  // namespace zezavedi
