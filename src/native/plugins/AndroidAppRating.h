// The native star-rating dialog and the store's review flow.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Event.h"

namespace zezavedi {

/// Both listeners are called on a Java thread, not the main one. Any member may be empty.
struct RatingDialogListener {
    std::function<void(int rating)> OnRatingChanged;
    Action OnNegativeClicked;
    Action OnNeutralClicked;
    /// The rating is 0 when no star was chosen.
    std::function<void(int rating)> OnPositiveClicked;
    Action OnCancelClicked;
};

struct ReviewFlowListener {
    Action OnRatingFinished;
    std::function<void(int reviewErrorCode)> OnRatingError;
    Action OnNoAppStoreInstalled;
};

namespace AndroidAppRating {

void ShowRatingDialog(std::string_view title, std::string_view message, std::string_view positiveButtonText,
                      std::string_view negativeButtonText, std::string_view neutralButtonText,
                      const RatingDialogListener& ratingDialogListener);
void CloseRatingDialog();
void ShowReviewFlow(const ReviewFlowListener& reviewFlowListener);

}  // namespace AndroidAppRating

/// The iOS counterpart, which does nothing in this build.
namespace NativeRating {

inline void ShowRatingPopup() {}

}  // namespace NativeRating

}  // namespace zezavedi
