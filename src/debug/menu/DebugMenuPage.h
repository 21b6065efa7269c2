// The base of every page of the debug menu: its life, and the operations with which it fills itself.
// DebugPage.h shows how to write and declare one. Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "debug/controls/ButtonControls.h"
#include "debug/controls/CollapsibleControl.h"
#include "debug/controls/InputControls.h"
#include "debug/controls/InputValidation.h"
#include "debug/controls/TextControls.h"

namespace zezavedi {

class DebugMenuSystem;
class IRemoteConfig;
struct DebugPageRefs;

/// A page lives as long as the menu, and is the owner of its subscriptions and tasks.
class DebugMenuPage : public Owner {
public:
    DebugMenuPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs);
    virtual ~DebugMenuPage();

    /// By default the class name without "DebugPage".
    virtual std::string PageTitle() const;
    /// Builds the page, the first time, and shows it.
    virtual void Open();
    virtual void Close();
    /// Reads every value function again. It runs every few seconds, when the page is pulled down, and after
    /// the action of any control but a text field.
    virtual void RefreshPage();

    /// In the order added.
    const std::vector<Ref<Control>>& Controls() const { return _controls; }

protected:
    /// The base adds a closed group for each declared remote view that has a value.
    virtual void BuildPage();

    // Each of these adds a control at the end of the page. Keep one as a `Ref`.

    TextControl& AddText(const std::string& label, const std::string& value = {});
    TextControl& AddText(const std::string& label, TextGetter getValue);
    TextControl& AddLongText(const std::string& label, const std::string& value = {});
    TextControl& AddLongText(const std::string& label, TextGetter getValue);
    StateControl& AddState(const std::string& label, Color value);
    StateControl& AddState(const std::string& label, std::function<Color()> getValue);
    void AddSpace(int lines = 1);

    ButtonControl& AddButton(const std::string& label, Action onClick);
    RepeatButtonControl& AddRepeatButton(const std::string& label, Action pressed);
    DualButtonControl& AddDualButtons(const std::string& leftButtonText, Action leftButtonAction,
                                      const std::string& rightButtonText, Action rightButtonAction);
    TextWithButton& AddTextWithButton(const std::string& value, const std::string& buttonText,
                                      Action callback);
    TextWithButton& AddTextWithButton(TextGetter getValue, const std::string& buttonText, Action callback);

    ToggleControl& AddToggle(const std::string& label, bool value, std::function<void(bool)> onValueChanged,
                             bool invokeOnSetup = true);
    /// A toggle that starts from a flag of the page and sets it.
    ToggleControl& AddToggle(const std::string& label, bool& flag);
    /// A default other than 0 runs the callback at once.
    DropdownControl& AddDropdown(std::vector<std::string> options, std::function<void(int)> callback,
                                 int defaultIndex = 0);

    /// `AddInput(InputValidations::Int, [this](int x) { _x = x; }, "x")`
    template <class Validation>
    InputControl& AddInput(Validation validation, std::function<void(ValidatedBy<Validation>)> onValueChanged,
                           const std::string& placeholderText = {}) {
        auto& control = Add<InputControl>(placeholderText);
        control.Setup(Accepting(std::move(validation), std::move(onValueChanged)), placeholderText);
        return control;
    }

    template <class Validation>
    TextWithInput& AddTextWithInput(const std::string& label, Validation validation,
                                    std::function<void(ValidatedBy<Validation>)> onValueChanged = {},
                                    const std::string& placeholderText = {}) {
        auto& control = Add<TextWithInput>(label);
        control.Setup(label, Accepting(std::move(validation), std::move(onValueChanged)), placeholderText);
        return control;
    }

    /// Groups controls that are on the page already: `AddCollapsible("Banner", false, {show, hide})`.
    CollapsibleControl& AddCollapsible(const std::string& customBtnText, bool openImmediately,
                                       const std::vector<Ref<Control>>& controls);

    /// Adds a control of any class, for the caller to set up.
    template <class T>
    T& Add(const std::string& name) {
        T& control = Control::Create<T>(PageContent());
        Adopt(control, name);
        return control;
    }

    /// Controls are destroyed at the frame's end, so an action may remove the control that runs it.
    void RemoveItem(const Ref<Control>& control);
    void ClearPage();

    DebugMenuSystem& MenuSystem;

private:
    template <class Validation, class Callback>
    static InputControl::Acceptor Accepting(Validation validation, Callback onValueChanged) {
        return [=](std::string_view text) -> Action {
            const auto value = validation(text);
            if (!value) {
                return {};
            }
            return [onValueChanged, value] {
                if (onValueChanged) {
                    onValueChanged(*value);
                }
            };
        };
    }

    SceneObject& PageContent() const;
    void Adopt(Control& control, const std::string& name);
    template <class... Arguments>
    std::function<void(Arguments...)> ThenRefresh(std::function<void(Arguments...)> action);
    void HookChrome();

    DebugPageRefs& _refs;
    const IRemoteConfig* _rc;
    std::vector<Ref<Control>> _controls;
    Owner _whileOpen;
    bool _hasBeenBuilt = false;
};

}  // namespace zezavedi
