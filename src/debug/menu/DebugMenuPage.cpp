/*
 * Fills a page with controls, shows and hides it, and reads its values again while it is open.
 * Open builds the page the first time, then hooks up the refresh timer and the pull gesture, which
 * lead to RefreshPage. The Add operations put their controls on one list, `_controls`, which
 * RefreshPage walks. Callbacks of buttons, toggles and dropdowns pass through ThenRefresh, so that
 * an action shows its effect at once.
 */
#include "debug/menu/DebugMenuPage.h"

#include <algorithm>

#include "contracts/remoteconfig/IRemoteConfig.h"
#include "core/util/text/StringExtensions.h"
#include "debug/look/PrettyJson.h"
#include "debug/menu/DebugMenuSystem.h"
#include "debug/menu/DebugPageRefs.h"
#include "engine/ui/ScrollView.h"

namespace zezavedi {

// The menu's module map must be filled before a page is made. A map without remote config leaves
// `_rc` null, which BuildPage allows for.
DebugMenuPage::DebugMenuPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs)
    : MenuSystem(debugSystem), _refs(refs), _rc(debugSystem.ModuleMap().Instance<IRemoteConfig>()) {}

DebugMenuPage::~DebugMenuPage() = default;

std::string DebugMenuPage::PageTitle() const {
    return ReplaceAll(_refs.Registration.ClassName, "DebugPage", "");
}

void DebugMenuPage::Open() {
    if (!_hasBeenBuilt) {
        // A build that threw has left some controls behind.
        ClearPage();
        BuildPage();
        // Set only after BuildPage has returned. If it throws, the page stays hidden and unhooked,
        // and the next Open clears it and tries again.
        _hasBeenBuilt = true;
    }
    HookChrome();
    _refs.RootObject->SetActive(true);
}

// SelectTab also calls this on a page that was never opened, when the menu is first shown.
void DebugMenuPage::Close() {
    _whileOpen.Renew();
    _refs.RootObject->SetActive(false);
}

void DebugMenuPage::HookChrome() {
    const auto pause = [this] { _refs.RefreshTimeBar->Pause(); };
    _whileOpen.Renew();
    _refs.PullToRefresh->OnPull.Add(_whileOpen, pause);
    // RefreshPage resets the timer before Resume sets it going again.
    _refs.PullToRefresh->OnRelease.Add(_whileOpen, [this] {
        RefreshPage();
        _refs.RefreshTimeBar->Resume();
    });
    _refs.ClickToRefresh->OnClick.Add(_whileOpen, [this] { _refs.ScrollView->ScrollToTop(); });
    _refs.ClickToRefresh->OnLongPress.Add(_whileOpen, pause);
    _refs.RefreshTimeBar->OnTimerFinished.Add(_whileOpen, [this] { RefreshPage(); });
}

void DebugMenuPage::BuildPage() {
    // The text is added first, as an argument, because a group takes controls that are already on
    // the page.
    for (const std::string& key : _refs.Registration.Attribute.RcViews) {
        if (const std::string value = _rc ? _rc->GetString(key) : ""; !value.empty()) {
            AddCollapsible("RC: " + key, false, {AddLongText("", PrettyJson(value))});
        }
    }
}

void DebugMenuPage::RefreshPage() {
    _refs.RefreshTimeBar->ShowConfirmationIcon();
    // Whatever caused the refresh, the countdown starts over, so the timer does not fire just
    // after a button's own refresh.
    _refs.RefreshTimeBar->ResetTimer();
    // Walks a copy, because a value function may add or remove controls, which would invalidate
    // the iterators of `_controls`.
    for (const Ref<Control>& control : std::vector(_controls)) {
        if (auto* refreshable = dynamic_cast<IRefreshableControl*>(control.Get())) {
            refreshable->Refresh();
        }
    }
}

// Wraps a callback so that the page is read again after it. An empty action still refreshes, where
// calling an empty std::function would throw. If the action throws, the refresh is skipped.
template <class... Arguments>
std::function<void(Arguments...)> DebugMenuPage::ThenRefresh(std::function<void(Arguments...)> action) {
    return [this, action = std::move(action)](Arguments... arguments) {
        if (action) {
            action(arguments...);
        }
        RefreshPage();
    };
}

TextControl& DebugMenuPage::AddText(const std::string& label, const std::string& value) {
    auto& control = Add<TextControl>(label);
    control.Setup(label, value);
    return control;
}

TextControl& DebugMenuPage::AddText(const std::string& label, TextGetter getValue) {
    auto& control = Add<TextControl>(label);
    control.Setup(label, std::move(getValue));
    return control;
}

TextControl& DebugMenuPage::AddLongText(const std::string& label, const std::string& value) {
    auto& control = Add<LongTextControl>(label);
    control.Setup(label, value);
    return control;
}

TextControl& DebugMenuPage::AddLongText(const std::string& label, TextGetter getValue) {
    auto& control = Add<LongTextControl>(label);
    control.Setup(label, std::move(getValue));
    return control;
}

