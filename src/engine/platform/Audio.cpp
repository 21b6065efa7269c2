#include "engine/platform/Audio.h"

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Resources.h"

namespace zezavedi::Audio {
namespace {

struct State {
    IAudioOutput* Output = nullptr;
    Audio::Master Master;
    Event<const std::string&> Started;
};

}  // namespace

void Play(const std::string& clip, float volume) {
    Stop();
    PlayOneShot(clip, volume);
}

void PlayOneShot(const std::string& clip, float volume) {
    if (!Resources::Find(clip)) {
        Log::Error("The sound {} is missing.", clip);
        return;
    }
    if (const State& state = PerLaunch<State>(); state.Output != nullptr && !state.Master.IsPaused) {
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
