// The messages that several services share.
#pragma once

#include <exception>
#include <string>

#include "core/bus/MessageType.h"

namespace zezavedi {

struct FooterHeightChanged : IHistoryTracked {
    /// The footer banner's height in pixels.
    int NewHeight = 0;
};
ZZ_RECORD(FooterHeightChanged, (IHistoryTracked), (NewHeight));

enum class FooterState { Hide, Show };
ZZ_ENUM(FooterState, Hide, Show);

enum class FooterPosition { Bottom, Top };
ZZ_ENUM(FooterPosition, Bottom, Top);

struct FooterToggled : IHistoryTracked {
    FooterState State = FooterState::Hide;
    FooterPosition Position = FooterPosition::Bottom;
};
ZZ_RECORD(FooterToggled, (IHistoryTracked), (State, Position));

struct SoundStateChanged : IHistoryTracked {
    bool IsOn = false;
};
ZZ_RECORD(SoundStateChanged, (IHistoryTracked), (IsOn));

struct OpenMiniStorePanel {
    /// The place in the game from which the store is opened.
    std::string CrossPromoLocation;
};
ZZ_RECORD(OpenMiniStorePanel, (), (CrossPromoLocation));

struct OpenMoreGamesPanel {};
ZZ_RECORD(OpenMoreGamesPanel, (), ());

/// One line for the crash-report log.
struct LogCrashlytics : IHistoryTracked {
    std::string Message;
};
ZZ_RECORD(LogCrashlytics, (IHistoryTracked), (Message));

/// A failure that was caught and survived.
struct LogException : IHistoryTracked {
    std::exception_ptr Exception;
};
ZZ_RECORD(LogException, (IHistoryTracked), (Exception));

/// Requested before an account is deleted, for the text of the loading screen.
struct DeleteAccountRequest {
    std::string LocalizedLoadingMessage;
    std::string FallbackLoadingMessage;
};
ZZ_RECORD(DeleteAccountRequest, (), (LocalizedLoadingMessage, FallbackLoadingMessage));

}  // namespace zezavedi
