/*
 * Applies fixed corrections to scenes and pop-ups once the screen's shape is known to need them.
 * Most of the work is done once, at creation or start; the game header and the pop-up's scaling
 * wait a frame first. The home screen also repeats two positions in every update while the screen
 * was tall at creation.
 */
#include "shell/notch/ScreenAdjusters.h"

#include "engine/async/Wait.h"
#include "engine/tween/Tween.h"
#include "native/safearea/DeviceNotchUtility.h"
#include "shell/notch/ScreenShape.h"

namespace zezavedi::game {

void NotchAdjuster::OnStart() {
    if (moveDownwards && CountsAsNotched()) {
        // MoveDown subtracts its distance, so the sign is turned: a moveDownY of -40 lowers y by
        // 40.
        MoveDown(*myTransform, -moveDownY);
    }
    DestroyComponent();
}

Task<> NotchCanvasUIGame::AdjustNextFrame() {
    const Task<> frame = Wait::NextFrame();
    co_await frame;
    if (IsTallScreen() && DeviceNotchUtility::HasNotch()) {
        HeaderImageWide->SetEnabled(false);
        HeaderImageNarrow->Object().SetActive(true);
        HeaderImageNarrow->Object().SetSiblingIndex(0);
    }
}

void NotchGDPR::OnStart() {
    if (DeviceNotchUtility::HasNotch()) {
        backgroundImage->SetSprite(notchSpecificBackgroundSprite);
        MoveDown(*headerIcon, 40);
        MoveDown(*privacyPolicy, 30);
        MoveDown(*userAgreement, 20);
    }
}

void NotchHomeScreenCanvas::OnCreate() {
    constexpr Vec2 BodyScale{0.88F, 0.84F};
    constexpr Vec2 OuterButtonPosition{123.3F, 135};

    // The logo is placed on every screen, so this comes before the early return.
    Tweens::MoveAnchored(*logo, MenuLogoPosition(), 0);
    _imposeNarrowUpdate = IsTallScreen();
    if (!_imposeNarrowUpdate) {
        return;
    }
    ImposeNarrowPositions();
    bodyRect->SetLocalScale(BodyScale);
    for (const Ref<SceneObject>& button : bottomButtons) {
        button->SetLocalScale(TallFootButtonScale);
    }
    // The outer buttons mirror each other at x -123.3 and 123.3, both at y 135. The middle one is
    // scaled but keeps its position.
    bottomButtons.front()->SetAnchoredPosition(OuterButtonPosition * Vec2(-1, 1));
    bottomButtons.back()->SetAnchoredPosition(OuterButtonPosition);
}

void NotchHomeScreenCanvas::Update() {
    if (_imposeNarrowUpdate) {
        ImposeNarrowPositions();
    }
}

void NotchHomeScreenCanvas::ImposeNarrowPositions() {
    // Both values are absolute, so repeating them in every update does not make anything drift.
    bodyRect->SetAnchoredPosition({0, -30});
    SetAnchoredY(*buttonParent, 131.6F);
}

void NotchPopUpViewMenu::OnCreate() {
    if (IsTallScreen()) {
        title->SetFontSize(43);
        for (const Ref<Label>& score : scores) {
            score->SetFontSize(42);
        }
        buttonText->SetFontSize(32);
    }
}

Task<> NotchPopUpViewMenu::ShrinkNextFrame() {
    const Task<> frame = Wait::NextFrame();
    co_await frame;
    if (IsTallScreen()) {
        // This multiplies the present scale, so it must run once for each pop-up. The wait puts it
        // after whatever the starting frame did to the object.
        ShrinkForTallScreen(Object());
        SetAnchoredY(Object(), -23);
    }
}

}  // namespace zezavedi::game
