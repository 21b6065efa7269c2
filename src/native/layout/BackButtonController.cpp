/*
 * Polls the back key every frame and hands a press first to an event open to any subscriber, then
 * to a single listener: the newest one whose owner is still alive. The event is kept beside the
 * controller, not inside it, so subscribing does not create a controller; presses go unnoticed
 * until one exists.
 */
#include "native/layout/BackButtonController.h"

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace zezavedi {
namespace {

struct BackKey {
    Ref<BackButtonController> Controller;
    Event<> Pressed;
};

}  // namespace

BackButtonController& BackButtonController::Instance() {
    Ref<BackButtonController>& controller = PerLaunch<BackKey>().Controller;
    if (!controller) {
        controller = Scenes::Find<BackButtonController>();
    }
    if (!controller) {
        controller = SceneObject::Create("Hollin.Utilities.BackButton.BackButtonController")
                         .Add<BackButtonController>();
    }
    controller->Object().KeepAcrossScenes();
    return *controller;
}

Event<>& BackButtonController::OnBackButtonPressedEvent() {
    return PerLaunch<BackKey>().Pressed;
}

void BackButtonController::Register(const Owner& owner, IBackButtonListener& listener) {
    // Removing first keeps one entry per listener and moves a repeated one to the top: registering
    // A, B, A leaves B, A, with A tied to the owner given last.
    Unregister(listener);
    _listeners.push_back({owner.Life(), &listener});
}

void BackButtonController::Unregister(const IBackButtonListener& listener) {
    std::erase_if(_listeners, [&listener](const Registration& entry) { return entry.Listener == &listener; });
}

void BackButtonController::OnBackButtonPressed() {
    Guarded([] { OnBackButtonPressedEvent().Raise(); });
    // Pruned after the event, so a listener whose owner was ended by a handler is not called
    // through a pointer that may no longer be valid.
    std::erase_if(_listeners, [](const Registration& entry) { return !entry.Life.IsAlive(); });
    if (!_listeners.empty()) {
        _listeners.back().Listener->OnBackButtonPressed();
    }
}

void BackButtonController::Update() {
    if (Input::WasBackPressedThisFrame()) {
        OnBackButtonPressed();
    }
}

}  // namespace zezavedi
