/*
 * Builds canvases and the passive parts placed on them, each part starting as a child from
 * `AddBox`. Larger parts are composed of smaller ones: a spinner is a picture within a box, a
 * title a rule and a label. Shapes and pictures are made untouchable here, while the backdrop and
 * the panel keep the touch setting an image starts with.
 */
#include "style/Widgets.h"

#include "engine/runtime/Screen.h"
#include "localization/components/LocalizedText.h"
#include "style/ImageRotator.h"

namespace zezavedi::style {
namespace {

constexpr float SpinnerDegreesPerSecond = -360;

}  // namespace

Caption::Caption(StringIds id) : Text(KeyOf(id)), IsKey(true) {}

Caption Caption::Key(std::string key) {
    // The string constructor takes its argument for plain text, so the flag has to be set
    // afterwards.
    Caption caption(std::move(key));
    caption.IsKey = true;
    return caption;
}

Canvas& AddCanvas(std::string name, int sortingOrder, CanvasFit fit, SceneObject* parent) {
    const CanvasScaler scaler{
        .ReferenceResolution = ReferenceSize, .MatchWidthOrHeight = 1, .Expand = fit == CanvasFit::Whole};
    return Canvas::Create(std::move(name), {.SortingOrder = sortingOrder, .Scaler = scaler}, parent);
}

Insets UnsafeEdges(const SceneObject& onCanvas) {
    // The screen reports pixels, so 90 of them at a scale of 1.5 become 60 units. The object must
    // already stand on a canvas, whose scale is read here.
    const float scale = Canvas::RootOf(onCanvas)->ScaleFactor();
    const Insets pixels = Screen::Info().UnsafeEdges;
    return {pixels.Left / scale, pixels.Right / scale, pixels.Top / scale, pixels.Bottom / scale};
}

Image& AddShape(SceneObject& parent, std::string name, const Shape& shape, const Placement& placement,
                Color color) {
    auto& image = AddBox(parent, std::move(name), placement).Add<Image>(shape, color);
    image.SetTouchable(false);
    return image;
}

Image& AddPicture(SceneObject& parent, std::string name, std::string_view picture, const Placement& placement,
                  Color color) {
    auto& image = AddBox(parent, std::move(name), placement).Add<Image>(Sprite(std::string(picture)), color);
    image.SetMode(ImageMode::PreserveAspect);
    image.SetTouchable(false);
    return image;
}

Label& AddLabel(SceneObject& parent, std::string name, const Caption& caption, const Font& font,
                const Placement& placement) {
    SceneObject& object = AddBox(parent, std::move(name), placement);
    // A key is not shown raw: the label starts empty, and the localizing component gets the key.
    auto& label = object.Add<Label>(caption.IsKey ? std::string() : caption.Text, font.Style, font.Tint);
    if (caption.IsKey) {
        object.Add<LocalizedRichText>(caption.Text);
    }
    return label;
}

Image& AddRule(SceneObject& parent, float distance, float margin) {
    constexpr float Thickness = 2;
    return AddShape(parent, "Rule", Shapes::Pill, FromTop(distance, Thickness, margin), Colors::Hairline);
}

SceneObject& AddCheckBadge(SceneObject& parent) {
    constexpr float Diameter = 36;
    // The centre lies 9 units in from the corner on both axes; with a radius of 18, the badge
    // overhangs the parent by 9.
    SceneObject& badge = AddShape(parent, "Badge", Shapes::Pill,
                                  Around(Anchor::TopRight, Vec2(-Diameter / 4), Vec2(Diameter)), Colors::Gold)
                             .Object();
    AddPicture(badge, "Check", Icons::Check, Fill(Insets::All(Diameter / 5)), Colors::Ink);
    return badge;
}

Image& AddSpinner(SceneObject& parent, const Placement& placement) {
    Image& ring = AddPicture(AddBox(parent, "Spinner", placement), "Ring", Icons::Spinner, {}, Colors::Gold);
    // The ring turns inside its box, so the caller's placement stays unrotated.
    ring.Object().Add<ImageRotator>(SpinnerDegreesPerSecond);
    return ring;
}

Image& AddBackdrop(SceneObject& parent) {
    return AddBox(parent, "Backdrop").Add<Image>(Colors::Backdrop);
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Placement& placement) {
    return AddBox(parent, std::move(name), placement).Add<Image>(Shapes::Panel).Object();
}

Label& AddTitle(SceneObject& panel, const Caption& caption) {
    AddRule(panel, Sizes::HeaderHeight);
    // The margin of 92 applies to both sides, which keeps the title centred.
    return AddLabel(panel, "Title", caption, Fonts::Title,
                    FromTop(0, Sizes::HeaderHeight, Sizes::CloseButton + 3 * Sizes::Gap));
}

}  // namespace zezavedi::style
