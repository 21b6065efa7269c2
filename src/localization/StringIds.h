// The keys of the game's texts. A member's name is its key in the dictionaries; its number is never stored.
#pragma once

#include <span>
#include <string_view>

namespace zezavedi {

#define ZZ_STRING_IDS                                                                                        \
    decline, misc_error, ln_title, ln_message, ln_title2, ln_message2, feedback_email_body,                  \
        feedback_email_details, rating_rate, rating_touch_to_rate, rating_feedback, rating_feedback_text,    \
        rating_stars, rating_error, rating_send_error, rating_OK, rating_title, rating_text,                 \
        rating_rate_now, rating_later, rating_cancel, rewarded_canceled, play_now, accept, Cancel, misc_ok,  \
        PopupGoogleSignInText, PopupGoogleSignInTitle, CPPlay, CPInstall, LocalNotificationTitle,            \
        LocalNotification0, LocalNotification1, LocalNotification2, LocalNotification3, LocalNotification4,  \
        Accept, Best, BestScores, Bot, ClearStatistics, ConsentAndPrivacy, ContactUs, Continue,              \
        ContinueGameQuestion, DontShowAgain, ExitGame, ExitGameQuestion, ExtraPoints, Fail,                  \
        FailOpenEmailComposer, Finish, GamesPlayed, GamesWon, Hello, Her, Him, HimHer, Hint, Joker, Moves,   \
        New, NewBest, NewGame, NewGameQuestion, NewGameTitle, NewRecord, Next, No, Player, Player1, Player2, \
        Player2Turn, PlayWithFriend, QuitGame, QuitGameQuestion, ReplayGame, ResetStatistics, RestartGame,   \
        RestartGameQuestion, RewardFailMessage, Rules, Score, ScoringAndRules, Settings, Share,              \
        ShareMessage, Skip, Sound, Start, StartNew, StartNewGame, StartPlayingNow, Statistics,               \
        StopGameQuestion, SubTotal, Success, TellFriends, Time, Total, TotalPoints, Tutorial, Undo, Version, \
        WatchVideoWarning, Yes, You, YourTurn, YouWin, Close, SlowCardAnimation, ConfirmCardSelection,       \
        NewFeatures, ToggleGameSpeedSettingsText, GdprFirstThingsFirst, GdprTermsNotice, GdprTapAccept,      \
        GdprAccept, GdprConsentAndPrivacy, GdprWithdrawConsent, GdprWithdrawConsentTitle,                    \
        GdprWithdrawConsentQuestion, GdprRevoke, GdprPrivacyAndPolicy, GdprUserAgreement,                    \
        GdprTermsAnnouncement, GdprButtonDescription, Activate, Background, Card, CardBack, CardFront,       \
        Clear, EmailError, Features, GameStyle, Hints, Information, Record, ReplayThisGame, Theme, ThisGame, \
        Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, January, February, March, April,     \
        May, June, July, August, September, October, November, December, CPMoreGames, WinningScore,          \
        GameModePlay, Board, FinalScore, TextRules, Fives, BackgroundColors, PreviousResults, PassTurn,      \
        SettingsAndHelp, Block, DrawFromBoneyard, Draws, HelpAboutGame, Boneyard, ConsentPrivacyAndPolicy,   \
        PlayAgain, TotalText, EndOfHand, ZezavediAllFives, GamesLost, HighScore, Points, Sounds, AskToQuit,  \
        BlockZezavedi, DrawZezavedi, AskToContinue, AskToContinueScore, AllFivesTo, DrawTo, BlockTo,         \
        Zezavedi, GdprUserExperienceDescription, GdprPrivacyAndCookiePolicy, GdprConclusion, Easy, Normal,   \
        Hard, Times, Them, Us, Me, Hand, YouLose, ScoreHint, MatchingTile, CcpaValidate,                     \
        CcpaConsentWithdrawQuestion, CcpaZipDenial, CcpaPleaseEnterZipCode, CcpaStopSharingData,             \
        CcpaDoNotSellMyPersonalInformation, CcpaConsentEU, CcpaConsentNonEU, CcpaUserAgreement,              \
        CcpaWithdrawConsent, CcpaCaliforniaUser, CcpaPrivacyAndCookiePolicy, AllowTracking,                  \
        AllowTrackingMessage, OpenSettings, UtilityConsentUserAgreement

// No member is given a value, so the numbers run from 0 without gaps, and KeyOf relies on that.
// Adding or moving a name renumbers those behind it, and the array of keys shifts along with them.
enum class StringIds { ZZ_STRING_IDS };

/// Every key, in the order of the members.
std::span<const std::string_view> StringIdKeys();
// Uses the member's number as an index: misc_error is second in the list, so its number is 1 and
// its key "misc_error". A number outside the list, which takes a cast to produce, throws
// std::out_of_range. The view points into a string literal and stays valid for the whole run.
std::string_view KeyOf(StringIds id);

}  // namespace zezavedi
