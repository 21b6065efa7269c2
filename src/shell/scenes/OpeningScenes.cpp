// Builds the scenes before the menu: the consent scene, and the preloader.
#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanel.h"
#include "engine/scene/Template.h"
#include "game/model/PlayerConfiguration.h"
#include "privacy/panel/ConsentPanel.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/flow/ButtonBackController.h"
#include "shell/flow/Loader.h"
#include "shell/flow/NewGDPRScreen.h"
#include "shell/flow/PreloaderVessra.h"
#include "shell/legal/SimpleOpenHyperlinks.h"
#include "shell/menu/LayoutVessraMenu.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/settings/Configurations.h"
#include "shell/settings/SoundManager.h"
#include "shell/setup/ScoreLimit.h"
#include "shell/views/Scenery.h"

namespace zezavedi::game {

using namespace style;

namespace {

// Puts the singleton on an object of its own and marks it to survive the loading of another scene,
// so that its Instance() can still be used there.
template <class Singleton>
void AddLasting(std::string name) {
    SceneObject::Create(std::move(name)).Add<Singleton>().DontDestroyOnSceneLoad = true;
}

}  // namespace

void AddLastingObjects() {
    BuildWhole([] {
        AddLasting<Configurations>("Configurations");
        AddLasting<SoundManager>("SoundManager");
        AddLasting<ScoreLimitVessra>("ScoreLimit");
        AddLasting<Loader>("Loader");
        AddLasting<ButtonBackController>("ButtonBackController");
        AddLasting<CrayonMaterialAnimation>("CrayonMaterialAnimation");
        AddLasting<BridgeGameLib>("BridgeGameLib");
        SceneObject::Create("PlayerConfiguration").Add<PlayerConfiguration>();
        engagement::AddMiniStore();
    });
}

void BuildConsentScene() {
    AddStillCamera();
    AddTable();
    Canvas& canvas = AddCanvas("CanvasConsent", Layers::Screen);
    canvas.Object().Add<ConsentScreenArranger>().consentViewCanvasScaler = canvas;
    // The consent panel gets its header and its link handling through these two callbacks, so the
    // shell decides on the logo and on how links open.
    privacy::AddConsentPanel(canvas.Object(),
                             {.AddHeader = [](SceneObject& header) { AddLogo(header, {}).Stretch(); },
                              .AddLinkHandler = [](SceneObject& text) { text.Add<SimpleOpenHyperlinks>(); }});
    // The right side of an assignment runs first, so the cloth is there before the screen
    // component is added.
    canvas.Object().Add<NewGDPRScreen>().hider = AddCloth(canvas.Object(), "Hider").Object();
}

// The lasting objects are made before anything of the scene itself, so the singletons exist by the
// time PreloaderVessra is added.
void BuildPreloaderScene() {
    AddLastingObjects();
    AddStillCamera();
    AddTable();
    SceneObject& canvas = AddCanvas("CanvasPreloader", Layers::Screen, CanvasFit::Height).Object();
    SceneObject& logo = AddLogo(canvas, {});
    // At scale zero the logo is in place but can't be seen until its scale is raised;
    // PreloaderVessra receives it as its header.
    logo.SetLocalScale(0);
    canvas.Add<PreloaderVessra>().header = logo;
}

}  // namespace zezavedi::game
