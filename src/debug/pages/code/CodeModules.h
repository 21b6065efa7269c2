// The libraries that the program is linked from, and the classes of ours. The build writes the table, and
// `app` hands it over.
#pragma once

#include <string_view>
#include <vector>

namespace zezavedi {

struct CodeModule {
    std::string_view ShortName;
    /// With the version and the publisher, where the build knows them.
    std::string_view FullName;
    /// With their namespaces.
    std::vector<std::string_view> Classes;
};

namespace CodeModules {

/// What the full name of the engine contains, and that of every other library of the studio.
inline constexpr std::string_view EngineWord = "Engine";
inline constexpr std::string_view StudioWord = "Tarvex";

void Set(std::vector<CodeModule> modules);
const std::vector<CodeModule>& All();

}  // namespace CodeModules

}  // namespace zezavedi
