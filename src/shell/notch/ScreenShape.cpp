/*
 * Works out the shape from the screen's size at each call and keeps nothing, so a changed size
 * counts from the next call on.
 */
#include "shell/notch/ScreenShape.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "native/safearea/DeviceNotchUtility.h"

namespace zezavedi::game {

float ScreenAspect() {
    return Screen::Size().y / Screen::Size().x;
}

bool IsTallScreen() {
    // A 16:9 screen has 1.7778, just under the limit, and so is not tall.
    return ScreenAspect() > TallAspect;
}

float TallScreenScale() {
    constexpr float DesignAspect = 1.778F;
    // A screen of 1080 by 2400 has an aspect of 2.22, which gives a factor of 0.8.
    return DesignAspect / ScreenAspect();
}

bool CountsAsNotched() {
    return DeviceNotchUtility::HasNotch() || (Application::Info().IsEditor && IsTallScreen());
}

Vec2 MenuLogoPosition() {
    return {0, ScreenAspect() < TallAspect ? 380 : 340};
}

void SetAnchoredX(Transform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void SetAnchoredY(Transform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void MoveDown(Transform& rect, float distance) {
    SetAnchoredY(rect, rect.AnchoredPosition().y - distance);
}

void ShrinkForTallScreen(Transform& rect) {
    // Builds on the current scale, so a second call shrinks the element again.
    rect.SetLocalScale(rect.LocalScale() * TallScreenScale());
}

}  // namespace zezavedi::game
