// The older generation's facade over the event bus. Each call uses the bus that the locator holds then, and
// throws if there is none; listeners stay for the rest of the launch.
#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"

namespace zezavedi::HollinCommons {

/// Completes once the gate before gameplay answers.
Task<> CanProceedToGameplay();

void EmitRoundStarted(std::string mode);
void EmitRoundFinished(std::string mode, int score);
void EmitSoundChanged(bool isOn);
void OpenMiniStorePanel(std::string crossPromoLocation);
void OpenMoreGamesPanel();

void ApplicationPaused(std::function<void(bool isPaused)> action);
void ApplicationFocusChanged(std::function<void(bool hasFocus)> action);
void ApplicationQuit(Action action);
void OrientationChanged(std::function<void(ScreenOrientation)> action);
void NetworkReachabilityChanged(std::function<void(NetworkReachability)> action);

}  // namespace zezavedi::HollinCommons
