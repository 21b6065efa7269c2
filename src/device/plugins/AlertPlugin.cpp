/*
 * Turns two static Java methods into dialogs and reports the pressed button to the listener that
 * came with the call. The button actions run after the method has returned, so whatever they need
 * is captured by value or shared. Each report goes through the call's Answer, not straight to the
 * listener.
 */
#include "device/plugins/AlertPlugin.h"

#include "device/Phone.h"
#include "device/screen/Dialog.h"
#include "device/screen/Widgets.h"
#include "engine/input/Input.h"
#include "engine/ui/TextField.h"

namespace zezavedi::device {
namespace {

using Object = const sdk::JavaObject&;
using Text = const std::string&;

// The method name is kept as a bare pointer, so it must outlive the dialog; the callers pass
// literals.
Action Answering(const Call& call, Object listener, const char* method) {
    return [=] { call.Answer([=] { listener.Call(method); }); };
}

void ShowAlert(const Call& call, Object /*activity*/, Object listener, Text title, Text message,
               Text positive, Text negative, Text neutral) {
    std::vector<DialogButton> buttons = {{neutral, Answering(call, listener, "onNeutralResponse")},
                                         {negative, Answering(call, listener, "onNegativeResponse")}};
    // Neutral and negative are optional; positive is added after this, so it stays even with an
    // empty caption. With neutral empty, "No" and "Yes" remain, in that order.
    std::erase_if(buttons, [](const DialogButton& button) { return button.Caption.empty(); });
    buttons.push_back({positive, Answering(call, listener, "onPositiveResponse")});
    ShowDialog({.Name = "NativeAlert", .Title = title, .Text = message, .Buttons = std::move(buttons)});
}

void ShowInput(const Call& call, Object /*activity*/, Object listener, Text title, Text message, Text hint,
               Text positive, Text negative) {
    // Shared by the field's handler and the accept button; if the field never changes, the
    // listener gets an empty text.
    const auto entered = std::make_shared<std::string>();
    const auto addField = [hint, entered](SceneObject& column, SceneObject& /*dialog*/) {
        TextField& field = AddTextField(column, hint);
        field.ValueChanged.Add(field, [entered](Text text) { *entered = text; });
        Input::Select(&field.Object());
    };
    const auto accept = [call, listener, entered] {
        call.Answer([listener, text = *entered] { listener.Call("onPositiveResponse", text); });
    };
    ShowDialog(
        {.Name = "NativeInput",
         .Title = title,
         .Text = message,
         .Content = addField,
         .Buttons = {{negative, Answering(call, listener, "onNegativeResponse")}, {positive, accept}}});
}

}  // namespace

AlertPlugin::AlertPlugin(Phone& phone) {
    phone.DefineClass("com.tarvex.qvcore.nativepopups.NativeAlert")
        .Static("showAlert", &ShowAlert)
        .Static("showInput", &ShowInput);
}

}  // namespace zezavedi::device
