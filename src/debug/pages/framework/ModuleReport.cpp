#include "debug/pages/framework/ModuleReport.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/startup/ModuleInitInfo.h"
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/StringExtensions.h"

namespace zezavedi {
namespace {

using namespace ColorUtilities;

constexpr int QuickMilliseconds = 5;
constexpr int TolerableMilliseconds = 50;

std::string ColoredStatus(const ModuleInitInfo& module) {
    std::string status = EnumName(module.Status);
    switch (module.Status) {
        case ModuleStatus::None: return status;
        case ModuleStatus::Waiting:
        case ModuleStatus::Initializing: return ToCyan(status);
        case ModuleStatus::InitializationError: return ToRed(status);
        case ModuleStatus::Initialized: break;
    }
    const std::string postInit = EnumName(module.PostInitStatus);
    switch (module.PostInitStatus) {
        case PostInitStatus::Done: return ToGreen(status) + " + " + ToGreen(postInit);
        case PostInitStatus::Error: return ToYellow(status) + " + " + ToRed(postInit);
        case PostInitStatus::Waiting: return ToGreen(status) + " + " + ToBlue(postInit);
        case PostInitStatus::None: break;
    }
    return ToGreen(status);
}

std::string Header(const ModuleInitInfo& module, const ModuleReportOptions& options) {
    std::string line = fmt::format("<u>{}</u>", module.Name());
    if (options.SortByInitOrder) {
        line += fmt::format(" (Order: {})", module.InitOrder);
    }
    if (options.InitStatus) {
        line += " " + ColoredStatus(module);
    }
    if (options.FrameInfo) {
        line += fmt::format(" (InitFrame: {})", module.InitFrame);
    }
    return line + "\n";
}

std::string ColoredTime(int milliseconds) {
    const std::string number = std::to_string(milliseconds);
    if (milliseconds < 0 || milliseconds > TolerableMilliseconds) {
        return ToRed(number);
    }
    return milliseconds <= QuickMilliseconds ? ToGreen(number) : ToYellow(number);
}

std::string WaitTimes(const ModuleInitInfo& module) {
    return fmt::format("  |--> DepWait: {}ms, Init: {}ms, PostDepWait: {}ms, PostInit: {}ms, Total: {}ms\n",
                       ColoredTime(module.DependenciesWaitTime), ColoredTime(module.InitializationTime),
                       ColoredTime(module.PostInitDepWaitTime), ColoredTime(module.PostInitMethodTime),
                       ColoredTime(module.TotalInitializationTime()));
}

std::string Dependencies(std::string_view title, const TypeList& types) {
    std::vector<std::string> names;
    for (const TypeInfo* type : types) {
        names.emplace_back(type->Name);
    }
    return names.empty() ? "" : fmt::format("  |--> {}:\n    |--> {}\n", ToGreen(title), Join(names, ", "));
}

std::string Unfinished(std::string_view title, const TypeList& types, const ModuleMap& modules,
                       bool (*isFinished)(const ModuleInitInfo&)) {
    std::string lines;
    for (const TypeInfo* type : types) {
        if (const ModuleInitInfo* awaited = modules.Find(*type); awaited && !isFinished(*awaited)) {
            lines += fmt::format("  |--> {}: <color=red>{}</color>\n", title, type->Name);
        }
    }
    return lines;
}

std::string Waits(const ModuleInitInfo& module, const ModuleMap& modules) {
    std::string lines;
    if (module.Status == ModuleStatus::Waiting) {
        lines += Unfinished("Waiting for", module.Dependencies, modules, [](const ModuleInitInfo& other) {
            return other.Status == ModuleStatus::Initialized;
        });
    }
    if (module.PostInitStatus == PostInitStatus::Waiting) {
        lines += Unfinished(
            "Waiting for Post", module.PostInitDependencies, modules,
            [](const ModuleInitInfo& other) { return other.PostInitStatus == PostInitStatus::Done; });
    }
    return lines;
}

}  // namespace

std::string ModuleReport(const ModuleMap& modules, const ModuleReportOptions& options) {
    std::vector<const ModuleInitInfo*> records = modules.Records();
    std::stable_sort(records.begin(), records.end(), [&options](const auto* a, const auto* b) {
        return options.SortByInitOrder ? a->InitOrder < b->InitOrder
                                       : ToLower(a->Name()) < ToLower(b->Name());
    });

    std::string text;
    for (const ModuleInitInfo* module : records) {
        if (!module->Attribute.ShowInInfoDebugPage && !options.HiddenModules) {
            continue;
        }
        text += Header(*module, options);
        if (options.WaitTimes) {
            text += WaitTimes(*module);
        }
        if (options.Dependencies) {
            text += Dependencies("Init Dependencies", module->Dependencies);
            text += Dependencies("PostInit Dependencies", module->PostInitDependencies);
        }
        text += Waits(*module, modules);
    }
    return text;
}

}  // namespace zezavedi
