#include "debug/TestDevice.h"

#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/Firebase.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "core/startup/Module.h"
#include "core/util/CollectionExtensions.h"
#include "core/util/HandledException.h"
#include "core/util/text/Numbers.h"
#include "debug/Modules.h"
#include "engine/async/MainThread.h"
#include "native/apps/DeviceApps.h"

namespace zezavedi {
namespace {

constexpr const char* DebugDeviceKey = "qv-debug";
constexpr const char* TestDeviceUserProperty = "debug_device";

}  // namespace

TestDevice::TestDevice(IMediator& mediator, std::vector<std::string> enabledDebugDeviceIds)
    : _mediator(mediator),
      _isDebugByBuildSettings(Application::Info().IsDebugBuild),
      _enabledDebugDeviceIds(std::move(enabledDebugDeviceIds)) {
    _mediator.Send(CustomKey{.Key = DebugDeviceKey, .Value = BoolText(TestDevice::IsEnabled())});
    _mediator.Send(UserProperty{.Name = TestDeviceUserProperty, .Value = BoolText(TestDevice::IsEnabled())});
}

void TestDevice::Open() {
    _mediator.Send(DebugMenuOpenEvent{.Toggle = true});
}

void TestDevice::Close() {
    _mediator.Send(DebugMenuOpenEvent{.Toggle = false});
}

bool TestDevice::IsEnabled() const {
    try {
        const bool hasTestApp = IsTestAppInstalled();
        const bool isListed = IsInstallationListed();
        return _isDebugByBuildSettings || hasTestApp || isListed;
    } catch (...) {
        const LogException report{
            .Exception = std::make_exception_ptr(HandledException(std::current_exception(), ""))};
        if (MainThread::IsCurrent()) {
            _mediator.Send(report);
        } else {
            _mediator.SendFromMainThread(report);
        }
        return false;
    }
}

bool TestDevice::IsTestAppInstalled() const {
    if (_isTestAppInstalled == Answer::NotAsked) {
        _isTestAppInstalled = DeviceApps::IsInstalled(DeviceApps::TestAppId) ? Answer::Yes : Answer::No;
    }
    return _isTestAppInstalled == Answer::Yes;
}

bool TestDevice::IsInstallationListed() const {
    if (MainThread::IsCurrent()) {
        const auto installation = _mediator.TryRequest<Installations::InstallationInfo>();
        const std::vector<std::string>& ids = _enabledDebugDeviceIds;
        _isInstallationListed = installation && !installation->Id.empty() &&
                                CollectionExtensions::Contains(ids, installation->Id);
    }
    return _isInstallationListed;
}

ModuleDeclaration DeclareTestDevice() {
    return Module<TestDevice, IMediator>({.ShowInInfoDebugPage = false}).Provides<IDebugMenuController>();
}

}  // namespace zezavedi