StateControl& DebugMenuPage::AddState(const std::string& label, Color value) {
    auto& control = Add<StateControl>(label);
    control.Setup(label, value);
    return control;
}

StateControl& DebugMenuPage::AddState(const std::string& label, std::function<Color()> getValue) {
    auto& control = Add<StateControl>(label);
    control.Setup(label, std::move(getValue));
    return control;
}

void DebugMenuPage::AddSpace(int lines) {
    // Two lines give a text of two newlines. A negative count is raised to 0 first, since the cast
    // to an unsigned size would turn -1 into an enormous length.
    AddText(std::string(static_cast<std::size_t>(std::max(lines, 0)), '\n'));
}

ButtonControl& DebugMenuPage::AddButton(const std::string& label, Action onClick) {
    auto& control = Add<ButtonControl>(label);
    control.Setup(label, ThenRefresh(std::move(onClick)));
    return control;
}

RepeatButtonControl& DebugMenuPage::AddRepeatButton(const std::string& label, Action pressed) {
    auto& control = Add<RepeatButtonControl>(label);
    control.Setup(label, ThenRefresh(std::move(pressed)));
    return control;
}

DualButtonControl& DebugMenuPage::AddDualButtons(const std::string& leftButtonText, Action leftButtonAction,
                                                 const std::string& rightButtonText,
                                                 Action rightButtonAction) {
    auto& control = Add<DualButtonControl>("Buttons");
    control.Setup(leftButtonText, ThenRefresh(std::move(leftButtonAction)), rightButtonText,
                  ThenRefresh(std::move(rightButtonAction)));
    return control;
}

TextWithButton& DebugMenuPage::AddTextWithButton(const std::string& value, const std::string& buttonText,
                                                 Action callback) {
    auto& control = Add<TextWithButton>("TextWithButton");
    control.Setup(value, buttonText, ThenRefresh(std::move(callback)));
    return control;
}

TextWithButton& DebugMenuPage::AddTextWithButton(TextGetter getValue, const std::string& buttonText,
                                                 Action callback) {
    auto& control = Add<TextWithButton>("TextWithButton");
    control.Setup(std::move(getValue), buttonText, ThenRefresh(std::move(callback)));
    return control;
}

ToggleControl& DebugMenuPage::AddToggle(const std::string& label, bool value,
                                        std::function<void(bool)> onValueChanged, bool invokeOnSetup) {
    auto& control = Add<ToggleControl>(label);
    control.Setup(label, value, ThenRefresh(std::move(onValueChanged)), invokeOnSetup);
    return control;
}

// The callback holds a reference to the flag, so the flag must outlive the toggle: a field of the
// page will do, a local of BuildPage will not.
ToggleControl& DebugMenuPage::AddToggle(const std::string& label, bool& flag) {
    return AddToggle(label, flag, [&flag](bool on) { flag = on; });
}

DropdownControl& DebugMenuPage::AddDropdown(std::vector<std::string> options,
                                            std::function<void(int)> callback, int defaultIndex) {
    auto& control = Add<DropdownControl>("Dropdown");
    // Subscribed before Setup, which may select the default at once. With a default of 2, a later
    // subscription would miss that first call.
    control.OnValueSelected.Add(*this, ThenRefresh(std::move(callback)));
    control.Setup(std::move(options), defaultIndex);
    return control;
}

CollapsibleControl& DebugMenuPage::AddCollapsible(const std::string& customBtnText, bool openImmediately,
                                                  const std::vector<Ref<Control>>& controls) {
    auto& group = Add<CollapsibleControl>("Group");
    // Setup returns another control, and Add has listed only the group itself. Listing this one
    // too lets ClearPage and RefreshPage reach it.
    _controls.emplace_back(group.Setup(
        controls, [this] { _refs.RefreshTimeBar->Pause(); }, [this] { _refs.RefreshTimeBar->Resume(); },
        customBtnText, openImmediately));
    return group;
}

// Takes the control off the list at once, though its object lasts until the frame's end. A control
// that is not on the list is left alone, so removing one twice does nothing more.
void DebugMenuPage::RemoveItem(const Ref<Control>& control) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the argument may be in the list.
    if (const Ref<Control> removed = control; std::erase(_controls, removed) > 0 && removed) {
        removed->Object().DestroyAtFrameEnd();
    }
}

// Each pass erases at least the last entry, so the loop ends. `_hasBeenBuilt` keeps its value: a
// page that clears itself after its build must fill itself again, as Open will not.
void DebugMenuPage::ClearPage() {
    while (!_controls.empty()) {
        RemoveItem(_controls.back());
    }
}

SceneObject& DebugMenuPage::PageContent() const {
    return *_refs.PageContent;
}

// With a blank name the object keeps the one it was created with.
void DebugMenuPage::Adopt(Control& control, const std::string& name) {
    if (!IsBlank(name)) {
        control.Object().SetName(name);
    }
    _controls.emplace_back(control);
}

}  // namespace zezavedi
