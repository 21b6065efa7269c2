// The ordered tables that wire the layers into one game. Each has a file of its own in this folder.
#pragma once

#include <vector>

namespace zezavedi {
class Engine;
struct CodeModule;
struct ConfigurationClass;
struct DebugPageRegistration;
struct ModuleDeclaration;
}  // namespace zezavedi

namespace zezavedi::app {

/// Throws an error whose one line names the file and the member, if a configuration cannot be understood.
void AddLoadHooks(Engine& engine);
void RegisterScenes();
void RegisterTemplates();
std::vector<ModuleDeclaration> ModuleTable();
std::vector<ConfigurationClass> ConfigurationTable();
std::vector<DebugPageRegistration> DebugPageTable();
/// The build writes this one.
std::vector<CodeModule> CodeModuleTable();

}  // namespace zezavedi::app
