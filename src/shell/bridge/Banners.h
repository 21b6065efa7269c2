// Components that move parts of a scene clear of the footer banner.
#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {
class Canvas;
}

namespace zezavedi::game {

class Zoom;

/// Lays the scene out when it starts, and again shortly after every return to the program.
class BannersManager : public Component {
public:
    void CheckBanners();
    virtual void EnableBanners() = 0;
    virtual void DisableBanners() = 0;

private:
    void OnStart() override { CheckBanners(); }
    void OnFocus(bool hasFocus) override;

    Task<> CheckBannersWithDelay();
};

class BannersGame final : public BannersManager {
public:
    Ref<Canvas> parentCanvas;
    Ref<SceneObject> anchor_buttons;
    Ref<SceneObject> passturnflag;
    Ref<Zoom> zoom;

    void EnableBanners() override;
    void DisableBanners() override;

private:
    /// `clearedPixels` is what the buttons must clear above the bottom notch.
    void Arrange(float passFlagY, float clearedPixels, float cameraOffset);
    void HandleAndroidSpacing();
};

/// Acts only on wide screens: taller ones have room for the banner as they are.
class BannersMenu : public BannersManager {
public:
    /// Stands in for the banner.
    Ref<SceneObject> banner;
    Ref<SceneObject> body;
    Ref<SceneObject> foot;

    void EnableBanners() override;
    void DisableBanners() override;

protected:
    void Arrange(bool hasBanner, float footY);
};

/// Acts on every screen.
class BannersMenuVessra final : public BannersMenu {
public:
    void EnableBanners() override { Arrange(true, 25); }
    void DisableBanners() override { Arrange(false, -12); }
};

}  // namespace zezavedi::game
