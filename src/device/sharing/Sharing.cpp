/*
 * Stands in for the system's share sheet and for the Java classes of a sharing plug-in. What is to
 * be shown goes to Present, which either takes the profile's scripted result for that receiver or
 * opens a sheet whose buttons stand for the outcome. The result travels back through a handler: to
 * a promise in Share, to a listener for Facebook, and to nobody for the other classes.
 */
#include "device/sharing/Sharing.h"

#include "device/Phone.h"
#include "device/screen/Dialog.h"
#include "device/screen/SystemTexts.h"
#include "device/system/InstalledApps.h"

namespace zezavedi::device {
namespace {

using sdk::ShareResult;
using Object = const sdk::JavaObject&;
using Text = const std::string&;

constexpr const char* Chooser = "chooser";
constexpr const char* PluginPackage = "com.tarvex.android.nativesharing.";

std::string Describe(const sdk::ShareRequest& request) {
    // Subject "Hi", text "Look" and one file give "Hi", "Look" and a line that names the file,
    // with a blank line between them.
    std::string text = request.Subject.empty() ? request.Text : request.Subject + "\n\n" + request.Text;
    for (const sdk::SharedImage& file : request.Files) {
        text += "\n\n" + SystemText("shareAttached", file.FileName);
    }
    return text;
}

}  // namespace

Sharing::Sharing(Phone& phone) : _phone(phone) {
    const Section results = phone.Profile().Child("sharing").Child("results");
    for (const std::string& receiver : results.Keys()) {
        // The keys must match what Present gets as its receiver: "chooser", an app's name such as
        // "Twitter", or the target of a request.
        _results[receiver] = results.Choice<ShareResult>(receiver, {{"shared", ShareResult::Shared},
                                                                    {"notShared", ShareResult::NotShared},
                                                                    {"unknown", ShareResult::Unknown}});
    }
    DefineSharers();
    DefineFacebookSharer();
}

Task<ShareResult> Sharing::Share(const sdk::ShareRequest& request) {
    std::vector<std::string> fileNames;
    for (const sdk::SharedImage& file : request.Files) {
        fileNames.push_back(file.FileName);
    }
    const Call call = _phone.Receive(
        "ShareSheet", "Share", {request.Target, request.Title, request.Subject, request.Text, fileNames});
    const Promise<ShareResult> promise;
    // Holds copies of the call and the promise, since the player may answer long after Share has
    // returned. If the call is made to fail, the task still resolves, as NotShared.
    const auto answer = [call, promise](ShareResult result) {
        call.Answer([=] { promise.Resolve(result); },
                    [=](Text /*reason*/) { promise.Resolve(ShareResult::NotShared); });
    };
    if (request.Target.empty()) {
        Present(Chooser, request.Title, Describe(request), answer);
    } else if (_phone.Get<InstalledApps>().IsInstalled(request.Target)) {
        Present(request.Target, request.Target, Describe(request), answer);
    } else {
        // An app that is not installed is turned down without a sheet, and a scripted result for
        // it is not looked up.
        answer(ShareResult::NotShared);
    }
    return promise.GetTask();
}

void Sharing::DefineSharers() {
    const auto define = [this](const std::string& app, std::initializer_list<const char*> methods) -> auto& {
        JavaClassDefinition& sharer = _phone.DefineClass(PluginPackage + app + "Sharing");
        for (const char* method : methods) {
            // `app` is captured by value, as the handler outlives the loop's string.
            sharer.Static(method,
                          [this, app](Object /*activity*/, Text content) { Present(app, app, content); });
        }
        return sharer;
    };
    for (const std::string app : {"Messenger", "Twitter"}) {
        // This shareImage takes three arguments where the one from the list takes two; the path is
        // shown under the message.
        define(app, {"shareMessage", "shareImage"})
            .Static("shareImage", [this, app](Object /*activity*/, Text path, Text message) {
                Present(app, app, message + "\n\n" + path);
            });
    }
    define("WhatsApp", {"shareMessage"});
    define("Instagram", {"shareImage", "shareVideo"});

    // Mask counts the Java arguments from 0, so 3 means the image bytes. Change it together with
    // the signature.
    _phone.DefineClass("com.hollin.SharingAndroidHelper")
        .Static("OpenChooser",
                [this](Text title, Text message, Text subject, Text /*imageBytes*/,
                       const std::vector<std::string>& /*priorities*/) {
                    Present(Chooser, title, Describe({.Subject = subject, .Text = message}));
                })
        .Mask("OpenChooser", 3);
}

void Sharing::DefineFacebookSharer() {
    const auto post = [this](const Call& call, Object /*activity*/, Text content, Object listener) {
        Present("Facebook", "Facebook", content, [call, listener](ShareResult result) {
            const auto fail = [listener](Text reason) { listener.Call("onError", reason); };
            const auto tell = [listener, result, fail] {
                if (result == ShareResult::Shared) {
                    listener.Call("onSuccess", "simulated-post");
                } else if (result == ShareResult::NotShared) {
                    listener.Call("onCancel");
                } else {
                    fail("The result is unknown");
                }
            };
            // `fail` serves twice: for an unknown result, and for a call that is itself made to
            // fail.
            call.Answer(tell, fail);
        });
    };
    // For Mask the leading Call does not count, so 1 means the pixels.
    _phone.DefineClass(std::string(PluginPackage) + "FacebookSharing")
        .Static("shareLink", post)
        .Static("shareVideo", post)
        .Static("shareImage", [post](const Call& call, Object activity, Text /*pixels*/,
                                     Object listener) { post(call, activity, "A picture", listener); })
        .Mask("shareImage", 1);
}

void Sharing::Present(Text receiver, std::string title, std::string text,
                      const ResultHandler& onResult) const {
    const auto answering = [onResult](ShareResult result) -> Action {
        return [onResult, result] {
            // Calling an empty std::function would throw, and the sharers other than Facebook's
            // pass none.
            if (onResult) {
                onResult(result);
            }
        };
    };
    // A scripted result reaches the handler before Present returns, on the caller's thread.
    // Otherwise it comes later, on the main thread.
    if (const auto scripted = _results.find(receiver); scripted != _results.end()) {
        answering(scripted->second)();
        return;
    }
    ShowDialog({.Name = "ShareSheet",
                .Shape = DialogShape::Sheet,
                .Title = std::move(title),
                .Text = std::move(text) + "\n\n" + SystemText("shareNotice"),
                .Buttons = {{SystemText("cancel"), answering(ShareResult::NotShared)},
                            {SystemText("shareAccept"), answering(ShareResult::Shared)}},
                .OnBack = answering(ShareResult::NotShared)});
}

}  // namespace zezavedi::device
