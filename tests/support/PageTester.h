// Builds one debug page from the modules that a test has started, and works its controls by their texts.
//
//     StartModules({...});
//     PageTester page(DeclareAdsDebugPage());
//     page.Press("Show Footer");
//     EXPECT_EQ(page.Value("Footer"), "Shown");
//
// Texts are as they read, without markup. It reaches into closed groups, and runs no frame. A function that
// cannot find its control throws, and says what is there. It is all in this header, so that the tests of the
// layers before `debug` need not link to it.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "contracts/debug/IDebugMenuController.h"
#include "core/startup/HollinInitializer.h"
#include "debug/menu/DebugMenuPage.h"
#include "debug/menu/DebugMenuSystem.h"
#include "engine/graphics/Label.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

namespace zezavedi::test {

class PageTester {
public:
    /// Opens a menu of this page alone, as on a test device.
    explicit PageTester(DebugPageRegistration registration) : _menu(DebugMenuSystem::Create()) {
        auto device = std::make_shared<ModuleInitInfo>();
        const std::shared_ptr<IDebugMenuController> controller = std::make_shared<AlwaysTestDevice>(*_menu);
        device->Instance = {controller, TypeOf<IDebugMenuController>(), {}};
        ModuleMap modules = HollinInitializer::ModuleInfoMap();
        modules.Add(TypeOf<IDebugMenuController>(), device);
        _menu->Initialize(modules, {std::move(registration)});
        _menu->OpenMenu();
    }

    /// False when the module that the page depends on is absent.
    bool Exists() const { return !_menu->Pages().empty(); }
    DebugMenuSystem& Menu() const { return *_menu; }
    DebugMenuPage& Page() const { return *_menu->Pages().at(0); }
    void Refresh() const { Page().RefreshPage(); }

    /// Presses the button with this text; `skip` passes over so many of the same text.
    void Press(std::string_view text, std::size_t skip = 0) const {
        Find<Button>(text, skip).Clicked.Raise();
    }
    void SetToggle(std::string_view label, bool on) const { Find<Toggle>(label).SetOn(on); }
    bool IsOn(std::string_view label) const { return Find<Toggle>(label).IsOn(); }
    /// Replaces the text of the field with this label or placeholder.
    void Type(std::string_view field, std::string_view text) const {
        Find<InputControl>(field).SetValue(text);
    }

    /// Chooses from the first dropdown that has this option.
    void Choose(std::string_view option) const {
        for (Dropdown* dropdown : All<Dropdown>()) {
            const std::vector<std::string>& options = dropdown->Options();
            if (const auto found = std::find(options.begin(), options.end(), option);
                found != options.end()) {
                return dropdown->SetValue(static_cast<int>(found - options.begin()));
            }
        }
        ThrowMissing(option);
    }

    /// The value of the text or long text with this label, which may be empty.
    std::string Value(std::string_view label, std::size_t skip = 0) const {
        const TextControl& control = Find<TextControl>(label, skip);
        return ParseText(control.Value(), control.ValueText().Style()).Plain();
    }
    std::string RichValue(std::string_view label, std::size_t skip = 0) const {
        return Find<TextControl>(label, skip).Value();
    }
    Color State(std::string_view label) const { return Find<StateControl>(label).State(); }

    /// Every text of the page that is not empty, in the order in which the controls were added.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Label* label : All<Label>()) {
            texts.push_back(label->PlainText());
        }
        std::erase(texts, "");
        return texts;
    }

    bool Has(std::string_view text) const {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    /// The control or widget of this class whose first label reads so.
    template <class T>
    T& Find(std::string_view text, std::size_t skip = 0) const {
        for (T* candidate : All<T>()) {
            const auto* label = candidate->Object().template GetInChildren<Label>(Search::IncludeInactive);
            if (label && label->PlainText() == text && skip-- == 0) {
                return *candidate;
            }
        }
        ThrowMissing(text);
    }

private:
    class AlwaysTestDevice final : public IDebugMenuController {
    public:
        explicit AlwaysTestDevice(DebugMenuSystem& menu) : _menu(menu) {}

        void Open() override { _menu->OpenMenu(); }
        void Close() override { _menu->CloseMenu(); }
        bool IsEnabled() const override { return true; }

    private:
        Ref<DebugMenuSystem> _menu;
    };

    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> all;
        for (const Ref<Control>& control : Page().Controls()) {
            // What a group holds is among the page's controls already.
            if (control && !control->Object().Get<CollapsibleControl>()) {
                const std::vector<T*> own = control->Object().GetAllInChildren<T>(Search::IncludeInactive);
                all.insert(all.end(), own.begin(), own.end());
            }
        }
        return all;
    }

    [[noreturn]] void ThrowMissing(std::string_view text) const {
        throw std::runtime_error(
            fmt::format("No such control reads \"{}\". The page shows {}.", text, Texts()));
    }

    Ref<DebugMenuSystem> _menu;
};

}  // namespace zezavedi::test
