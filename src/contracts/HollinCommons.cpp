/*
 * Gives the game plain functions in place of the event bus. The Emit and Open functions wrap their
 * arguments in a message and send it, CanProceedToGameplay makes a request and waits for it, and
 * the rest register a callback for an application event. They all reach the bus through Bus(), so
 * none can be used before Services has a mediator.
 */
#include "contracts/HollinCommons.h"

#include <stdexcept>

#include "contracts/Services.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/startup/CanProceedToGameplay.h"
#include "core/bus/ApplicationEvents.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"

namespace zezavedi::HollinCommons {
namespace {

IMediator& Bus() {
    IMediator* bus = Services::Mediator();
    if (!bus) {
        // Throwing here gives a caller that comes too early a clear error instead of a null
        // dereference.
        throw std::logic_error("The event bus has not been started.");
    }
    return *bus;
}

// Both types are deduced from the member pointer: &OnApplicationPause::IsPaused makes Message
// OnApplicationPause and Value bool. Value is deduced from the action as well, so the two must
// agree exactly, and a bare lambda has to be turned into a std::function first.
template <class Message, class Value>
void ListenToField(Value Message::*field, std::function<void(Value)> action) {
    // The listener outlives this call, so it holds its own copy of the member pointer and takes
    // over the action. It is registered under LaunchOwner(), not under an owner of the caller's
    // choosing.
    Bus().Listen<Message>(LaunchOwner(), [field, action = std::move(action)](const Message& message) {
        action(message.*field);
    });
}

}  // namespace

Task<> CanProceedToGameplay() {
    // The qualification is needed: inside this namespace the bare name means this function, not
    // the message type. The same holds for the two panel messages below.
    const auto request = Bus().Request<zezavedi::CanProceedToGameplay>();
    // The answer's value, if any, is dropped; the caller learns only that the wait is over.
    co_await request;
}

void EmitRoundStarted(std::string mode) {
    Bus().Send(RoundStarted{.Mode = std::move(mode)});
}

void EmitRoundFinished(std::string mode, int score) {
    Bus().Send(RoundFinished{.Mode = std::move(mode), .Score = score});
}

void EmitSoundChanged(bool isOn) {
    Bus().Send(SoundStateChanged{.IsOn = isOn});
}

void OpenMiniStorePanel(std::string crossPromoLocation) {
    Bus().Send(zezavedi::OpenMiniStorePanel{.CrossPromoLocation = std::move(crossPromoLocation)});
}

void OpenMoreGamesPanel() {
    Bus().Send(zezavedi::OpenMoreGamesPanel{});
}

void ApplicationPaused(std::function<void(bool)> action) {
    ListenToField(&OnApplicationPause::IsPaused, std::move(action));
}

void ApplicationFocusChanged(std::function<void(bool)> action) {
    ListenToField(&OnApplicationFocus::HasFocus, std::move(action));
}

void ApplicationQuit(Action action) {
    // The action takes no argument, so there is no field to pick out and it goes to the bus
    // directly.
    Bus().Listen<OnApplicationQuit>(LaunchOwner(), std::move(action));
}

void OrientationChanged(std::function<void(ScreenOrientation)> action) {
    ListenToField(&OnOrientationChanged::Orientation, std::move(action));
}

void NetworkReachabilityChanged(std::function<void(NetworkReachability)> action) {
    ListenToField(&OnNetworkReachabilityChanged::Reachability, std::move(action));
}

}  // namespace zezavedi::HollinCommons
