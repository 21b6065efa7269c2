// The debug menu: a full-screen overlay of tabbed pages that lasts for the whole launch.
#pragma once

#include <memory>
#include <vector>

#include "core/startup/ModuleInitInfo.h"
#include "debug/menu/DebugPageRegistration.h"
#include "engine/scene/Component.h"

namespace zezavedi {

class IDebugMenuController;
struct DebugMenuView;

class DebugMenuSystem final : public Component {
public:
    /// On an ordinary device, so many requests to open the menu only unlock it.
    static constexpr int ProductionBuildAttemptsCount = 20;

    /// Makes the menu, closed and without pages.
    static DebugMenuSystem& Create();

    explicit DebugMenuSystem(std::unique_ptr<DebugMenuView> view);
    ~DebugMenuSystem() override;

    /// On a test device this creates the pages, and throws at the first whose needs the map cannot meet.
    void Initialize(zezavedi::ModuleMap moduleMap, std::vector<DebugPageRegistration> pages);

    void OpenMenu();
    /// The selected page stays open behind the scenes.
    void CloseMenu();
    bool IsOpen() const;

    /// The menu is in it too.
    const zezavedi::ModuleMap& ModuleMap() const { return _moduleMap; }
    bool IsModulePostInitialized(const TypeInfo& moduleType) const;
    bool DoesModuleExist(const TypeInfo& type) const;
    bool IsConfigurationEnabled(const TypeInfo& configurationType) const;

    /// In the order of their tabs.
    std::vector<DebugMenuPage*> Pages() const;

private:
    struct TabbedPage;

    void BuildPages();
    void CreatePage(const DebugPageRegistration& registration);
    std::vector<void*> ResolveNeeds(const DebugPageRegistration& registration) const;
    void SelectTab(std::size_t index);

    std::unique_ptr<DebugMenuView> _view;
    zezavedi::ModuleMap _moduleMap;
    std::vector<DebugPageRegistration> _registrations;
    std::vector<TabbedPage> _pages;
    const IDebugMenuController* _testDevice = nullptr;
    std::size_t _currentSelectedPageIndex = 0;
    int _openAttemptsCounter = 0;
    bool _selectingTab = false;
};
ZZ_NAMED(DebugMenuSystem);

}  // namespace zezavedi
