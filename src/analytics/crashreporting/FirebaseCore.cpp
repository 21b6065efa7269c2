/*
 * Sets the log level of the Firebase SDK on construction, then checks the SDK's dependencies in a
 * step that is awaited while the module starts.
 */
#include "analytics/crashreporting/FirebaseCore.h"

#include "analytics/Modules.h"
#include "core/startup/Module.h"
#include "engine/base/Log.h"
#include "sdk/Installed.h"
#include "sdk/firebase/FirebaseApp.h"

namespace zezavedi::sdk {

ZZ_ENUM(DependencyStatus, Available, Unavailable);

}  // namespace zezavedi::sdk

namespace zezavedi::analytics {
namespace {

// Assert keeps all but the gravest SDK messages out of release builds; the editor and debug builds
// get Debug instead.
constexpr auto ProductionLogLevel = sdk::FirebaseLogLevel::Assert;
constexpr auto DevelopmentLogLevel = sdk::FirebaseLogLevel::Debug;

}  // namespace

FirebaseCore::FirebaseCore() {
    const ApplicationInfo& application = Application::Info();
    const bool isDevelopment = application.IsEditor || application.IsDebugBuild;
    sdk::Get<sdk::IFirebaseApp>().SetLogLevel(isDevelopment ? DevelopmentLogLevel : ProductionLogLevel);
}

// The token is ignored, so the check cannot be cancelled from here. A status other than Available
// does not throw, and the task completes normally.
Task<> FirebaseCore::IsModuleReady(CancellationToken /*token*/) {
    const Task<sdk::DependencyStatus> check = sdk::Get<sdk::IFirebaseApp>().CheckAndFixDependenciesAsync();
    const sdk::DependencyStatus status = co_await check;
    if (status != sdk::DependencyStatus::Available) {
        Log::Error("[Firebase Core] Could not resolve all Firebase dependencies: {0}", EnumName(status));
    }
}

ModuleDeclaration DeclareFirebaseCore() {
    return Module<FirebaseCore>({.LoadType = LoadPhase::BeforeSceneLoad}).Provides<IFirebaseCore>();
}

}  // namespace zezavedi::analytics
