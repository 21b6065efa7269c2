/*
 * Sets up the consent scene, then waits for the gate and moves on to the preloader. The wait
 * begins in OnStart, after OnCreate has prepared the texts and the cover.
 */
#include "shell/flow/NewGDPRScreen.h"

#include "contracts/Services.h"
#include "contracts/privacy/IConsent.h"
#include "contracts/startup/CanProceedToGameplay.h"
#include "core/bus/IMediator.h"
#include "engine/scene/Scenes.h"
#include "localization/LocalizationController.h"
#include "native/device/Native.h"
#include "native/safearea/DeviceNotchUtility.h"
#include "native/statusbar/StatusBarAndroid.h"
#include "shell/flow/Loader.h"

namespace zezavedi::game {

void NewGDPRScreen::OnCreate() {
    LocalizationController::Initialize();
    hider->SetActive(Services::Consent()->AreTermsAccepted());
    // The status bar is shown only on devices with a top notch.
    StatusBarAndroid::Applier().SetStatusBarVisibility(DeviceNotchUtility::HasTopNotch()).Apply();
}

Task<> NewGDPRScreen::ProceedWhenAllowed() {
    const auto gate = Services::Mediator()->Request<CanProceedToGameplay>();
    co_await gate;
    Scenes::Load(SceneNames::Preloader);
}

void ConsentScreenArranger::OnStart() {
    // The scaler's settings are replaced as a whole, so the reference resolution is read back to
    // keep it.
    consentViewCanvasScaler->SetScaler(
        {.ReferenceResolution = consentViewCanvasScaler->Scaler().ReferenceResolution,
         .MatchWidthOrHeight = Native::IsPhone() ? 0.0F : 1.0F});
}

}  // namespace zezavedi::game
