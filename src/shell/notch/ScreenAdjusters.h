// Fit the scenes and the new-game pop-up to tall and notched screens.
#pragma once

#include <array>
#include <vector>

#include "engine/async/Task.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

/// Moves one rectangle on a notched screen, and then removes itself.
class NotchAdjuster final : public Component {
public:
    Ref<SceneObject> myTransform;
    bool moveDownwards = true;
    /// Added to y, so it is negative for a move down.
    float moveDownY = 0;

private:
    void OnStart() override;
};

/// Swaps the game scene's header for one that reaches past the notch.
class NotchCanvasUIGame final : public Component {
public:
    Ref<Image> HeaderImageWide;
    Ref<Image> HeaderImageNarrow;

private:
    void OnStart() override { AdjustNextFrame(); }
    Task<> AdjustNextFrame();
};

class NotchGDPR final : public Component {
public:
    Ref<SceneObject> headerIcon;
    Ref<SceneObject> privacyPolicy;
    Ref<SceneObject> userAgreement;
    Ref<Image> backgroundImage;
    Sprite notchSpecificBackgroundSprite;

private:
    void OnStart() override;
};

class NotchHomeScreenCanvas final : public Component {
public:
    Ref<SceneObject> logo;
    Ref<SceneObject> bodyRect;
    Ref<SceneObject> buttonParent;
    std::array<Ref<SceneObject>, 3> bottomButtons;

private:
    void OnCreate() override;
    /// On a tall screen it keeps the body and the buttons in place against whatever else moves them.
    void Update() override;

    void ImposeNarrowPositions();

    bool _imposeNarrowUpdate = false;
};

class NotchPopUpViewMenu final : public Component {
public:
    Ref<Label> title;
    std::vector<Ref<Label>> scores;
    Ref<Label> buttonText;

private:
    void OnCreate() override;
    void OnStart() override { ShrinkNextFrame(); }
    Task<> ShrinkNextFrame();
};

}  // namespace zezavedi::game
