// The plug-in that loads and shows ads: test ads, supplied as the profile's section "mediation" says.
#pragma once

#include <array>
#include <mutex>
#include <string>

#include "device/mediation/AdSlots.h"

namespace zezavedi::device {

class JavaClassDefinition;
class Phone;

class MediationPlugin {
public:
    explicit MediationPlugin(Phone& phone);

private:
    /// What the game has told the plug-in, for the inspector.
    struct Session {
        sdk::JavaObject Callback;
        /// Empty until the plug-in has been initialized.
        std::string MediationName;
        bool IsTestMode = false;
        bool IsConsentGiven = false;
        bool IsMuted = false;
    };

    void DefineGeneralMethods(JavaClassDefinition& plugin);
    void DefinePlacedMethods(JavaClassDefinition& plugin);
    void DefineFullscreenMethods(JavaClassDefinition& plugin);

    void Initialize(const Call& call, const std::string& configJson, const sdk::JavaObject& callback);
    /// Returns the error, if there is one.
    std::optional<std::string> Start(const std::string& configJson);
    void OpenDebugInspector(const Call& call);
    std::string AdapterStatus();
    std::array<AdSlot*, 4> Slots() { return {&_banner, &_mrec, &_interstitial, &_rewarded}; }

    Session CurrentSession() const;
    template <class Value>
    void Set(Value Session::*field, const Value& value);

    PlacedAdSlot _banner;
    PlacedAdSlot _mrec;
    FullscreenAdSlot _interstitial;
    FullscreenAdSlot _rewarded;
    mutable std::mutex _mutex;
    Session _session;
};

}  // namespace zezavedi::device
