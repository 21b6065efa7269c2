#include "game/input/ScrollMiddle.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "game/input/TileButtons.h"

namespace zezavedi::game {
namespace {

/// Within this many world units of an edge a tile shrinks, at most to this share of its size.
constexpr float max_dist = 1.1F;
constexpr float min_size = 0.4F;
/// Each change of size moves the other tiles, so the row takes a few passes to come to rest.
constexpr float SizeTolerance = 0.1F;
constexpr int MostPasses = 8;
/// Lets the first and the last tile be scrolled far enough from the edge to have their full size.
constexpr float EndPadding = 76;
/// A short row rests in the middle of its band; this near it, in the row's units, it counts as there.
constexpr float RestTolerance = 0.5F;

float WorldX(const SceneObject& object) {
    return Camera::Main()->ScreenToWorld(LocalToScreen(object, {})).x;
}

}  // namespace

void ScrollController::AddTile(SceneObject& button) {
    _buttons.emplace_back(button);
    button.SetParent(&Object(), Keep::LocalPlacement);
    button.SetSiblingIndex(static_cast<int>(Object().Children().size()) - 2);
}

void ScrollController::RemoveTile(const SceneObject& button) {
    std::erase(_buttons, &button);
}

SceneObject* ScrollController::GetTile() const {
    return Object().Children().empty() ? nullptr : Object().Children().front();
}

const std::vector<Ref<SceneObject>>& ScrollController::Buttons() {
    std::erase_if(_buttons, [](const Ref<SceneObject>& button) { return !button; });
    return _buttons;
}

float SizeFactorInRow(float fromLeft, float fromRight) {
    return std::clamp((fromLeft < max_dist ? fromLeft : fromRight) / max_dist, min_size, 1.0F);
}

ScrollMiddle::ScrollMiddle(ScrollView& scroller, SceneObject& leftLimit)
    : _scroller(scroller), _leftLimit(leftLimit) {}

void ScrollMiddle::OnCreate() {
    _scroller->ValueChanged.Add(*this, [this](Vec2) { OnValueChange(); });
}

void ScrollMiddle::Enable() {
    _scroller->Horizontal = true;
    SetLong(true);
    OnValueChange();
}

void ScrollMiddle::Disable() {
    SetLong(false);
    SetFullSizes();
}

void ScrollMiddle::ShowLast() {
    for (int pass = 0; _isLong && pass < MostPasses; ++pass) {
        _scroller->SetNormalizedPosition(AxisX, 1);
        CheckLimitsPositions();
    }
}

void ScrollMiddle::SetLong(bool isLong) {
    _isLong = isLong;
    RowLayout& layout = *Object().Get<RowLayout>();
    LineSettings settings = layout.Settings();
    settings.Padding.Left = settings.Padding.Right = isLong ? EndPadding : 0;
    layout.SetSettings(settings);
}

void ScrollMiddle::SetFullSizes() {
    for (const Ref<SceneObject>& button : Buttons()) {
        button->SetSize(TileButtonSize);
    }
}

bool ScrollMiddle::IsAtRest() const {
    return !_isLong && std::abs(Object().AnchoredPosition().x) <= RestTolerance;
}

void ScrollMiddle::OnValueChange() {
    if (!_scroller->Horizontal) {
        return;
    }
    // Giving the tiles their full size changes the row's width, which is reported as a change too.
    if (IsAtRest()) {
        SetFullSizes();
        return;
    }
    for (int pass = 0; pass < MostPasses; ++pass) {
        Layout::Rebuild(Object());
        if (!CheckLimitsPositions()) {
            return;
        }
    }
}

bool ScrollMiddle::CheckLimitsPositions() {
    bool resized = false;
    for (const Ref<SceneObject>& button : Buttons()) {
        // A lifted tile keeps its full size.
        resized |= button->Parent() == &Object() && CheckLimitsPosition(*button);
    }
    return resized;
}

bool ScrollMiddle::CheckLimitsPosition(SceneObject& button) {
    const float left = WorldX(*_leftLimit);
    const float right = 2 * Camera::Main()->Object().Position().x - left;
    const float x = WorldX(button);
    const Vec2 size = TileButtonSize * SizeFactorInRow(x - left, right - x);
    if (std::abs(glm::length(size) - glm::length(button.Size())) <= SizeTolerance) {
        return false;
    }
    button.SetSize(size);
    return true;
}

}  // namespace zezavedi::game
