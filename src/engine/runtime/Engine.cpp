/*
 * Sets up one launch, drives its frames and takes it down again. The constructor fills the
 * per-launch state and installs the standard step tree; Launch passes the load phases around the
 * first scene; RunFrame then moves time on before it runs the tree, so that the steps see the new
 * frame's time. EnterBackground and EnterForeground use IsPaused to ignore a repeated call, and
 * Close goes through EnterBackground before it announces the quit. The hooks for outside threads
 * are kept per launch, not in the Engine object, which is why they are added through static
 * methods.
 */
#include "engine/runtime/Engine.h"

#include "engine/async/MainThread.h"
#include "engine/async/ThreadPool.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/base/Random.h"
#include "engine/graphics/rendering/PictureCache.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/runtime/ApplicationState.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Layout.h"

namespace zezavedi {
namespace {

/// The ways to reach the threads that the engine does not run itself.
class ThreadHooks {
public:
    void Add(Action hook) {
        const std::scoped_lock lock(_mutex);
        _hooks.push_back(std::move(hook));
    }

    void RunAll() {
        // Takes a copy of one hook at a time, so the lock is free while the hook runs and a hook
        // may add another, which this same loop then reaches. An empty action marks the end of the
        // list, so a registered hook must not be empty.
        for (std::size_t index = 0; const Action hook = At(index); ++index) {
            Guarded(hook);
        }
    }

    /// Each hook once, the latest first: a thread that started later may use one that started before it.
    void RunLatestFirst() {
        // Each hook leaves the list before it runs, so a second call finds nothing left to stop.
        while (const Action hook = TakeLatest()) {
            Guarded(hook);
        }
    }

private:
    Action At(std::size_t index) {
        const std::scoped_lock lock(_mutex);
        return index < _hooks.size() ? _hooks[index] : nullptr;
    }

    Action TakeLatest() {
        const std::scoped_lock lock(_mutex);
        if (_hooks.empty()) {
            return nullptr;
        }
        Action latest = std::move(_hooks.back());
        _hooks.pop_back();
        return latest;
    }

