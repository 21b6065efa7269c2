/*
 * Fits a page in one pass at creation, by the rules that its subclass hands to the base. On a tall
 * screen the base insets the frame, shrinks the header, moves the close button to x 0, and then
 * calls the subclass for the page's own content. The close button's rule for wide screens is
 * applied last.
 */
#include "shell/notch/PageAdjusters.h"

#include "engine/graphics/Label.h"
#include "native/safearea/DeviceNotchUtility.h"
#include "shell/notch/ScreenShape.h"

namespace zezavedi::game {
namespace {

constexpr float NotchInset = 146.4F;
constexpr float WideAspect = 1.4F;
constexpr Vec2 WideCloseButtonSize{45, 45};

void PlaceLabel(SceneObject& object, float y, float fontSize) {
    object.SetAnchoredPosition({0, y});
    Ref(object.Get<Label>())->SetFontSize(fontSize);
}

}  // namespace

void PageAdjuster::OnCreate() {
    if (IsTallScreen()) {
        if (_rules.InsetsWithoutNotch || DeviceNotchUtility::HasNotch()) {
            // The left and right offsets are kept. The upper one is negative because it points
            // inwards from the top edge.
            parentRect->SetOffsets({parentRect->OffsetMin().x, NotchInset},
                                   {parentRect->OffsetMax().x, -NotchInset});
        }
        if (headerRect) {
            ShrinkForTallScreen(*headerRect);
        }
        if (closeButton) {
            SetAnchoredX(*closeButton, 0);
        }
        FitContentToTallScreen();
    }
    // An aspect below 1.4 is never tall, so this and the block above exclude each other. A 4:3
    // tablet, at 1.33, qualifies. A page with this rule must have its close button set.
    if (_rules.CloseButtonOnWideScreen && ScreenAspect() < WideAspect) {
        closeButton->SetAnchoredPosition(*_rules.CloseButtonOnWideScreen);
        closeButton->SetSizeDelta(WideCloseButtonSize);
    }
}

void NotchSettings::FitContentToTallScreen() {
    if (DeviceNotchUtility::HasNotch()) {
        // Scales y of the upper offset alone: at an aspect of 2, -100 becomes about -88.9.
        viewPort->SetOffsets(viewPort->OffsetMin(), viewPort->OffsetMax() * Vec2(1, TallScreenScale()));
    }
    ShrinkForTallScreen(*buttonGrid);
}

void NotchStatistics::FitContentToTallScreen() {
    constexpr std::array BlockYs{171.6F, -22.4F, -208.39F};
    // In the order of the children, not from top to bottom: the third line sits between the first
    // and the second.
    constexpr std::array LineYs{-84.5F, -150.6F, -117.1F, -182.0F};
    constexpr float BlockFontSize = 35;
    constexpr float LineFontSize = 28;

    SetAnchoredY(*headerRect, -41.7F);
    ShrinkForTallScreen(*img_division);
    img_division->SetAnchoredPosition({0, 225.3F});
    for (std::size_t block = 0; block < Blocks.size(); ++block) {
        PlaceLabel(*Blocks[block], BlockYs[block], BlockFontSize);
        for (std::size_t line = 0; line < LineYs.size(); ++line) {
            PlaceLabel(*Blocks[block]->Children().at(line), LineYs[line], LineFontSize);
        }
    }
}

}  // namespace zezavedi::game
