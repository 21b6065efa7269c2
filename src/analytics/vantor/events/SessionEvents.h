// The events that open a session, describe the device, and measure the time in the foreground.
#pragma once

#include <cstdint>

#include "analytics/vantor/events/VantorEvent.h"
#include "engine/async/Task.h"

namespace zezavedi::analytics::corvanta {

// The caller may set both fields; only the platform has a default, so a country that is not set
// stays out of the JSON.
class Init final : public VantorEvent {
public:
    StringField Country{"country", "Country", Presence::Optional, 10};
    StringField Platform{"platform", "Platform", Presence::Required};

private:
    std::string TypeName() const override { return "init"; }
    // A field must be listed here to be validated and written. The pointers lead into this object
    // and are good only while it lives.
    FieldList Fields() const override { return {&Country, &Platform}; }
    // Sets the platform first and then calls the base, so that validation sees the default.
    void Fill(const Completion& completion) override;
};

/// The device fills in every field that is not set. Asking it about advertising takes two frames or more.
class ClientInit final : public VantorEvent {
public:
    // A value set beforehand, even false, keeps the device from being asked.
    Field<bool> AdvertisingTrackingEnabled{"advertising_tracking_enabled", "AdvertisingTrackingEnabled"};
    StringField BundleId{"bundle_id", "BundleId", Presence::Required};
    StringField ClientGameVersion{"client_game_version", "ClientGameVersion"};
    StringField ClientModuleVersion{"client_module_version", "ClientModuleVersion", Presence::Required};
    StringField DeviceArchitecture{"device_architecture", "DeviceArchitecture"};
    Field<double> DeviceDisplayHeight{"device_display_height", "DeviceDisplayHeight"};
    Field<double> DeviceDisplayWidth{"device_display_width", "DeviceDisplayWidth"};
    // Stays unset when the device answers with an empty id.
    StringField DeviceId{"device_id", "DeviceId", Presence::Required};
    StringField DeviceLanguage{"device_language", "DeviceLanguage"};
    StringField DeviceName{"device_name", "DeviceName"};
    Field<int> DeviceNrCores{"device_nr_cores", "DeviceNrCores"};
    // In megabytes, as the application info gives it.
    Field<std::int64_t> DeviceRam{"device_ram", "DeviceRam"};
    StringField OsVersion{"os_version", "OsVersion"};
    StringField Platform{"platform", "Platform", Presence::Required};
    // Derived from the UTC offset at the moment of filling, not from when the event was made.
    StringField Timezone{"timezone", "Timezone", Presence::Required};
    StringField VendorId{"vendor_id", "VendorId"};

private:
    std::string TypeName() const override { return "client_init"; }
    // Serialize follows this order, so moving an entry changes the order in the JSON. A new member
    // must be added here too, or it is filled but never sent.
    FieldList Fields() const override {
        return {&AdvertisingTrackingEnabled,
                &BundleId,
                &ClientGameVersion,
                &ClientModuleVersion,
                &DeviceArchitecture,
                &DeviceDisplayHeight,
                &DeviceDisplayWidth,
                &DeviceId,
                &DeviceLanguage,
                &DeviceName,
                &DeviceNrCores,
                &DeviceRam,
                &OsVersion,
                &Platform,
                &Timezone,
                &VendorId};
    }
    // May return before the completion has run, because the advertising answers are awaited.
    void Fill(const Completion& completion) override;

    void FillFromDevice();
    // Static and by value, so the coroutine holds its own event and does not depend on the one
    // that was queued.
    static Task<> FillAdvertising(ClientInit event, Completion completion);
};

// Has no defaults: both names must be set before queueing, because the base Fill validates them as
// they are.
class ClientInitExtended final : public VantorEvent {
public:
    StringField AbTest{"ab_test", "AbTest", Presence::Required, 50};
    StringField AbTestGroup{"ab_test_group", "AbTestGroup", Presence::Required, 50};

private:
    std::string TypeName() const override { return "client_init_extended"; }
    FieldList Fields() const override { return {&AbTest, &AbTestGroup}; }
};

/// One stretch in the foreground, with its length in seconds.
class Session final : public VantorEvent {
public:
    // Neither field here has a default, so the caller sets both before the event is queued.
    Field<int> LevelIndex{"level_index", "LevelIndex", Presence::Required};
    Field<std::int64_t> SessionLength{"session_length", "SessionLength", Presence::Required};

private:
    std::string TypeName() const override { return "session"; }
    FieldList Fields() const override { return {&LevelIndex, &SessionLength}; }
};

}  // namespace zezavedi::analytics::corvanta