    std::mutex _mutex;
    std::vector<Action> _hooks;
};

// Two distinct types, because PerLaunch is asked for its object by type: with one type both kinds
// of hook would share a list.
struct SettleHooks : ThreadHooks {};
struct StopHooks : ThreadHooks {};

FrameStep Stage(std::string_view tag, std::vector<FrameStep> steps = {}) {
    return {std::string(tag), nullptr, std::move(steps)};
}

// Stages without steps hold a place in the order, since Append finds a stage by its tag and throws
// for an unknown one. Layout comes last, so that it works on what the components, routines, tweens
// and scene loads of the same frame left behind.
FrameStep StandardLoop() {
    SceneRuntime& scene = SceneRuntime::Instance();
    return Stage(
        "Frame",
        {
            Stage(FrameStage::Input, {{"Events", Input::Process}}),
            Stage(FrameStage::PostedWork, {{"Dispatcher", MainThread::RunPostedWork}}),
            Stage(FrameStage::Start, {{"Components", [&scene] { scene.StartComponents(); }}}),
            Stage(FrameStage::FixedUpdate),
            Stage(FrameStage::Update, {{"Components", [&scene] { scene.UpdateComponents(); }},
                                       {"Routines", Wait::ResumeRoutines},
                                       {"Tweens", Timeline::Advance}}),
            Stage(FrameStage::LateUpdate, {{"Components", [&scene] { scene.LateUpdateComponents(); }}}),
            Stage(FrameStage::PostLateUpdate),
            Stage(FrameStage::Cleanup, {{"Destruction", [&scene] { scene.FinishDestruction(); }},
                                        {"SceneLoad", Scenes::LoadRequested},
                                        {"Conditions", Wait::TestConditions}}),
            Stage(FrameStage::Layout, {{"Layouts", Layout::Update}}),
        });
}

}  // namespace

Engine::Engine(EngineSettings settings) {
    Files::BeginLaunch();
    MainThread::Adopt();
    Clock::Start(settings.VirtualClockStart, settings.ClockOffset);
    Random::Shared() = Random(settings.Seed);
    Screen::Configure(settings.Screen);
    PerLaunch<ApplicationState>().Info = std::move(settings.Application);
    Resources::SetFolders(std::move(settings.AssetFolders));
    Preferences::Open(settings.PreferencesFile);
    PictureCache::Open();
    FrameLoop::Install(StandardLoop());
}

// Threads end before the data they may use: the token is cancelled first, then the hooks and the
// pool stop them, and only then are tasks and scene objects freed. The launch state goes last
// because the token and the hooks are themselves kept in it.
Engine::~Engine() {
    PerLaunch<ApplicationState>().Exit.Cancel();
    PerLaunch<StopHooks>().RunLatestFirst();
    ThreadPool::Stop();
    detail::TaskState::AbandonAll();
    SceneRuntime::Instance().FreeEverything();
    detail::DestroyLaunchState();
}

void Engine::AddLoadHook(LoadPhase phase, Action hook) {
    _loadHooks.push_back({phase, std::move(hook)});
}

void Engine::Launch() {
    RunLoadHooks(LoadPhase::SubsystemRegistration);
    RunLoadHooks(LoadPhase::AfterAssembliesLoaded);
    RunLoadHooks(LoadPhase::BeforeSplashScreen);
    RunLoadHooks(LoadPhase::BeforeSceneLoad);
    if (!Scenes::Names().empty()) {
        Scenes::Load(0);
        // Carries out the request at once instead of in a frame's Cleanup stage, so that the
        // AfterSceneLoad hooks run after it.
        Scenes::LoadRequested();
    }
    RunLoadHooks(LoadPhase::AfterSceneLoad);
}

void Engine::RunLoadHooks(LoadPhase phase) {
    for (const LoadHook& hook : _loadHooks) {
        if (hook.Phase == phase) {
            Guarded(hook.Run);
        }
    }
}

void Engine::RunFrame(double seconds, double sleptSeconds) {
    if (Clock::IsVirtual()) {
        // Work begun in the last frame counts its delays from that frame, so it ends before time moves.
        Settle();
        // Rounds to whole nanoseconds: a frame of 1/60 s moves the clock by 16,666,667 ns.
        Clock::AdvanceVirtual(
            std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
        // Waits again, so that work which the new time sets going on other threads is done before
        // the frame's steps run.
        Settle();
    }
    Time::Advance(seconds, sleptSeconds);
    FrameLoop::Run();

    // The flag is set even without focus, so only the first frame can send this event. It follows
    // the loop, when the Start stage has already run.
    if (!std::exchange(_focusAnnounced, true) && Application::HasFocus()) {
        SceneRuntime::Instance().SendFocus(true);
    }
}

double Engine::SecondsUntilDue() {
    const bool isDueNow = Input::HasEventsWaiting() || Input::IsPointerPressed() ||
                          MainThread::HasPostedWork() || SceneRuntime::Instance().AwaitsFrame() ||
                          Wait::AwaitsFrame() || Scenes::IsLoadRequested();
    return isDueNow ? 0 : Timeline::SecondsUntilDue();
}

void Engine::Settle() {
    ThreadPool::WaitUntilIdle();
    PerLaunch<SettleHooks>().RunAll();
}

// Each flag changes before its event is sent, so a handler that asks already gets the new state.
// The flush comes last to take in values that the handlers set.
void Engine::EnterBackground() {
    auto& application = PerLaunch<ApplicationState>();
    if (application.IsPaused) {
        return;
    }
    Input::Interrupt();
    application.HasFocus = false;
    SceneRuntime::Instance().SendFocus(false);
    application.IsPaused = true;
    SceneRuntime::Instance().SendPause(true);
    Preferences::Flush();
}

void Engine::EnterForeground() {
    auto& application = PerLaunch<ApplicationState>();
    // Once closed, the launch stays paused: no focus or pause event may follow the quit.
    if (!application.IsPaused || _closed) {
        return;
    }
    application.IsPaused = false;
    SceneRuntime::Instance().SendPause(false);
    application.HasFocus = true;
    SceneRuntime::Instance().SendFocus(true);
    Screen::Invalidate();
}

void Engine::Close() {
    if (std::exchange(_closed, true)) {
        return;
    }
    // Sends nothing if the program is already in the background, so focus lost and pause are not
    // announced twice.
    EnterBackground();
    SceneRuntime::Instance().SendQuit();

    // Whatever waits on the exit token gets its turn to notice.
    PerLaunch<ApplicationState>().Exit.Cancel();
    Timeline::DropCancelled();
    Wait::TestConditions();
    MainThread::RunPostedWork();
    // Flushes a second time, since the quit handlers and the posted work may have set values after
    // the flush in EnterBackground.
    Preferences::Flush();
    PictureCache::Close();
}

void Engine::AddSettleHook(Action waitUntilIdle) {
    PerLaunch<SettleHooks>().Add(std::move(waitUntilIdle));
}

void Engine::AddStopHook(Action stop) {
    PerLaunch<StopHooks>().Add(std::move(stop));
}

}  // namespace zezavedi
