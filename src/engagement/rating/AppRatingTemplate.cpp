// The look of the rating prompt.
#include <algorithm>

#include "engagement/rating/AppRatingView.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/TextField.h"
#include "localization/components/LocalizedText.h"
#include "style/Controls.h"
#include "style/Widgets.h"

namespace zezavedi::engagement {
namespace {

using namespace style;

// Sets the length of the star rows, and through `Stars - 1` also how many are lit on the lesser
// answer.
constexpr int Stars = 5;
constexpr float ContentTop = Sizes::HeaderHeight + 24;
constexpr float MessageHeight = 84;

/// Keeps a scroll bar and the text of a field of several lines in step.
class FieldScrolling final : public Component {
public:
    // The text's offset is the shared state: moving the bar sets it, and LateUpdate reads it back
    // into the bar. Until the text first changes, the overflow is 0 and the bar is left alone.
    FieldScrolling(TextField& field, Label& text, Scrollbar& bar) : _field(field), _text(text), _bar(bar) {}

private:
    void OnCreate() override {
        _field->ValueChanged.Add(*this, [this](const std::string& /*text*/) { Measure(); });
        _bar->ValueChanged.Add(*this, [this](float value) {
            // A bar value of 1 is the top of the text and 0 its end. With an overflow of 200, a
            // value of 0.25 shifts the text up by 150.
            _text->Object().SetAnchoredPosition({0, (1 - value) * _overflow});
        });
    }

    // The field slides its text by itself, to follow the caret.
    void LateUpdate() override {
        // Without overflow there is nothing to scroll, and the division would be by zero. The
        // value is set without notice because a notice would make the handler above move the text
        // again.
        if (_overflow > 0) {
            _bar->SetValueWithoutNotify(1 - _text->Object().AnchoredPosition().y / _overflow);
        }
    }

    // With room for 300 and a text 400 high, the overflow is 100 and the handle takes 300 / 400 =
    // 0.75 of the track. A text that fits gives no overflow and a handle of full length.
    void Measure() {
        const float room = _text->Object().Size().y;
        _overflow = std::max(0.0F, _text->TextBounds().Height - room);
        _bar->SetHandleShare(room / (room + _overflow));
    }

