/*
 * Reads the profile's events once, at construction, and schedules each on the phone's thread. When
 * its time comes, a network change is applied right there, while memory and orientation events go
 * on to the main thread.
 */
#include "device/system/SystemEvents.h"

#include "device/Phone.h"
#include "device/phone/NetworkSetting.h"
#include "device/system/Display.h"
#include "engine/async/MainThread.h"

namespace zezavedi::device {
namespace {

MemoryUsage ReadMemoryUsage(const Section& event) {
    return event.Choice<MemoryUsage>("memoryUsage", {{"unknown", MemoryUsage::Unknown},
                                                     {"low", MemoryUsage::Low},
                                                     {"medium", MemoryUsage::Medium},
                                                     {"high", MemoryUsage::High},
                                                     {"critical", MemoryUsage::Critical}});
}

ScreenOrientation ReadOrientation(const Section& event) {
    return event.Choice<ScreenOrientation>("orientation",
                                           {{"portrait", ScreenOrientation::Portrait},
                                            {"portraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
                                            {"landscapeLeft", ScreenOrientation::LandscapeLeft},
                                            {"landscapeRight", ScreenOrientation::LandscapeRight}});
}

}  // namespace

SystemEvents::SystemEvents(Phone& phone) : _phone(phone) {
    for (const Section& event : phone.Profile().Children("events")) {
        Schedule(event);
    }
}

void SystemEvents::Schedule(const Section& event) {
    const double at = event.Seconds("at");
    // Two hops: the phone's thread keeps the time, and the main thread runs the action.
    // Display::Turn, for one, may only be called there.
    const auto onMainThread = [this, at](const Action& happen) {
        _phone.Thread().Post([this, happen] { MainThread::Post(*this, happen); }, at);
    };

    // The keys are tested independently, so one event can do several things. One at 20 with both
    // "memoryUsage" and "lowMemory" posts two actions for that same time.
    if (event.Has("network")) {
        // No frame runs in the background, and the game reads the network as it comes back.
        _phone.Thread().Post([network = ReadNetwork(event)] { Application::SetReachability(network); }, at);
    }
    if (event.Has("memoryUsage")) {
        // The value is read now, in the capture, because the event's section is only a reference
        // here and the action runs much later.
        onMainThread([usage = ReadMemoryUsage(event)] { Application::MemoryUsageChanged().Raise(usage); });
    }
    // Tests the value, not just the key: "lowMemory": false does nothing.
    if (event.Bool("lowMemory")) {
        onMainThread([] { Application::LowMemory().Raise(); });
    }
    if (event.Has("orientation")) {
        // The display is looked up when the event happens, not while this constructor runs.
        onMainThread(
            [this, orientation = ReadOrientation(event)] { _phone.Get<Display>().Turn(orientation); });
    }
}

}  // namespace zezavedi::device
