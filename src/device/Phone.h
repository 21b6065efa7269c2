// The simulated phone: the one thing a stand-in needs. A stand-in is a class with a constructor that takes
// the `Phone&`; it reads its section of the profile there and defines its Java classes, or implements an
// interface of `sdk`. One line in StandIns.cpp puts it on the phone.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "device/phone/Call.h"
#include "device/phone/JavaClassDefinition.h"
#include "device/phone/Journal.h"
#include "device/phone/PhoneThread.h"
#include "device/phone/Profile.h"
#include "sdk/Installed.h"

namespace zezavedi::device {

struct PhoneSettings {
    device::Profile Profile;
    /// Holds the game's preferences, files and cache, and the phone's own folder.
    std::filesystem::path DataFolder;
    /// Whether links really open in the desktop's browser, besides being journaled.
    bool OpensLinks = false;
    Journal::Observer OnCall;

    std::filesystem::path Folder() const { return DataFolder / "device"; }
    /// Sets what the engine learns from its device. The seed, which must be set, makes a new phone's id.
    void ApplyTo(EngineSettings& engine) const;
};

/// Safe from any thread once started. A stand-in's own state is touched by its callers' threads and by the
/// phone's, so it needs a lock; whatever it draws belongs to the main thread.
class Phone final : public Owner, private sdk::IJavaRuntime {
public:
    /// Starts the phone and all its stand-ins; it ends with the engine. Throws if the profile is malformed.
    static Phone& Start(PhoneSettings settings);
    ~Phone() override;

    const device::Profile& Profile() const { return _settings.Profile; }
    PhoneThread& Thread() { return _thread; }
    /// For a stand-in that journals what no ordinary call can, such as a call from a signal handler.
    device::Journal& Journal() { return _journal; }

    /// The class of this name, made if need be: several stand-ins may add members to one class.
    JavaClassDefinition& DefineClass(std::string_view name);

    /// Journals a call and looks up its behaviour, by which it may throw. Java classes do so by themselves;
    /// a stand-in for an interface begins each of its functions with this.
    Call Receive(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments = {});

    /// Journals the URL and, in the real program, shows it on the desktop.
    void OpenUrl(const std::string& url);

    /// Where the phone keeps what outlasts a launch.
    std::filesystem::path Folder() const { return _settings.Folder(); }
    /// Writes NAME.json in that folder; a failure is logged.
    void Remember(std::string_view name, const sdk::JavaMap& members) const;
    /// What was last remembered under the name; empty if nothing was, or if it is not a JSON object.
    Section Recall(std::string_view name) const;

    /// Makes a stand-in and installs it as each of the interfaces.
    template <class StandIn, class... Interfaces>
    StandIn& Add() {
        const auto standIn = std::make_shared<StandIn>(*this);
        _standIns.push_back(standIn);
        sdk::Install<StandIn>(*standIn);
        (sdk::Install<Interfaces>(*standIn), ...);
        return *standIn;
    }

    /// A stand-in that was added earlier.
    template <class StandIn>
    StandIn& Get() const {
        return sdk::Get<StandIn>();
    }

private:
    explicit Phone(PhoneSettings settings);

    sdk::JavaObject FindClass(std::string_view name) override;
    void ConnectToEngine();

    const PhoneSettings _settings;
    const Behaviours _behaviours;
    device::Journal _journal;
    mutable std::mutex _memoryMutex;
    std::map<std::string, JavaClassDefinition, std::less<>> _classes;
    std::vector<std::shared_ptr<void>> _standIns;
    PhoneThread _thread;
};

/// The table of stand-ins.
void AddStandIns(Phone& phone);

}  // namespace zezavedi::device
