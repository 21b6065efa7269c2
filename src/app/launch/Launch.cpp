/*
 * Turns launch options into a checked plan, then starts the game from that plan. LaunchPlan does
 * the checks that can fail on bad input before Launch takes the data folder. Launch then goes in a
 * fixed order: lock, engine, load hooks, phone, first scene. At the end the destructor keeps the
 * virtual time in the phone's folder, from which a later plan on a virtual clock takes its start.
 */
#include "app/launch/Launch.h"

#include <random>

#include "app/launch/Assets.h"
#include "app/tables/Tables.h"
#include "device/phone/Identity.h"

namespace zezavedi::app {
namespace {

std::uint64_t FreshSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

device::PhoneSettings PlanPhone(const LaunchOptions& options) {
    // The assets come first because the profile is then loaded with the same folders.
    CheckAssets(options.AssetFolders);
    return {.Profile = device::Profile::Load(options.Device, options.AssetFolders),
            .DataFolder = options.DataFolder,
            .OpensLinks = !options.OnVirtualClock};
}

}  // namespace

LaunchPlan::LaunchPlan(const LaunchOptions& options) : Phone(PlanPhone(options)) {
    Engine.AssetFolders = options.AssetFolders;
    // The test is for presence, not value, so a given seed of 0 is used as it is.
    Engine.Seed = options.Seed ? *options.Seed : FreshSeed();
    if (options.OnVirtualClock) {
        Engine.VirtualClockStart = device::VirtualClockStart(Phone.Folder());
    }
    Phone.ApplyTo(Engine);
}

// Members are made in the order of their declaration and undone in reverse, so the data folder
// stays locked until the phone and the engine are gone, also when a step below throws.
Launch::Launch(const LaunchPlan& plan) : _lock(plan.Phone.DataFolder), _engine(plan.Engine) {
    // The tables check their assets, and so come before the phone, which is the first to write anything.
    AddLoadHooks(_engine);
    _phone = device::Phone::Start(plan.Phone);
    _engine.Launch();
}

Launch::~Launch() {
    if (Clock::IsVirtual()) {
        // This runs before the members are destroyed, so the phone is still there and the folder
        // is still locked. The profile's offset is taken off, so the kept time does not include
        // it.
        device::KeepVirtualClock(_phone->Folder(), Clock::Now() - _phone->Profile().ClockOffset);
    }
}

}  // namespace zezavedi::app
