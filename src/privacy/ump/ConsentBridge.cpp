/*
 * Carries consent requests to the Java plug-in and brings its answers back to the main thread.
 * Each kind of request has an Operation that keeps one pair of callbacks and listens on the shared
 * Java proxy. A request stores its pair and then calls the plug-in; the answer takes the pair out
 * and runs the matching half. The remaining methods are direct calls that return the plug-in's
 * result.
 */
#include "privacy/ump/ConsentBridge.h"

#include "core/runtime/ThreadManager.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::privacy {
namespace {

constexpr std::string_view UmpConsentClassName = "com.tarvex.android.umpconsent.UmpConsent";
constexpr std::string_view ConsentCallbackJavaInterface =
    "com.tarvex.android.umpconsent.IUmpConsentCallbacks";

/// One kind of request, and whoever waits for its answer.
class Operation {
public:
    /// `name` is the middle of the Java callbacks' names, and the end of the log tag.
    Operation(std::string_view name, sdk::JavaProxy& callbacks) : _name(name) {
        // The name must match the Java method: "InfoUpdate" listens to onInfoUpdateSuccess and
        // onInfoUpdateFailure.
        callbacks.On(fmt::format("on{}Success", name),
                     [this] { ThreadManager::Instance().RunOnMainThread([this] { Succeed(); }); });
        callbacks.On(fmt::format("on{}Failure", name), [this](const std::string& reason) {
            // The reason is captured by value, because the reference may no longer be valid when
            // the main thread runs this.
            ThreadManager::Instance().RunOnMainThread([this, reason] { Fail(reason); });
        });
    }

    void Expect(Action onSuccess, ConsentFormFailure onFailure) {
        _pending = {std::move(onSuccess), std::move(onFailure)};
    }

private:
    struct Pending {
        Action OnSuccess;
        ConsentFormFailure OnFailure;
    };

    // The pair is cleared before it is called, so that a callback may make the same request again.
    void Succeed() {
        Log::Info("UmpConsent.{}: onSuccess", _name);
        // Taking the success half drops the failure half too, so one request runs at most one
        // callback. A further answer with no new request finds an empty pair and does nothing.
        if (const Action callback = std::exchange(_pending, {}).OnSuccess) {
            callback();
        }
    }

    void Fail(const std::string& reason) {
        Log::Info("UmpConsent.{}: onError: {}", _name, reason);
        if (const ConsentFormFailure callback = std::exchange(_pending, {}).OnFailure) {
            callback(reason);
        }
    }

    // Does not own its text, so the name must outlive the operation. The string literals passed
    // below do.
    std::string_view _name;
    Pending _pending;
};

class UmpConsent final : public IConsentBridge {
public:
    void RequestConsentInfoUpdate(Action onSuccess, ConsentFormFailure onFailure) override {
        // The pair is in place before the plug-in is called, so even an immediate answer finds its
        // callbacks.
        _infoUpdate.Expect(std::move(onSuccess), std::move(onFailure));
        Plugin().Call("requestConsentInfoUpdate", _callbacks);
    }

    void ShowPrivacyOptionsForm(Action onSuccess, ConsentFormFailure onFailure) override {
        _showForm.Expect(std::move(onSuccess), std::move(onFailure));
        Plugin().Call("showPrivacyOptionsForm", _callbacks);
    }

    void LoadAndShowConsentFormIfRequired(Action onSuccess, ConsentFormFailure onFailure) override {
        _loadAndShow.Expect(std::move(onSuccess), std::move(onFailure));
        Plugin().Call("loadAndShowConsentFormIfRequired", _callbacks);
    }

    bool ArePrivacyOptionsRequired() override { return Plugin().Call<bool>("arePrivacyOptionsRequired"); }
    bool CanRequestAds() override { return Plugin().Call<bool>("canRequestAds"); }
    void Reset() override { Plugin().Call("reset"); }
    void SetTestDevice(bool isTestDevice) override { Plugin().Call("setTestDevice", isTestDevice); }
    bool IsTestDeviceEnabled() override { return Plugin().Call<bool>("isTestDeviceEnabled"); }

    BridgeConsentStatus GetConsentStatus() override {
        // The cast checks nothing: a 7 from the plug-in becomes a status with no named value, so a
        // switch over the result needs a default.
        return static_cast<BridgeConsentStatus>(Plugin().Call<int>("getConsentStatus"));
    }

private:
    const sdk::JavaObject& Plugin() {
        // The Java object is made on first use and then kept. If making it throws, the field stays
        // empty and the next call tries again.
        if (!_nativeClass) {
            _nativeClass = sdk::JavaClass(UmpConsentClassName).New();
        }
        return _nativeClass;
    }

    sdk::JavaObject _nativeClass;
    // Must stay above the three operations: members are built in order of declaration, and each
    // operation registers its callbacks on this proxy.
    sdk::JavaProxy _callbacks{ConsentCallbackJavaInterface};
    Operation _infoUpdate{"InfoUpdate", _callbacks};
    Operation _showForm{"ShowForm", _callbacks};
    Operation _loadAndShow{"LoadAndShow", _callbacks};
};

}  // namespace

IConsentBridge& ConsentBridge::Instance() {
    return PerLaunch<UmpConsent>();
}

}  // namespace zezavedi::privacy
