/*
 * Completes the session-opening events before they reach the client. Init needs just its platform,
 * so it finishes within the call. ClientInit reads the device facts at once, then goes on in a
 * coroutine for the advertising answers and ends in the base Fill, which validates and runs the
 * completion. Values that a caller has set are kept throughout.
 */
#include "analytics/vantor/events/SessionEvents.h"

#include "analytics/vantor/events/Autofill.h"
#include "analytics/vantor/support/VantorDefaults.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"

namespace zezavedi::analytics::corvanta {
namespace {

// The value is computed by the caller before this check, so a default's lookup runs even if the
// field is already set.
template <class AnyField, class Value>
void SetDefault(AnyField& field, Value value) {
    if (!field.IsSet()) {
        field.Set(std::move(value));
    }
}

}  // namespace

void Init::Fill(const Completion& completion) {
    SetDefault(Platform, VantorDefaults::Platform());
    VantorEvent::Fill(completion);
}

void ClientInit::Fill(const Completion& completion) {
    FillFromDevice();
    // Both arguments are copied into the coroutine, which may resume after this event is gone.
    FillAdvertising(*this, completion);
}

void ClientInit::FillFromDevice() {
    const ApplicationInfo& info = Application::Info();
    SetDefault(BundleId, info.Identifier);
    SetDefault(ClientGameVersion, info.Version);
    SetDefault(ClientModuleVersion, std::string(LibraryVersion) + "-engine");
    SetDefault(DeviceArchitecture, VantorDefaults::ProcessorType());
    SetDefault(DeviceDisplayHeight, Screen::Height());
    SetDefault(DeviceDisplayWidth, Screen::Width());
    SetDefault(DeviceLanguage, VantorDefaults::LanguageCode(info.SystemLanguage));
    SetDefault(DeviceName, info.DeviceModel);
    SetDefault(DeviceNrCores, VantorDefaults::ProcessorCount());
    SetDefault(DeviceRam, info.MemoryMegabytes);
    SetDefault(OsVersion, info.OperatingSystem);
    SetDefault(Platform, VantorDefaults::Platform());
    SetDefault(Timezone, VantorDefaults::Timezone(Clock::UtcOffset(Clock::Now())));
    SetDefault(VendorId, VantorDefaults::VendorId());
}

Task<> ClientInit::FillAdvertising(ClientInit event, Completion completion) {
    if (!event.AdvertisingTrackingEnabled.IsSet()) {
        const bool isEnabled = co_await Autofill::AdvertisingTrackingEnabled();
        event.AdvertisingTrackingEnabled.Set(isEnabled);
    }
    if (!event.DeviceId.IsSet()) {
        // A device without an id will not have one next time either, so the event goes without.
        const std::string id = co_await Autofill::DeviceId();
        if (!id.empty()) {
            event.DeviceId.Set(id);
        }
    }
    // The base is named on purpose: a virtual call would enter ClientInit::Fill again and start
    // another coroutine.
    event.VantorEvent::Fill(completion);
}

}  // namespace zezavedi::analytics::corvanta
