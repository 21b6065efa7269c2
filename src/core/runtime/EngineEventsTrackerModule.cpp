// Turns the engine's life-cycle callbacks into messages, so that services need no scene objects of their own.
#include <optional>

#include "core/Modules.h"
#include "core/bus/ApplicationEvents.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {
namespace {

// Sits on a scene object to receive the engine's callbacks and passes them on through the
// mediator. It keeps only a reference, so the mediator must outlive it.
class EngineEventsTracker : public Component {
public:
    explicit EngineEventsTracker(IMediator& mediator) : _mediator(mediator) {}

private:
    void Update() override {
        // Orientation is polled on every update and sent only when it differs from the last one
        // seen. The starting value is not announced.
        if (const ScreenOrientation orientation = Screen::Info().Orientation;
            orientation != _currentOrientation) {
            // Stored before sending, so that a handler that fails does not cause the same change
            // to be sent again on the next update.
            _currentOrientation = orientation;
            _mediator.Send(OnOrientationChanged{.Orientation = orientation});
        }
    }

    void OnFocus(bool hasFocus) override {
        _mediator.Send(OnApplicationFocus{.HasFocus = hasFocus});
        // Reachability is checked only when focus returns. The empty optional differs from every
        // value, so the first gain of focus always sends a message.
        if (hasFocus && _currentNetworkReachability != Application::Reachability()) {
            _currentNetworkReachability = Application::Reachability();
            _mediator.Send(OnNetworkReachabilityChanged{.Reachability = *_currentNetworkReachability});
        }
    }

    void OnPause(bool paused) override { _mediator.Send(OnApplicationPause{.IsPaused = paused}); }
    void OnQuit() override { _mediator.Send(OnApplicationQuit{}); }

    IMediator& _mediator;
    ScreenOrientation _currentOrientation = Screen::Info().Orientation;
    std::optional<NetworkReachability> _currentNetworkReachability;
};

}  // namespace

struct EngineEventsTrackerModule {
    explicit EngineEventsTrackerModule(IMediator& mediator) {
        SceneObject& object = SceneObject::Create("EngineEventsTracker");
        object.Add<EngineEventsTracker>(mediator);
        // Keeps the tracker running after a scene change; the module itself holds no reference to
        // it.
        object.KeepAcrossScenes();
    }
};
ZZ_MODULE(EngineEventsTrackerModule);

ModuleDeclaration DeclareEngineEventsTrackerModule() {
    return Module<EngineEventsTrackerModule, IMediator>({.LoadType = LoadPhase::AfterSceneLoad});
}

}  // namespace zezavedi
