// What the menu needs to know about a page class. `DebugPage<T>` in DebugPage.h makes one.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace zezavedi {

class DebugMenuPage;
class DebugMenuSystem;
struct DebugPageRefs;
struct TypeInfo;

/// The colour that picks out the tabs of the main services.
inline constexpr Color LilacTab = Color::Hex(0xE5B1FF);

struct DebugPageAttribute {
    /// Tabs are sorted by this, and then by class name.
    int Order = std::numeric_limits<int>::max();
    /// Without one the tab keeps the menu's own colour. `ParseColor` reads one in HTML notation.
    std::optional<Color> TabColor = Color::White();
    /// The page exists on an ordinary device too.
    bool IsProduction = false;
    /// The remote keys whose values the base `BuildPage` shows.
    std::vector<std::string> RcViews;
};

struct DebugPageRegistration {
    std::string_view ClassName;
    DebugPageAttribute Attribute;
    /// The module without which there is no such page.
    const TypeInfo* ModuleDependency = nullptr;
    /// The constructor's parameters after the menu and the page's chrome.
    std::vector<const TypeInfo*> Needs;
    std::unique_ptr<DebugMenuPage> (*Create)(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                                             std::span<void* const> needs) = nullptr;
};

/// The pages that the debug menu's module offers. The table in `app` lists them.
namespace DebugPageRegistry {

void Set(std::vector<DebugPageRegistration> pages);
const std::vector<DebugPageRegistration>& All();

}  // namespace DebugPageRegistry

}  // namespace zezavedi
