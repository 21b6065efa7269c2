// Sets the frame rate, and reports the engine's memory warnings to the log and to crash reporting.
#include <string>

#include <fmt/format.h>

#include "contracts/Modules.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/ApplicationEvents.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"

namespace zezavedi {

// Does its work from the constructor: it sets the frame rate and subscribes to the two memory
// events of the application. Each event then goes to the log and, through the mediator, to crash
// reporting, so a crash report can show what the memory was like beforehand.
class StartupModule : public Owner {
public:
    explicit StartupModule(IMediator& mediator) : _mediator(mediator) {
        Time::SetTargetFrameRate(TargetFramesPerSecond);
        // The listeners capture this module, so they are registered with it as their owner and
        // must not outlive it.
        Application::LowMemory().Add(*this, [this] { OnLowMemory(); });
        Application::MemoryUsageChanged().Add(*this,
                                              [this](MemoryUsage usage) { OnMemoryUsageChanged(usage); });
    }

private:
    static constexpr int TargetFramesPerSecond = 60;
    static constexpr const char* MemoryUsageKey = "qv-memory-usage";

    void OnLowMemory() {
        const std::string text = "[MEM] Low memory warning received!";
        Log::Warning(text);
        _mediator.LogCrashlytics(text);
    }

    void OnMemoryUsageChanged(MemoryUsage usage) {
        const std::string level = EnumName(usage);
        Log::Warning("[MEM] Memory usage changed to {}", level);
        _mediator.LogCrashlytics(fmt::format("[MEM] Memory usage changed: {}", level));
        // Sent under the same key at each change, so the key carries the latest level while the
        // logged lines keep the sequence.
        _mediator.Send(CustomKey{.Key = MemoryUsageKey, .Value = level});
    }

    IMediator& _mediator;
};
ZZ_MODULE(StartupModule);

// No later step is declared, because the constructor needs nothing but the mediator.
ModuleDeclaration DeclareStartupModule() {
    return Module<StartupModule, IMediator>();
}

}  // namespace zezavedi
