/*
 * Plays clips through whatever output is connected, with one state per launch that holds the
 * output, the master settings and the listeners. `Play` is `Stop` followed by `PlayOneShot`, so
 * starting a sound takes a single path.
 */
#include "engine/platform/Audio.h"

#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Resources.h"

namespace zezavedi::Audio {
namespace {

struct State {
    // Borrowed, not owned; null while there is no output.
    IAudioOutput* Output = nullptr;
    Audio::Master Master;
    Event<const std::string&> Started;
    /// The assets of a launch stay, so each clip is looked for once, and not on the disk at every sound.
    std::unordered_set<std::string> Found;
};

}  // namespace

void Play(const std::string& clip, float volume) {
    Stop();
    PlayOneShot(clip, volume);
}

void PlayOneShot(const std::string& clip, float volume) {
    State& state = PerLaunch<State>();
    // Only clips that exist are remembered, so a missing one is looked up and logged again each
    // time.
    if (!state.Found.contains(clip)) {
        if (!Resources::Find(clip)) {
            Log::Error("The sound {} is missing.", clip);
            return;
        }
        state.Found.insert(clip);
    }
    if (state.Output != nullptr && !state.Master.IsPaused) {
        // The master volume is applied once, at the start: 0.5 under a master of 0.5 starts at
        // 0.25.
        state.Output->Start(clip, volume * state.Master.Volume);
    }
    Started().Raise(clip);
}

void Stop() {
    if (IAudioOutput* output = PerLaunch<State>().Output) {
        output->StopAll();
    }
}

Master GetMaster() {
    return PerLaunch<State>().Master;
}

void SetMaster(Master master) {
    PerLaunch<State>().Master = master;
}

void Reset() {
    Stop();
    SetMaster({});
}

Event<const std::string&>& Started() {
    return PerLaunch<State>().Started;
}

void SetOutput(IAudioOutput* output) {
    PerLaunch<State>().Output = output;
}

}  // namespace zezavedi::Audio
