/*
 * Runs the start scene. `BuildStartScene` creates a camera and the loader, and the loader's start
 * begins a coroutine that waits for the consent service, then for one further service if the
 * configuration names it, and at last loads the next scene.
 */
#include "contracts/startup/NextSceneLoader.h"

#include "contracts/Services.h"
#include "contracts/ads/AdsConfiguration.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/runtime/TaskExtensions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace zezavedi {
namespace {

constexpr int NextSceneIndex = 1;

const IConfigurationManager& Configurations() {
    const IConfigurationManager* configurations = Services::Configurations();
    // Without configurations the loader cannot tell what to wait for, so it stops here instead of
    // dereferencing null.
    if (!configurations) {
        throw ConfigurationManagerException("The configurations were not loaded.");
    }
    return *configurations;
}

template <class Configuration>
bool CheckEnabledModule() {
    const bool enabled = Configurations().Get<Configuration>().IsEnabled();
    if (!enabled) {
        // Louder in the editor, where the mismatch between the awaited module and its switched-off
        // configuration can be corrected.
        Log::Write(Application::Info().IsEditor ? LogLevel::Error : LogLevel::Warning,
                   ShortName(TypeOf<Configuration>()) + " is disabled. Skipping wait in init scene.");
    }
    return enabled;
}

/// Empty when there is nothing to wait for.
TaskExtensions::Condition ConditionFor(InitSceneWaitableModule awaited) {
    // A disabled module is not waited for, since its service may never appear and the start scene
    // would then never end. The returned function is polled until its service exists.
    if (awaited == InitSceneWaitableModule::Ads && CheckEnabledModule<AdsConfiguration>()) {
        return Services::Ads;
    }
    if (awaited == InitSceneWaitableModule::BannerHeightProvider && CheckEnabledModule<AdsConfiguration>()) {
        return Services::BannerHeightProvider;
    }
    return {};
}

}  // namespace

NextSceneLoader::NextSceneLoader(Camera& camera) : _camera(camera) {}

void NextSceneLoader::OnStart() {
    LoadWhenReady();
}

Task<> NextSceneLoader::LoadWhenReady() {
    // This reference is used again after the first wait, so the configuration has to stay in place
    // until then.
    const auto& core = Configurations().Get<CoreConfiguration>();
    if (core.EnableHollinSceneCamera) {
        if (const Template background = Templates::Find(core.HollinSceneBackgroundTemplate)) {
            Instantiate(background);
        }
        _camera->Object().SetActive(true);
    }

    const Task<> consent = TaskExtensions::WaitUntil(Services::Consent, Application::ExitToken());
    // Consent is awaited whatever the configuration says. What counts is that the service exists,
    // not that the player has answered.
    co_await consent;
    // An empty condition is false, so the scene then loads straight after consent.
    if (const TaskExtensions::Condition exists = ConditionFor(core.WaitForModule)) {
        const Task<> service = TaskExtensions::WaitUntil(exists, Application::ExitToken());
        co_await service;
    }
    Scenes::Load(NextSceneIndex);
}

void BuildStartScene() {
    SceneObject& cameraObject = SceneObject::Create("Camera");
    // Switched off before the camera is added, so nothing is drawn through it unless
    // `LoadWhenReady` activates it.
    cameraObject.SetActive(false);
    SceneObject::Create("NextSceneLoader").Add<NextSceneLoader>(cameraObject.Add<Camera>());
}

}  // namespace zezavedi
