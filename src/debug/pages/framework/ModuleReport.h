// How far each module has come in its start-up, as rich text.
#pragma once

#include <string>

namespace zezavedi {

class ModuleMap;

struct ModuleReportOptions {
    /// Otherwise by name.
    bool SortByInitOrder = false;
    bool InitStatus = true;
    bool FrameInfo = false;
    bool WaitTimes = false;
    bool Dependencies = false;
    bool HiddenModules = false;
};

std::string ModuleReport(const ModuleMap& modules, const ModuleReportOptions& options);

}  // namespace zezavedi
