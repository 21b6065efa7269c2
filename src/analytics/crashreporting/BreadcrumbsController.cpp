/*
 * Mirrors two breadcrumb switches into crash-report keys. At launch it reports both as off, then
 * turns on those stored as on by an earlier configuration, and finally hooks the remote
 * configuration, which overwrites preference and key together.
 */
#include "analytics/crashreporting/BreadcrumbsController.h"

#include "analytics/Modules.h"
#include "core/startup/Module.h"
#include "core/util/text/Numbers.h"
#include "engine/platform/Preferences.h"
#include "sdk/Installed.h"
#include "sdk/firebase/CrashReporter.h"

namespace zezavedi::analytics {
namespace {

// Each names both a preference and a crash-report key.
constexpr std::string_view BreadcrumbsEnabled = "crumbs_enabled";
constexpr std::string_view BreadcrumbsOnTopOfLogs = "crumbs_on_top_of_logs";
constexpr std::string_view Switches[] = {BreadcrumbsEnabled, BreadcrumbsOnTopOfLogs};

void Report(std::string_view name, bool isOn) {
    sdk::Get<sdk::ICrashReporter>().SetCustomKey(name, BoolText(isOn));
}

void StoreAndReport(std::string_view name, bool isOn) {
    Preferences::SetInt(name, isOn ? 1 : 0);
    Report(name, isOn);
}

void ApplyRemoteConfig(const BreadcrumbsData& data) {
    // Without a configuration from the server, data may hold nothing but defaults, and storing
    // them would switch off what an earlier launch had saved.
    if (data.WasFound) {
        StoreAndReport(BreadcrumbsEnabled, data.Enabled);
        StoreAndReport(BreadcrumbsOnTopOfLogs, data.AddOnTopOfDebugLog);
    }
}

}  // namespace

BreadcrumbsController::BreadcrumbsController(IRemoteConfig& remoteConfig) {
    // Both keys get a value first, so that a crash report has them even when no preference was
    // ever stored.
    for (const std::string_view name : Switches) {
        Report(name, false);
    }
    for (const std::string_view name : Switches) {
        if (Preferences::GetInt(name) != 0) {
            Report(name, true);
        }
    }
    RemoteConfigExtensions::ExecuteAndHook<BreadcrumbsData>(
        remoteConfig, *this, BreadcrumbsData::BreadcrumbsRc, ApplyRemoteConfig, "Breadcrumbs");
}

ModuleDeclaration DeclareBreadcrumbsController() {
    return Module<BreadcrumbsController, IRemoteConfig>();
}

}  // namespace zezavedi::analytics
