/*
 * Defines a logger whose methods do nothing and two share methods that show their text in a sheet
 * on the phone instead of handing it to another app.
 */
#include "device/plugins/OlderPlugins.h"

#include "device/Phone.h"
#include "device/screen/Dialog.h"

namespace zezavedi::device {
namespace {

// Neither Close nor the back key reports anything: the share methods get no listener.
void ShowChooser(const std::string& text) {
    ShowDialog({.Name = "ShareChooser",
                .Shape = DialogShape::Sheet,
                .Title = "Share",
                .Text = text,
                .Buttons = {{"Close"}},
                .OnBack = [] {}});
}

}  // namespace

OlderPlugins::OlderPlugins(Phone& phone) {
    using Text = const std::string&;

    // The journal is this phone's system log, and every call is in it already.
    JavaClassDefinition& logger = phone.DefineClass("com.tarvex.android.nativeplugins.NativeLogger");
    // Every level takes a message alone or a tag and a message, so six levels make twelve
    // definitions.
    for (const char* level : {"v", "d", "i", "w", "e", "wtf"}) {
        logger.Method(level, [](Text /*message*/) {}).Method(level, [](Text /*tag*/, Text /*message*/) {});
    }

    phone.DefineClass("com.tarvex.android.nativeplugins.NativeShare")
        .Static("startCustomIntent",
                [](const sdk::JavaObject& /*activity*/, Text message) { ShowChooser(message); })
        .Static("startPlayStoreIntent", [](const sdk::JavaObject& /*activity*/, Text message) {
            ShowChooser(message + " market://details?id=" + Application::Info().Identifier);
        });
}

}  // namespace zezavedi::device
