// Decides whether this is a test device: one that runs a debug build, has the studio's test app, or whose
// installation is listed.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "contracts/debug/IDebugMenuController.h"

namespace zezavedi {

class IMediator;

class TestDevice : public IDebugMenuController {
public:
    /// Reports the answer as a crash-report key and as a user property.
    explicit TestDevice(IMediator& mediator, std::vector<std::string> enabledDebugDeviceIds = {});

    void Open() override;
    void Close() override;
    /// A test that fails is reported and counts as a no, for this call alone.
    bool IsEnabled() const override;

private:
    enum class Answer { NotAsked, No, Yes };

    bool IsTestAppInstalled() const;
    bool IsInstallationListed() const;

    IMediator& _mediator;
    const bool _isDebugByBuildSettings;
    const std::vector<std::string> _enabledDebugDeviceIds;
    mutable std::atomic<Answer> _isTestAppInstalled = Answer::NotAsked;
    /// The main thread's latest finding, for the threads that may not ask the bus.
    mutable std::atomic<bool> _isInstallationListed = false;
};
ZZ_MODULE(TestDevice);

}  // namespace zezavedi
