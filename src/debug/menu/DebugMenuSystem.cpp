/*
 * Owns the pages of the debug menu, decides which of them exist, and shows one at a time. Create
 * makes the empty overlay, and Initialize must follow before any other use, since it supplies the
 * module map and the test device check. BuildPages sorts and filters the registrations, and
 * CreatePage turns each one that is left into a page with a tab. Open requests and tab clicks both
 * end in SelectTab, which closes one page and opens the next.
 */
#include "debug/menu/DebugMenuSystem.h"

#include <algorithm>
#include <stdexcept>

#include "contracts/debug/IDebugMenuController.h"
#include "core/bus/IMediator.h"
#include "core/config/IConfigurationManager.h"
#include "core/util/text/StringExtensions.h"
#include "debug/look/DebugLook.h"
#include "debug/menu/DebugMenuPage.h"
#include "debug/menu/DebugMenuView.h"
#include "debug/menu/DebugPageRefs.h"
#include "engine/base/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace zezavedi {
namespace {

// Order decides first, then the name regardless of case: with equal orders "ads" comes before
// "Banner", which a plain comparison would put first.
bool ComesBefore(const DebugPageRegistration& a, const DebugPageRegistration& b) {
    return std::pair(a.Attribute.Order, ToLower(a.ClassName)) <
           std::pair(b.Attribute.Order, ToLower(b.ClassName));
}

template <class T>
T& Required(const ModuleMap& modules) {
    T* instance = modules.Instance<T>();
    return instance ? *instance : throw std::out_of_range(fmt::format("There is no {}.", NameOf<T>()));
}

}  // namespace

// A page keeps a reference to its Refs. Members are destroyed in reverse, so the page goes first,
// and the pointers keep both in place when the list of pages grows.
struct DebugMenuSystem::TabbedPage {
    std::unique_ptr<DebugPageRefs> Refs;
    std::unique_ptr<DebugMenuPage> Page;
    Ref<Toggle> Tab;
};

DebugMenuSystem& DebugMenuSystem::Create() {
    auto view = std::make_unique<DebugMenuView>();
    SceneObject& root = view->ParentCanvas->Object();
    // The component sits on the canvas's root and not on Content, so hiding Content leaves it
    // active.
    return root.Add<DebugMenuSystem>(std::move(view));
}

DebugMenuSystem::DebugMenuSystem(std::unique_ptr<DebugMenuView> view) : _view(std::move(view)) {
    _view->CloseButton->Clicked.Add(*this, [this] { CloseMenu(); });
    _view->TabsButton->Clicked.Add(*this,
                                   [this] { _view->TabList->SetActive(!_view->TabList->IsActiveSelf()); });
}

// Defined here because the view, the page and TabbedPage are incomplete types in the header.
DebugMenuSystem::~DebugMenuSystem() = default;

void DebugMenuSystem::Initialize(zezavedi::ModuleMap moduleMap, std::vector<DebugPageRegistration> pages) {
    _moduleMap = std::move(moduleMap);
    _registrations = std::move(pages);
    _testDevice = &Required<IDebugMenuController>(_moduleMap);

    // The menu enters itself in its map, so that a page can name it among its needs. The instance
    // is borrowed, as the root object owns the menu.
    auto self = std::make_shared<ModuleInitInfo>();
    self->ConcreteType = &TypeOf<DebugMenuSystem>();
    self->Instance = ModuleInstance::Borrowing(*this);
    _moduleMap.Add(TypeOf<DebugMenuSystem>(), std::move(self));

    auto& mediator = Required<IMediator>(_moduleMap);
    // Toggle does not flip the menu: true asks to open it, false closes it. Requests to close do
    // not count towards unlocking.
    mediator.Listen<DebugMenuOpenEvent>(
        *this, [this](const DebugMenuOpenEvent& request) { request.Toggle ? OpenMenu() : CloseMenu(); });
    DebugLook::KeepInSafeArea(*_view->Content, mediator);

    if (_testDevice->IsEnabled()) {
        // Before the build: if that fails, later requests must not lead to a second one.
        _openAttemptsCounter = ProductionBuildAttemptsCount;
        BuildPages();
    }
}

// On an ordinary device requests 1 to 19 only count, the 20th builds the pages without showing
// them, and the 21st opens the menu. On a test device the counter starts at 20, so the first
// request opens it.
void DebugMenuSystem::OpenMenu() {
    if (_openAttemptsCounter < ProductionBuildAttemptsCount) {
        if (++_openAttemptsCounter == ProductionBuildAttemptsCount) {
            BuildPages();
        }
    } else if (!_pages.empty()) {
        SelectTab(_currentSelectedPageIndex);
        _view->Content->SetActive(true);
    }
}

