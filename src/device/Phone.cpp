#include "device/Phone.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "device/phone/Identity.h"
#include "device/support/SupportDesk.h"
#include "engine/async/MainThread.h"
#include "engine/async/ThreadPool.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"

namespace zezavedi::device {
namespace {

/// What a stand-in remembers: a few settings, or the notifications that are due, in some KiB.
constexpr std::size_t LargestMemoryBytes = 1 << 20;
constexpr std::string_view JournalName = "journal.jsonl";
/// What the phone replaces whole besides its memory, each `NAME.json`, and its tickets: the files of its
/// identity and its journal.
constexpr std::array<std::string_view, 3> KeptWhole{IdFile, ClockFile, JournalName};
constexpr std::string_view MemoryEnding = ".json";

struct RunningPhone {
    std::unique_ptr<Phone> Instance;
};

/// Looks at every folder before it makes any, so that a launch which cannot have them all changes nothing.
void MakeFolders(std::initializer_list<std::filesystem::path> folders) {
    for (const std::filesystem::path& folder : folders) {
        std::error_code ignored;
        if (exists(folder, ignored) && !is_directory(folder, ignored)) {
            throw std::filesystem::filesystem_error("cannot create directories", folder,
                                                    std::make_error_code(std::errc::not_a_directory));
        }
    }
    // A folder that is already there is no error, so a later launch passes through here without
    // change.
    for (const std::filesystem::path& folder : folders) {
        create_directories(folder);
    }
}

/// Where a stand-in's memory of that name is kept.
std::filesystem::path MemoryOf(const std::filesystem::path& folder, std::string_view name) {
    return folder / fmt::format("{}{}", name, MemoryEnding);
}

// Memories match by their ending and the rest by exact name: "appsflyer.json" passes the first
// test, "journal.jsonl" only the second, since it does not end in ".json".
bool IsKeptWhole(std::string_view name) {
    return name.ends_with(MemoryEnding) || std::ranges::find(KeptWhole, name) != KeptWhole.end();
}

void ClearInterruptedWrites(const std::filesystem::path& folder) {
    Files::ClearInterruptedWrites(folder, {}, IsKeptWhole);
    Files::ClearInterruptedWrites(folder, TicketsFolder, IsTicketName);
}

}  // namespace

void PhoneSettings::ApplyTo(EngineSettings& engine) const {
    ApplicationInfo& info = engine.Application;
    info.Platform = RuntimePlatform::Android;
    info.IsDebugBuild = Profile.IsDebugBuild;
    info.DeviceId = DeviceId(Folder(), engine.Seed);
    info.DeviceModel = Profile.Model;
    // An "osVersion" of "13" with API level 33 gives "Android OS 13 / API-33".
    info.OperatingSystem = fmt::format("Android OS {} / API-{}", Profile.Text("osVersion"), Profile.ApiLevel);
    info.MemoryMegabytes = Profile.MemoryMegabytes;
    info.SystemLanguage = Profile.Language;
    info.DataFolder = DataFolder / "files";
    info.CacheFolder = DataFolder / "cache";

    engine.Screen = Profile.Screen;
    engine.PreferencesFile = DataFolder / "prefs.json";
    engine.ClockOffset = Profile.ClockOffset;
}

Phone& Phone::Start(PhoneSettings settings) {
    std::unique_ptr<Phone>& phone = PerLaunch<RunningPhone>().Instance;
    // The constructor is private, so std::make_unique could not call it.
    phone.reset(new Phone(std::move(settings)));
    phone->ConnectToEngine();
    AddStandIns(*phone);

    // Only now is the whole profile known to be sound, and so only now is anything written.
    MakeFolders({Application::Info().DataFolder, Application::Info().CacheFolder, phone->Folder()});
    ClearInterruptedWrites(phone->Folder());
    KeepDeviceId(phone->Folder(), Application::Info().DeviceId);
    return *phone;
}

// _settings is declared first and therefore initialised first; Profile() and Folder(), used for
// the next two members, read from it.
Phone::Phone(PhoneSettings settings)
    : _settings(std::move(settings)),
      _behaviours(Profile().Child("calls")),
      _journal(Folder() / JournalName, _settings.OnCall) {}

Phone::~Phone() {
    _thread.Stop();
    while (!_standIns.empty()) {
        _standIns.pop_back();
    }
}

void Phone::ConnectToEngine() {
    Engine::AddSettleHook([this] {
        _thread.Settle();
        // An answer may have handed work to the pool.
        ThreadPool::WaitUntilIdle();
    });
    Engine::AddStopHook([this] { _thread.Stop(); });
    Application::SetReachability(Profile().Network);
    Links::SetHandler([this](const std::string& url) { OpenUrl(url); });
    // IJavaRuntime is a private base, so the conversion to it works only inside Phone.
    sdk::Install<sdk::IJavaRuntime>(*this);
}

JavaClassDefinition& Phone::DefineClass(std::string_view name) {
    return _classes.try_emplace(std::string(name), *this, std::string(name)).first->second;
}

sdk::JavaObject Phone::FindClass(std::string_view name) {
    // A lookup never makes a class; only DefineClass does. The map's std::less<> allows the search
    // by string_view without building a string.
    const auto found = _classes.find(name);
    if (found == _classes.end()) {
        throw sdk::JavaException(fmt::format("java.lang.ClassNotFoundException: {}", name));
    }
    return found->second.Statics();
}

Call Phone::Receive(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments) {
    // Journaled first, so that a call which then throws is on record too.
    _journal.Write(to, call, arguments);
    Behaviour behaviour = _behaviours.For(to, call);
    // Only Throw ends the call here. Any other behaviour travels on inside the returned Call.
    if (behaviour.Result == Outcome::Throw) {
        throw sdk::JavaException(behaviour.Reason);
    }
    return {_thread, std::move(behaviour)};
}

void Phone::OpenUrl(const std::string& url) {
    // Receive runs whatever OpensLinks says, so the URL is journaled even when no link is to open.
    if (Receive("Application", "OpenURL", {url}).Fails() || !_settings.OpensLinks) {
        return;
    }
    // The post may run after this function has returned, so it holds its own copy of the URL.
    MainThread::Post([url] {
        if (!Links::OpenOnDesktop(url)) {
            Log::Info("Nothing on this desktop opens {}", url);
        }
    });
}

void Phone::Remember(std::string_view name, const sdk::JavaMap& members) const {
    const std::scoped_lock lock(_memoryMutex);
    Guarded([&] { Files::WriteDurably(MemoryOf(Folder(), name), ToJson(members) + '\n'); });
}

Section Phone::Recall(std::string_view name) const {
    const std::filesystem::path file = MemoryOf(Folder(), name);
    try {
        // A missing file reads as "{}", which gives an empty section: the normal case on a first
        // launch.
        return Section::Parse(Files::Read(file, LargestMemoryBytes).value_or("{}"), file.string());
    } catch (const MalformedSection& error) {
        Log::Warning(error.what());
        return {};
    }
}

}  // namespace zezavedi::device