    Ref<TextField> _field;
    Ref<Label> _text;
    Ref<Scrollbar> _bar;
    float _overflow = 0;
};

// Draws `lit` filled stars and outlines for the rest, centred on `position`. At size 32 the pitch
// is 36.48, so the middle star sits at 0, the first at -72.96 and the last at 72.96.
void AddStarRow(SceneObject& parent, int lit, float size, Vec2 position, Color color) {
    constexpr float PitchPerSize = 1.14F;
    SceneObject& row = AddBox(parent, "Stars", Centered({Stars * size * PitchPerSize, size}, position));
    for (int star = 0; star < Stars; ++star) {
        const float x = (static_cast<float>(star) - (Stars - 1) / 2.0F) * size * PitchPerSize;
        AddPicture(row, "Star", star < lit ? Icons::Star : Icons::StarOutline, Centered(Vec2(size), {x, 0}),
                   color);
    }
}

/// One of the two answers, side by side along the bottom of the panel.
Button& AddAnswer(SceneObject& panel, std::string name, std::string key, int stars, const ButtonLook& look,
                  Vec2 corner) {
    // Each button gives up one gap from its half of the padded width, which leaves two gaps
    // between the pair.
    constexpr Vec2 Size{(Sizes::DialogWidth - 2 * Sizes::Padding) / 2 - Sizes::Gap, 124};
    // Offsets count from the chosen corner, so the right-hand button needs a negative one to move
    // into the panel.
    const float inward = corner == Anchor::BottomLeft ? Sizes::Padding : -Sizes::Padding;
    PushButton& button =
        AddPushButton(panel, std::move(name), look, At(corner, {inward, Sizes::Padding}, Size));
    AddStarRow(button.Face(), stars, 32, {0, 24}, look.Content);
    AddLabel(button.Face(), "Label", Caption::Key(std::move(key)), Fonts::Heading.Colored(look.Content),
             FromBottom(14, 44, Sizes::Gap));
    return button;
}

// Builds the first panel and enters its controls in `parts`, through which the view later finds
// them. The logo and the message are stacked from ContentTop down, so a change to LogoHeight moves
// the message too.
void AddQuestionPart(SceneObject& root, AppRatingView::Parts& parts) {
    constexpr float LogoHeight = 150;
    SceneObject& panel = AddPanel(root, "Question", Centered({Sizes::DialogWidth, 540}));
    parts.FirstPartOfPopup = panel;
    parts.EnjoyingGamePopupTitle =
        AddTitle(panel, Caption::Key("app_rating_title")).Object().Get<LocalizedRichText>();
    parts.CloseButtons.emplace_back(AddCloseButton(panel));
    AddPicture(panel, "Logo", "logo", FromTop(ContentTop, LogoHeight, Sizes::Padding));
    AddLabel(panel, "Message", Caption::Key("app_rating_question"), Fonts::Body,
             FromTop(ContentTop + LogoHeight + Sizes::Gap, MessageHeight, Sizes::Padding));
    // Four lit stars and one outline stand for the whole range from one to four.
    parts.OneToFourStarsButton = AddAnswer(panel, "OneToFourStars", "app_rating_one_to_four_stars", Stars - 1,
                                           Buttons::Secondary, Anchor::BottomLeft);
    parts.FiveStarsButton =
        AddAnswer(panel, "FiveStars", "app_rating_five_stars", Stars, Buttons::Primary, Anchor::BottomRight);
}

// The track is stretched along the field's right edge, 8 units in from it and one gap short at
// either end. It has a clear colour, so the gold handle is the visible part, yet it is made
// touchable.
void AddScrollbar(TextField& field, AppRatingView::Parts& parts) {
    constexpr float Width = 6;
    Image& track =
        AddShape(field.Object(), "Scrollbar", Shapes::Pill,
                 {Anchor::BottomRight, Anchor::TopRight, Anchor::Right, {-8, 0}, {Width, -2 * Sizes::Gap}},
                 Color::Clear());
    track.SetTouchable(true);
    Image& handle = AddShape(track.Object(), "Handle", Shapes::Pill, {}, Colors::Gold);
    auto& bar = track.Object().Add<Scrollbar>(AxisY, handle.Object());
    // The path must match the names that the field gives its children, since the result is used
    // without a check.
    field.Object().Add<FieldScrolling>(field, *field.Object().FindChild("TextArea/Text")->Get<Label>(), bar);
    parts.ScrollBarOfInputField = bar;
    parts.ScrollbarImage = handle;
}

// Builds the second panel. Its close button joins the first panel's in the same list, so the view
// can treat both alike.
void AddFeedbackPart(SceneObject& root, AppRatingView::Parts& parts) {
    SceneObject& panel = AddPanel(root, "Feedback", Centered({Sizes::DialogWidth, 600}));
    parts.SecondPartOfPopup = panel;
    AddTitle(panel, Caption::Key("app_rating_feedback_title"));
    parts.CloseButtons.emplace_back(AddCloseButton(panel));
    AddLabel(panel, "Message", Caption::Key("app_rating_feedback_question"), Fonts::Body,
             FromTop(ContentTop - Sizes::Gap, MessageHeight, Sizes::Padding));

    // The message starts one gap above ContentTop, and therefore ends one gap above the field. The
    // bottom inset is the button with its padding plus two gaps, which keeps the field clear of
    // the submit button.
    const Placement between = Fill({.Left = Sizes::Padding,
                                    .Right = Sizes::Padding,
                                    .Top = ContentTop + MessageHeight,
                                    .Bottom = Sizes::Padding + Sizes::ButtonHeight + 2 * Sizes::Gap});
    TextField& field =
        AddTextField(panel, "Opinion", Caption::Key("app_rating_feedback_hint"), between, LineMode::Multiple);
    parts.GiveUsOpinionInputField = field;
    AddScrollbar(field, parts);
    parts.SubmitButton = AddButton(panel, "Submit", Caption::Key("app_rating_submit"), Buttons::Primary,
                                   FromBottom(Sizes::Padding, Sizes::ButtonHeight, Sizes::Padding));
}

}  // namespace

// Creates the canvas, fills `parts` panel by panel and hands them to the view at the end, when
// every control exists. The parts are moved into the view, so they must not be read afterwards;
// `root` stays usable because it refers to the scene object itself.
SceneObject& BuildAppRatingView(SceneObject* parent) {
    AppRatingView::Parts parts;
    parts.AppRatingCanvas = AddCanvas("AppRatingView", Layers::Services, CanvasFit::Whole, parent);
    SceneObject& root = parts.AppRatingCanvas->Object();
    parts.PopupCanvasGroup = root.Add<CanvasGroup>();
    parts.BackgroundButton = AddBackdrop(root).Object().Add<Button>();
    parts.BackgroundButton->SetTints(TintSet::None());
    AddQuestionPart(root, parts);
    AddFeedbackPart(root, parts);
    root.Add<AppRatingView>(std::move(parts));
    return root;
}

}  // namespace zezavedi::engagement