void DebugMenuSystem::CloseMenu() {
    _view->Content->SetActive(false);
}

bool DebugMenuSystem::IsOpen() const {
    return _view->Content->IsActiveSelf();
}

bool DebugMenuSystem::IsModulePostInitialized(const TypeInfo& moduleType) const {
    const ModuleInitInfo* record = _moduleMap.Find(moduleType);
    return record && record->PostInitStatus == PostInitStatus::Done;
}

bool DebugMenuSystem::DoesModuleExist(const TypeInfo& type) const {
    return _moduleMap.Contains(type);
}

// Throws if there is no configuration manager, whereas the two queries above answer false for a
// missing module.
bool DebugMenuSystem::IsConfigurationEnabled(const TypeInfo& configurationType) const {
    return Required<IConfigurationManager>(_moduleMap).IsConfigurationEnabled(&configurationType);
}

std::vector<DebugMenuPage*> DebugMenuSystem::Pages() const {
    std::vector<DebugMenuPage*> pages;
    for (const TabbedPage& entry : _pages) {
        pages.push_back(entry.Page.get());
    }
    return pages;
}

void DebugMenuSystem::BuildPages() {
    // Sorted before any page is created, because the order of creation fixes the tabs and their
    // indexes.
    std::stable_sort(_registrations.begin(), _registrations.end(), ComesBefore);
    for (const DebugPageRegistration& page : _registrations) {
        const bool hasModule = !page.ModuleDependency || DoesModuleExist(*page.ModuleDependency);
        if (hasModule && (page.Attribute.IsProduction || _testDevice->IsEnabled())) {
            CreatePage(page);
        }
    }
}

void DebugMenuSystem::CreatePage(const DebugPageRegistration& registration) {
    // Resolved before anything is made, so a missing need leaves no half-made page behind.
    const std::vector<void*> needs = ResolveNeeds(registration);
    auto refs = std::make_unique<DebugPageRefs>(*_view->Pages, registration);
    std::unique_ptr<DebugMenuPage> page = registration.Create(*this, *refs, needs);

    const std::string title = page->PageTitle();
    refs->RootObject->SetName(title + " debug page");
    Toggle& tab = _view->AddTab(title, registration.Attribute.TabColor);
    // The size before the push below is the index this page will get. The new value is ignored, so
    // clicking the selected tab selects it again.
    tab.ValueChanged.Add(*this, [this, index = _pages.size()](bool) { SelectTab(index); });
    _pages.push_back({std::move(refs), std::move(page), tab});
}

std::vector<void*> DebugMenuSystem::ResolveNeeds(const DebugPageRegistration& registration) const {
    std::vector<void*> needs;
    for (const TypeInfo* need : registration.Needs) {
        const ModuleInitInfo* record = _moduleMap.Find(*need);
        void* instance = record ? record->Instance.As(*need) : nullptr;
        if (!instance) {
            Log::Error("Error while creating page {}. One of its arguments does not exist in the module map.",
                       registration.ClassName);
            throw std::out_of_range(fmt::format("There is no {}.", need->Name));
        }
        needs.push_back(instance);
    }
    return needs;
}

void DebugMenuSystem::SelectTab(std::size_t index) {
    // A page that asks for the menu while it opens would select itself again, and build itself without end.
    if (_selectingTab) {
        return;
    }
    _selectingTab = true;
    // Cleared on every way out, or no tab would work again.
    const struct Selecting {
        bool& Flag;
        ~Selecting() { Flag = false; }
    } selecting{_selectingTab};

    // Going from tab 0 to tab 2 stores 2 and yields 0. When the menu is reopened both are the same
    // page, so switching off and closing must come before switching on and opening, or the page
    // would end up hidden.
    const TabbedPage& previous = _pages[std::exchange(_currentSelectedPageIndex, index)];
    const TabbedPage& selected = _pages[index];
    previous.Tab->SetOnWithoutNotify(false);
    selected.Tab->SetOnWithoutNotify(true);
    _view->TabList->SetActive(false);
    _view->Title->SetText(selected.Page->PageTitle());

    // A page that fails stays blank, and the other tabs go on working.
    Guarded([&] { previous.Page->Close(); });
    // Guarded separately, so that a failing Close does not keep the new page from opening.
    Guarded([&] { selected.Page->Open(); });
}

}  // namespace zezavedi
