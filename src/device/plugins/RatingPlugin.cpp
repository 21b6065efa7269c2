/*
 * Shows a star-rating dialog for a Java call and passes what the user does to the call's listener;
 * the review flow is answered without showing anything. RatingDialog only describes the dialog,
 * and the constructor's replaceDialog opens, replaces or closes it in an action posted to the main
 * thread. _dialog is touched only in that action, so it has no lock.
 */
#include "device/plugins/RatingPlugin.h"

#include <fmt/format.h>

#include "device/Phone.h"
#include "device/screen/Dialog.h"
#include "device/screen/Widgets.h"
#include "engine/async/MainThread.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"

namespace zezavedi::device {
namespace {

using Object = const sdk::JavaObject&;
using Text = const std::string&;

constexpr int Stars = 5;
constexpr float StarDp = 44;
constexpr Color LitStar = Color::Hex(0xF2A900);
constexpr Color UnlitStar = Color::Hex(0xC9CEDA);
constexpr int ReviewInternalError = -100;

// Ratings count from 1 and sibling indices from 0, so index < rating lights as many stars as were
// chosen: 3 lights indices 0, 1 and 2. The row must hold nothing but stars, as the handler uses
// the Image of every child.
void AddStars(SceneObject& column, const std::function<void(int rating)>& onChosen) {
    SceneObject& row = AddRow(column, "Stars", 4, Anchor::Center);
    for (int rating = 1; rating <= Stars; ++rating) {
        SceneObject& star = row.AddChild(fmt::format("Star{}", rating));
        auto& picture = star.Add<Image>(Sprite("phone/star"), UnlitStar);
        // Scales by width: a sprite 88 units wide gets 44 / 88 = 0.5.
        picture.SetSpriteScale(StarDp / picture.GetSprite().NativeSize().x);
        star.Add<Button>().Clicked.Add(star, [&row, rating, onChosen] {
            for (SceneObject* other : row.Children()) {
                other->Get<Image>()->SetColor(other->SiblingIndex() < rating ? LitStar : UnlitStar);
            }
            onChosen(rating);
        });
    }
}

// The stars and the positive button share the chosen rating, which is 0 until a star is pressed,
// so onPositiveClicked can report 0. Each press of a star answers the call too, so one call may be
// answered several times.
Dialog RatingDialog(const Call& call, Text title, Text message, Text positive, Text negative, Text neutral,
                    Object listener) {
    const auto chosen = std::make_shared<int>(0);
    const auto tell = [call, listener](const char* method, auto... arguments) {
        call.Answer([=] { listener.Call(method, arguments...); });
    };
    const auto addStars = [tell, chosen](SceneObject& column, SceneObject& /*dialog*/) {
        AddStars(column, [tell, chosen](int rating) { tell("onRatingChanged", *chosen = rating); });
    };
    return {.Name = "NativeRating",
            .Title = title,
            .Text = message,
            .Content = addStars,
            .Buttons = {{negative, [tell] { tell("onNegativeClicked"); }},
                        {neutral, [tell] { tell("onNeutralClicked"); }},
                        {positive, [tell, chosen] { tell("onPositiveClicked", *chosen); }}},
            .OnBack = [tell] { tell("onCancelClicked"); }};
}

}  // namespace

RatingPlugin::RatingPlugin(Phone& phone) {
    const auto replaceDialog = [this](std::optional<Dialog> next) {
        MainThread::Post(*this, [this, next = std::move(next)] {
            // The former dialog goes first, so a new one replaces it; an empty next only closes,
            // and does nothing if there is no dialog.
            if (_dialog) {
                _dialog->Destroy();
            }
            _dialog = next ? &OpenDialog(*next) : nullptr;
        });
    };
    phone.DefineClass("com.tarvex.android.nativeplugins.NativeRating")
        .Static("showRatingDialog",
                [replaceDialog](const Call& call, Object /*activity*/, Text title, Text message,
                                Text positive, Text negative, Text neutral, Object listener) {
                    replaceDialog(RatingDialog(call, title, message, positive, negative, neutral, listener));
                })
        .Static("closeRatingDialog", [replaceDialog] { replaceDialog(std::nullopt); })
        // A store need not show its review card, and never says whether it did.
        .Static("launchReviewFlow", [](const Call& call, Object /*activity*/, Object listener) {
            // On failure the listener gets a fixed code, and the reason is dropped.
            call.Answer([listener] { listener.Call("onRatingFinished"); },
                        [listener](Text /*reason*/) { listener.Call("onRatingError", ReviewInternalError); });
        });
}

}  // namespace zezavedi::device
